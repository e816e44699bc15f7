/*
 * Shows alert texts one at a time in a single popup. UIInit queues a text, ShowNext moves it into
 * the label and opens the window, and Dismiss only drops the showing flag and starts the close.
 * OnClose then calls ShowNext again, so the queue empties one close at a time.
 */
#include "game/ui/common/AlertWindow.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/common/LabelRef.h"

namespace tolvarin {

AlertWindow::AlertWindow() : BaseWindow(WndName) {
  windowType = WindowType::Popup;
  auto& card = DialogLook::AddCard(*this, 1000.0f, 500.0f);
  DialogLook::AddTitle(card, "Title").SetText(TitleText);
  text_ = DialogLook::AddBody(card, "Text").Ref();
  auto& row = DialogLook::AddButtonRow(card);
  DialogLook::AddButton(row, "Ok", OkText).AddListener([this] { Dismiss(); });
  DialogLook::AddCloseButton(*this, [this] { Dismiss(); });
}

void AlertWindow::OnStarted() {
  BaseWindow::OnStarted();
  // A click beside the alert dismisses it, the same way as its buttons.
  if (engine::ui::Panel* background = Background()) {
    // The handler sits on the background, a node apart from the window, so it holds a reference
    // that can be checked instead of this.
    const engine::NodeRef self = Ref();
    background->Handlers.Click = [self](const engine::ui::PointerEvent&) {
      if (auto* alert = dynamic_cast<AlertWindow*>(self.Get())) alert->Dismiss();
    };
  }
}

void AlertWindow::UIInit(std::string alert) {
  waiting_.push_back(std::move(alert));
  if (!showing_) ShowNext();
}

void AlertWindow::ShowNext() {
  if (waiting_.empty()) return;
  showing_ = true;
  SetTextOf(text_, std::move(waiting_.front()));
  waiting_.pop_front();
  if (!isOpen() || IsClosing()) Open();
}

void AlertWindow::Dismiss() {
  // A second click while the window is closing ends here.
  if (!showing_) return;
  showing_ = false;
  Close();
}

void AlertWindow::OnClose() {
  BaseWindow::OnClose();
  // However it was closed (Esc, a click beside it), the alert has been seen.
  showing_ = false;
  ShowNext();
}

std::string AlertWindow::Text() const {
  return TextOf(text_);
}

}  // namespace tolvarin
