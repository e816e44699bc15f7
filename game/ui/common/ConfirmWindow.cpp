#include "game/ui/common/ConfirmWindow.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ui/common/DialogLook.h"

namespace tolvarin {
namespace {

engine::ui::Label* AsLabel(const engine::NodeRef& ref) {
  return dynamic_cast<engine::ui::Label*>(ref.Get());
}

}  // namespace

ConfirmWindow::ConfirmWindow() : BaseWindow(WndName) {
  windowType = WindowType::Popup;
  auto& card = DialogLook::AddCard(*this, 1100.0f, 560.0f);
  title_ = DialogLook::AddTitle(card, "Title").Ref();
  message_ = DialogLook::AddBody(card, "Message").Ref();
  auto& row = DialogLook::AddButtonRow(card);
  DialogLook::AddButton(row, "Cancel", CancelText).AddListener([this] { Cancel(); });
  DialogLook::AddButton(row, "Confirm", ConfirmText).AddListener([this] { Confirm(); });
  engine::ui::Button& close = AddCloseButton();
  close.RemoveAllListeners();
  close.AddListener([this] { Cancel(); });
}

void ConfirmWindow::UIInit(std::string meg, Action confirmAction, Action cancelAction,
                           std::string title) {
  if (title.empty()) title = DefaultTitle;
  waiting_.push_back(
      Request{std::move(meg), std::move(title), std::move(confirmAction), std::move(cancelAction)});
  if (!asking_) ShowNext();
}

void ConfirmWindow::ShowNext() {
  if (waiting_.empty()) return;
  Request request = std::move(waiting_.front());
  waiting_.pop_front();
  asking_ = true;
  OnConfirm.clear();
  OnCancel.clear();
  if (request.OnConfirm) OnConfirm.push_back(std::move(request.OnConfirm));
  if (request.OnCancel) OnCancel.push_back(std::move(request.OnCancel));
  if (auto* label = AsLabel(title_)) label->SetText(std::move(request.Title));
  if (auto* label = AsLabel(message_)) label->SetText(std::move(request.Message));
  // Shown by a caller that did not open the dialog, or while an answered one is closing.
  if (!isOpen() || IsClosing()) Open();
}

void ConfirmWindow::Confirm() {
  if (!asking_) return;
  asking_ = false;
  const std::vector<Action> actions = std::exchange(OnConfirm, {});
  OnCancel.clear();
  Close();
  RunAll(actions);
}

void ConfirmWindow::Cancel() {
  if (!asking_) return;
  asking_ = false;
  const std::vector<Action> actions = std::exchange(OnCancel, {});
  OnConfirm.clear();
  Close();
  RunAll(actions);
}

void ConfirmWindow::RunAll(const std::vector<Action>& actions) {
  for (const Action& action : actions) {
    if (action) action();
  }
}

void ConfirmWindow::OnClose() {
  BaseWindow::OnClose();
  if (asking_) {
    // Closed without an answer.
    asking_ = false;
    const std::vector<Action> actions = std::exchange(OnCancel, {});
    OnConfirm.clear();
    RunAll(actions);
  }
  // A cancel action may have asked something new already; that one is showing now.
  if (asking_) return;
  OnConfirm.clear();
  OnCancel.clear();
  ShowNext();
}

std::string ConfirmWindow::Message() const {
  const auto* label = AsLabel(message_);
  return label ? label->Text() : std::string();
}

std::string ConfirmWindow::Title() const {
  const auto* label = AsLabel(title_);
  return label ? label->Text() : std::string();
}

}  // namespace tolvarin
