#pragma once

#include <functional>
#include <string>

#include "engine/app/Color.h"
#include "engine/app/NodeRef.h"
#include "engine/app/Routine.h"
#include "engine/app/RoutineHandle.h"
#include "engine/ui/Widget.h"
#include "game/ui/WindowType.h"

namespace engine::ui {
class Button;
class Panel;
}  // namespace engine::ui

namespace tolvarin {

// Base of every window of the main scene. A window is made once from its template and reused:
// it refreshes its content in OnOpen(). Its background (when it has one) is a sibling in the
// same layer, kept directly below it, that covers the canvas and takes the clicks meant for
// what lies under the window.
//
// Overriding the node hooks: OnCreated, OnStarted, OnDestroyed call the base version first.
class BaseWindow : public engine::ui::Widget {
 public:
  static constexpr float BackgroundFadeSeconds = 0.2f;
  static constexpr float PulseScale = 1.1f;
  static constexpr float PulseUpSpeed = 1.5f;    // scale units per second
  static constexpr float PulseDownSpeed = 2.4f;  // scale units per second
  static constexpr const char* CloseButtonText = "关闭";

  explicit BaseWindow(std::string name = {});

  WindowType windowType = WindowType::Normal;
  bool _isHaveBackground = true;
  bool _clickBackClose = false;
  engine::Color backgroundColor{0.0f, 0.0f, 0.0f, 0.15f};
  // Esc may close it; set by AddCloseButton.
  bool Closable = false;

  // One-shot: each runs at most once and is cleared when it runs.
  std::function<void()> OnOpenAction;
  std::function<void()> OnCloseAction;

  bool isOpen() const { return isOpen_; }
  bool isTweening() const { return isTweening_; }
  // Close() was called and the close has not been carried out yet.
  bool IsClosing() const { return closing_.IsRunning(); }

  void OpenOrClose(bool open);
  void OpenOrClose();
  void Open();
  // The close is carried out one frame later; an Open() before then cancels it.
  void Close();

  void AddBackground();
  // Fades the background to transparent.
  void RemoveBackground();
  void OnClickBackground();
  // The background element, once the window has started (null without one).
  engine::ui::Panel* Background() const;

  // A 关闭 button in the top right corner that closes the window; makes the window closable.
  engine::ui::Button& AddCloseButton();

  // The player asks to close (关闭 or Esc): closes unless AllowClose() refuses. True when the
  // close goes ahead. Program code calling Close() is never refused.
  bool RequestClose();

  // Shows the content again after a rule changed what it shows (GamePresenter::RefreshWindow).
  virtual void Refresh() {}

 protected:
  void OnStarted() override;
  virtual void OnOpen() {}
  virtual void OnClose() {}
  // A busy window says why it stays (or asks a question of its own) and returns false.
  virtual bool AllowClose() { return true; }

 private:
  engine::Routine CloseAfterFrame();
  void FinishClose();
  void PlaceBackgroundBelow();
  void FadeBackgroundIn();

  bool isOpen_ = false;
  bool isTweening_ = false;
  int openCount_ = 0;
  engine::RoutineHandle closing_;
  engine::NodeRef background_;
};

}  // namespace tolvarin
