#pragma once

#include <functional>
#include <string>

#include "engine/app/NodeRef.h"
#include "game/dialogue/DialogueDisplay.h"
#include "game/ui/BaseWindow.h"

namespace engine::ui {
class Label;
class Panel;
}  // namespace engine::ui

namespace tolvarin {

class IconView;

// The say dialog: a paper band along the bottom of the screen with the speaker's portrait
// (the painted medallion where the content has no picture), the name and the line, revealed
// character by character. A click anywhere or Enter shows the rest at once; once all is shown
// it goes on. Narrator lines have no portrait and no name.
class SayDialog : public BaseWindow {
 public:
  static constexpr const char* WndName = "SayDialog";
  static constexpr float CharactersPerSecond = 36.0f;

  SayDialog();

  void ShowLine(const SayLine& line, std::function<void()> done);
  // The click or Enter: the rest of the line, or on to the next.
  void Advance();
  // Clicks are ignored for that long.
  void BlockClicks(float seconds) { blockedFor_ = seconds; }

  bool IsSaying() const { return static_cast<bool>(done_); }
  bool IsRevealed() const { return shown_ >= total_; }
  const std::string& FullText() const { return text_; }
  std::string ShownText() const;
  std::string SpeakerText() const;
  const IconView& Portrait() const { return *portrait_; }

 protected:
  void OnStarted() override;
  void OnUpdate(float dt) override;
  void OnClose() override;

 private:
  void Refresh() override;

  std::function<void()> done_;
  std::string text_;
  float shownExact_ = 0;
  int shown_ = 0;
  int total_ = 0;
  float blockedFor_ = 0;
  engine::ui::Label* name_ = nullptr;
  engine::ui::Label* body_ = nullptr;
  engine::ui::Label* hint_ = nullptr;
  engine::ui::Panel* nameTag_ = nullptr;
  IconView* portrait_ = nullptr;
};

}  // namespace tolvarin
