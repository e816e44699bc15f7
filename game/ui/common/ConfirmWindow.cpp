/*
 * Puts yes-or-no questions to the player one after another. A request waits in the queue until
 * ShowNext moves its texts into the labels and its actions into OnConfirm and OnCancel, and
 * asking_ stays true until it is answered. An answer or a plain close takes the actions out once,
 * and OnClose brings up the next request.
 */
#include "game/ui/common/ConfirmWindow.h"

#include <utility>

#include "engine/ui/Button.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/common/LabelRef.h"

namespace tolvarin {
ConfirmWindow::ConfirmWindow() : BaseWindow(WndName) {
  windowType = WindowType::Popup;
  auto& card = DialogLook::AddCard(*this, 1100.0f, 560.0f);
  title_ = DialogLook::AddTitle(card, "Title").Ref();
  message_ = DialogLook::AddBody(card, "Message").Ref();
  auto& row = DialogLook::AddButtonRow(card);
  DialogLook::AddButton(row, "Cancel", CancelText).AddListener([this] { Cancel(); });
  DialogLook::AddButton(row, "Confirm", ConfirmText).AddListener([this] { Confirm(); });
  DialogLook::AddCloseButton(*this, [this] { Cancel(); });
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
  // Nothing left from the question before may run with this one's answer.
  OnConfirm.clear();
  OnCancel.clear();
  if (request.OnConfirm) OnConfirm.push_back(std::move(request.OnConfirm));
  if (request.OnCancel) OnCancel.push_back(std::move(request.OnCancel));
  SetTextOf(title_, std::move(request.Title));
  SetTextOf(message_, std::move(request.Message));
  // Shown by a caller that did not open the dialog, or while an answered one is closing.
  if (!isOpen() || IsClosing()) Open();
}

void ConfirmWindow::Confirm() {
  Answer(true);
}

void ConfirmWindow::Cancel() {
  Answer(false);
}

void ConfirmWindow::Answer(bool confirmed) {
  if (!asking_) return;
  // The order matters. Taking the answer clears asking_, so the close is not counted as a cancel
  // as well. The actions run last and from a local list, because one of them may call UIInit,
  // which refills OnConfirm and OnCancel at once.
  const std::vector<Action> actions = TakeAnswer(confirmed);
  Close();
  RunAll(actions);
}

std::vector<ConfirmWindow::Action> ConfirmWindow::TakeAnswer(bool confirmed) {
  asking_ = false;
  // The exchange leaves the chosen list empty, so its actions cannot be taken a second time.
  std::vector<Action> chosen = std::exchange(confirmed ? OnConfirm : OnCancel, {});
  (confirmed ? OnCancel : OnConfirm).clear();
  return chosen;
}

void ConfirmWindow::RunAll(const std::vector<Action>& actions) {
  for (const Action& action : actions) {
    // The lists are public, so an empty function may have been added from outside.
    if (action) action();
  }
}

void ConfirmWindow::OnClose() {
  BaseWindow::OnClose();
  // Closed without an answer.
  if (asking_) RunAll(TakeAnswer(false));
  // A cancel action may have asked something new already; that one is showing now.
  if (asking_) return;
  OnConfirm.clear();
  OnCancel.clear();
  ShowNext();
}

std::string ConfirmWindow::Message() const {
  return TextOf(message_);
}

std::string ConfirmWindow::Title() const {
  return TextOf(title_);
}

}  // namespace tolvarin
