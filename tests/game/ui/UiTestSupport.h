#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Input.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiSystem.h"
#include "game/base/Templates.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/UIMgr.h"

namespace tolvarin::test {

inline constexpr float kUiFrame = 1.0f / 64.0f;

// Some line of the recent developer log contains `text`.
inline bool LoggedLineWith(const std::string& text) {
  const auto lines = engine::Log::Recent();
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Some text visible under `root` contains `text`.
inline bool ShowsTextUnder(engine::Node& root, const std::string& text) {
  const auto texts = engine::ui::VisibleTexts(root);
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& shown) {
    return shown.find(text) != std::string::npos;
  });
}

// A window that records its steps and carries a button "Act" at its centre.
class ProbeWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "ProbeWindow";

  explicit ProbeWindow(std::string name = WndName) : BaseWindow(std::move(name)) {
    Width = 800.0f;
    Height = 600.0f;
    auto& act = Add<engine::ui::Button>("Act", "Act");
    act.Width = 200.0f;
    act.Height = 80.0f;
    act.AddListener([this] { ++acts; });
  }

  int opens = 0;
  int closes = 0;
  int acts = 0;
  // Non-empty: the window is busy and refuses the player's close, counting the refusals.
  std::string busy;
  int refusals = 0;
  std::vector<std::string>* journal = nullptr;

 protected:
  bool AllowClose() override {
    if (busy.empty()) return true;
    ++refusals;
    return false;
  }
  void OnOpen() override {
    ++opens;
    if (journal) journal->push_back(Name() + ".OnOpen");
  }
  void OnClose() override {
    ++closes;
    if (journal) journal->push_back(Name() + ".OnClose");
  }
};

class OtherWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "OtherWindow";
  OtherWindow() : BaseWindow(WndName) {}
};

struct ProbeSetup {
  WindowType Type = WindowType::Normal;
  bool Background = true;
  bool ClickBackClose = false;
  bool Closable = false;
};

// An App whose scene holds only the window manager, with the UI input joined to it.
class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    app.RegisterScene("UiTest", [](engine::Node& root) { root.Add<UIMgr>(); });
    ASSERT_TRUE(app.LoadSceneNow("UiTest").IsOk());
    UIMgr::UseInput(&ui.GetInput());
  }
  void TearDown() override {
    UIMgr::UseInput(nullptr);
    for (const std::string& path : registered)
      Templates::Unregister(path);
  }

  // Registers "Prefabs/" + name building a ProbeWindow of that name; counts the builds.
  void RegisterProbe(const std::string& name, ProbeSetup setup = {}) {
    const std::string path = "Prefabs/" + name;
    registered.push_back(path);
    Templates::Register(path, [this, name, setup] {
      ++builds[name];
      auto window = std::make_unique<ProbeWindow>(name);
      window->windowType = setup.Type;
      window->_isHaveBackground = setup.Background;
      window->_clickBackClose = setup.ClickBackClose;
      if (setup.Closable) window->AddCloseButton();
      return window;
    });
  }

  ProbeWindow* Open(const std::string& name, UIMgr::Callback onOpen = {},
                    UIMgr::Callback onClose = {}) {
    return dynamic_cast<ProbeWindow*>(UIMgr::OpenWnd(name, std::move(onOpen), std::move(onClose)));
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i)
      app.Step(kUiFrame);
  }
  void Click(float x, float y) {
    ui.GetInput().Tap(x, y);
    Step();
  }
  void ClickCentre(const engine::Node& node) {
    const engine::ui::Rect r = engine::ui::CanvasRect(node);
    Click(r.CentreX(), r.CentreY());
  }
  // A point of the canvas far from every centred window.
  void ClickCorner() { Click(-1200.0f, 650.0f); }
  void PressEscape() {
    ui.GetInput().KeyDown("Escape");
    Step();
  }

  engine::App app;
  engine::ui::UiSystem ui{app};
  std::vector<std::string> registered;
  std::map<std::string, int> builds;
};

}  // namespace tolvarin::test
