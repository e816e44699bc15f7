/*
 * Shared support for dialogue tests: a recording display, a fixture that builds a temporary
 * content folder and runs the dialogue manager on it, and small chart texts. A test writes its
 * scripts, calls Start with its charts, then starts conversations through Mgr(). The manager hands
 * each line or menu to the display, which keeps the callback until the test calls Continue or
 * Choose. Tick moves the app's time on for whatever needs frames to pass.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/io/Resources.h"
#include "game/dialogue/DialogMgr.h"
#include "game/dialogue/DialogueDisplay.h"
#include "game/session/ScriptBindings.h"
#include "tests/support/BareSession.h"
#include "tests/support/TestSupport.h"

namespace tolvarin::test {

// A display that records every line and menu and answers when the test says so.
class RecordedDisplay : public DialogueDisplay {
 public:
  // The display is installed for exactly as long as the object lives, so a test needs no set-up of
  // its own to receive lines.
  RecordedDisplay() { Install(*this); }
  ~RecordedDisplay() override { Remove(*this); }

  bool ShowSay(const SayLine& line, std::function<void()> done) override {
    Lines.push_back(line);
    pendingSay_ = std::move(done);
    return true;
  }
  bool ShowMenu(const std::vector<std::string>& options,
                std::function<void(std::size_t)> chosen) override {
    Menus.push_back(options);
    pendingMenu_ = std::move(chosen);
    return true;
  }
  bool ShowNameEntry(std::function<std::string(const std::string&)> confirm) override {
    // The callback is kept after use, unlike those of lines and menus, so a test can enter several
    // names in a row. Its return value is the refusal text, empty when the name is taken.
    NameEntry = std::move(confirm);
    return true;
  }
  void BlockSayClick(float seconds) override { Blocked = seconds; }
  bool IsSaying() const override { return static_cast<bool>(pendingSay_); }

  // The player reads the line on screen.
  bool Continue() {
    if (!pendingSay_) return false;
    // The callback is moved out and the member cleared before the call, because done() may show
    // the next line at once and store a new callback here. Clearing afterwards would throw that
    // one away.
    auto done = std::move(pendingSay_);
    pendingSay_ = nullptr;
    done();
    return true;
  }
  bool Choose(std::size_t i) {
    if (!pendingMenu_) return false;
    // Same order as in Continue: the choice may lead straight to another menu, whose callback must
    // survive.
    auto chosen = std::move(pendingMenu_);
    pendingMenu_ = nullptr;
    chosen(i);
    return true;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const SayLine& l : Lines)
      out.push_back(l.Text);
    return out;
  }

  std::vector<SayLine> Lines;
  std::vector<std::vector<std::string>> Menus;
  std::function<std::string(const std::string&)> NameEntry;
  float Blocked = 0;

 private:
  std::function<void()> pendingSay_;
  std::function<void(std::size_t)> pendingMenu_;
};

// A content folder of flowcharts and scripts, and a scene holding only the dialogue manager.
class DialogueFixture : public ::testing::Test {
 protected:
  void Write(const std::string& path, const std::string& text) {
    const std::filesystem::path file = content_.Path() / path;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it. Binary mode keeps the line ends as given.
    std::ofstream(file, std::ios::binary) << text;
  }
  // Writes the charts (name → JSON) and the list, then starts the manager on them.
  void Start(const std::vector<std::pair<std::string, std::string>>& charts) {
    std::string list = "[";
    for (std::size_t i = 0; i < charts.size(); ++i) {
      // A comma goes before every name but the first, giving for example ["Settings","MissA"].
      // Names are not escaped.
      list += (i ? ",\"" : "\"") + charts[i].first + "\"";
      Write("Flowcharts/" + charts[i].first + ".json", charts[i].second);
    }
    Write("Flowcharts/TotalCharts.json", list + "]");
    // Call Start once per test: a second call would save the temporary folder as the one to
    // restore.
    savedContent_ = engine::Resources::ContentFolder();
    engine::Resources::SetContentFolder(content_.Path());
    app_ = std::make_unique<engine::App>();
    app_->RegisterScene("Dialogue", [](engine::Node& root) { root.Add<DialogMgr>(); });
    ASSERT_TRUE(app_->LoadSceneNow("Dialogue").IsOk());
    ASSERT_NE(DialogMgr::Instance, nullptr);
    RegisterSessionBindings(Mgr().Lua());
  }
  void TearDown() override {
    // The app goes first, so the scene is torn down while the test's content folder is still set.
    app_.reset();
    if (!savedContent_.empty()) engine::Resources::SetContentFolder(savedContent_);
  }
  DialogMgr& Mgr() { return *DialogMgr::Instance; }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i)
      app_->Step(1.0f / 64.0f);
  }

  BareSession game;
  RecordedDisplay display;
  TempFolder content_;
  std::filesystem::path savedContent_;
  std::unique_ptr<engine::App> app_;
};

// A Settings chart as the game needs it.
inline const char* kSettingsChart = R"({
  "Variables": {"String": {"String": "", "PlayerName": ""}, "Bool": {"Bool": false}, "Int": {"Int": 0}},
  "Blocks": [
    {"Name": "创建对话主角", "Commands": [{"Command": "say", "Character": "player", "Text": "{$String}"}]},
    {"Name": "创建对话旁白", "Commands": [{"Command": "say", "Character": "randomCharacter", "Text": "{$String}"}]}
  ]})";

// One block saying `text`.
inline std::string SayBlock(const std::string& name, const std::string& text) {
  // Both arguments are pasted into the JSON as they are, so quotes and backslashes must already be
  // escaped.
  return R"({"Name": ")" + name + R"(", "Commands": [{"Command": "say", "Text": ")" + text +
         R"("}]})";
}

}  // namespace tolvarin::test
