/*
 * Runs a window's open and close cycle and keeps a background sibling directly below it. Open()
 * acts at once, while Close() on an active window starts a routine that reaches FinishClose() on
 * the next frame, so closing_ tells whether a close is pending. openCount_ lets FinishClose()
 * notice a callback that reopened the window. Click handlers and tween callbacks hold a NodeRef
 * and look the window up again when they run.
 */
#include "game/ui/BaseWindow.h"

#include <utility>

#include "engine/app/Tweens.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "game/base/Templates.h"
#include "game/ui/UiTemplates.h"

namespace tolvarin {

BaseWindow::BaseWindow(std::string name) : Widget(std::move(name)) {}

void BaseWindow::OpenOrClose(bool open) {
  if (open) {
    Open();
  } else {
    Close();
  }
}

void BaseWindow::OpenOrClose() {
  OpenOrClose(!isOpen_);
}

void BaseWindow::Open() {
  closing_.Stop();
  ++openCount_;
  SetActive(true);
  if (auto* bg = Background()) {
    bg->SetActive(true);
    FadeBackgroundIn();
  }
  isOpen_ = true;
  // The member is emptied before the call, so a callback that assigns a new OnOpenAction keeps it
  // for the next Open().
  if (OnOpenAction) std::exchange(OnOpenAction, nullptr)();
  OnOpen();
  // The last sibling lies on top: with 5 children the window moves to index 4. The background is
  // placed afterwards because its position follows from this index.
  if (windowType != WindowType::Fixed && Parent()) {
    SetSiblingIndex(static_cast<int>(Parent()->ChildCount()) - 1);
  }
  PlaceBackgroundBelow();
}

void BaseWindow::Close() {
  if (IsClosing()) return;
  if (!ActiveInHierarchy()) {
    // Nothing can wait a frame on an inactive window; a window open in an inactive layer
    // still closes properly.
    if (isOpen_) FinishClose();
    return;
  }
  closing_ = StartRoutine(CloseAfterFrame());
}

engine::Routine BaseWindow::CloseAfterFrame() {
  co_await engine::NextFrame();
  FinishClose();
}

void BaseWindow::FinishClose() {
  const int opened = openCount_;
  if (OnCloseAction) std::exchange(OnCloseAction, nullptr)();
  OnClose();
  // A callback that reopened the window keeps it open.
  if (openCount_ != opened) return;
  if (auto* bg = Background()) bg->SetActive(false);
  isOpen_ = false;
  SetActive(false);
}

void BaseWindow::OnStarted() {
  if (_isHaveBackground) AddBackground();
  // A window placed active in the scene counts as open from here on, though Open() and its
  // callbacks have not run.
  isOpen_ = ActiveSelf();
}

engine::ui::Panel* BaseWindow::Background() const {
  return dynamic_cast<engine::ui::Panel*>(background_.Get());
}

void BaseWindow::AddBackground() {
  if (Background() || !Parent()) return;
  engine::Node* node = Templates::Create(PopupBackgroundTemplate, *Parent());
  auto* bg = dynamic_cast<engine::ui::Panel*>(node);
  if (!bg) {
    if (node) node->DestroyImmediate();
    engine::Log::Debug("window " + Name() + ": the background template is not a panel");
    return;
  }
  background_ = bg->Ref();
  bg->Fill = backgroundColor;
  bg->Radius = 0.0f;
  bg->Border = false;
  bg->Shadow = false;
  bg->RaycastTarget = true;
  bg->AnchorMinX = bg->AnchorMinY = 0.0f;
  bg->AnchorMaxX = bg->AnchorMaxY = 1.0f;
  bg->X = bg->Y = bg->Width = bg->Height = 0.0f;
  bg->SetActive(ActiveSelf());
  FadeBackgroundIn();
  PlaceBackgroundBelow();
  // The background is a sibling, not a child, so its handler must not rely on the window still
  // being alive.
  const engine::NodeRef self = Ref();
  bg->Handlers.Click = [self](const engine::ui::PointerEvent&) {
    auto* window = dynamic_cast<BaseWindow*>(self.Get());
    if (!window) return;
    if (window->windowType == WindowType::Popup) window->OnClickBackground();
    if (window->_clickBackClose) window->Close();
  };
}

void BaseWindow::RemoveBackground() {
  if (auto* bg = Background()) engine::Tweens::Fade(*bg, 0.0f, BackgroundFadeSeconds);
}

void BaseWindow::FadeBackgroundIn() {
  auto* bg = Background();
  if (!bg) return;
  engine::Tweens::KillAll(*bg);
  bg->Opacity = 0.0f;
  engine::Tweens::Fade(*bg, 1.0f, BackgroundFadeSeconds);
}

void BaseWindow::PlaceBackgroundBelow() {
  auto* bg = Background();
  if (!bg || bg->Parent() != Parent()) return;
  const int window = SiblingIndex();
  // Taking the background out from below shifts the window down by one: background 2 and window 5
  // give target 4, and the window ends at 5 again. From above, background 7 goes to 5 and pushes
  // the window to 6.
  const int below = bg->SiblingIndex() < window ? window - 1 : window;
  bg->SetSiblingIndex(below);
}

// From a resting scale of 1 the pulse takes about 0.07 s up to 1.1 and 0.04 s back. isTweening_
// drops when the second tween ends, so clicks in between start no further pulse.
void BaseWindow::OnClickBackground() {
  if (isTweening_) return;
  isTweening_ = true;
  const engine::NodeRef self = Ref();
  engine::Tweens::Scale(*this, PulseScale, PulseScale, PulseUpSpeed)
      .SetSpeedBased()
      .SetEase(engine::Ease::InOutQuad)
      .OnComplete([self] {
        auto* window = dynamic_cast<BaseWindow*>(self.Get());
        if (!window) return;
        engine::Tweens::Scale(*window, 1.0f, 1.0f, PulseDownSpeed)
            .SetSpeedBased()
            .SetEase(engine::Ease::Linear)
            .OnComplete([self] {
              if (auto* w = dynamic_cast<BaseWindow*>(self.Get())) w->isTweening_ = false;
            });
      });
}

engine::ui::Button& BaseWindow::AddCloseButton() {
  Closable = true;
  auto& button = Add<engine::ui::Button>("CloseButton", CloseButtonText);
  button.AnchorMinX = button.AnchorMaxX = 1.0f;
  button.AnchorMinY = button.AnchorMaxY = 1.0f;
  button.PivotX = button.PivotY = 1.0f;
  button.X = -16.0f;
  button.Y = -16.0f;
  button.Width = 120.0f;
  button.Height = 56.0f;
  const engine::NodeRef self = Ref();
  button.AddListener([self] {
    if (auto* window = dynamic_cast<BaseWindow*>(self.Get())) window->RequestClose();
  });
  return button;
}

// On an active window isOpen() still reads true right after this returns true, because Close()
// waits a frame.
bool BaseWindow::RequestClose() {
  if (!AllowClose()) return false;
  Close();
  return true;
}

}  // namespace tolvarin
