#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/NodeRef.h"
#include "game/ui/BaseWindow.h"

namespace engine::ui {
class Label;
}

namespace tolvarin {

// The confirmation dialog. Each request is answered on its own: one that arrives while another
// is showing waits and appears after it, with its own message, title and actions, so one
// answer never runs the actions of two requests. Closing the dialog without an answer (关闭,
// Esc, or code) counts as cancelling.
class ConfirmWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "ConfirmWindow";
  static constexpr const char* DefaultTitle = "确认窗口";
  static constexpr const char* ConfirmText = "确定";
  static constexpr const char* CancelText = "取消";
  using Action = std::function<void()>;

  ConfirmWindow();

  // Queues the request and shows it as soon as no other is showing. An empty title shows the
  // default; without a cancel action cancelling runs nothing.
  void UIInit(std::string meg, Action confirmAction, Action cancelAction = {},
              std::string title = {});

  // The actions of the request that is showing; taken out (and so emptied) when it is answered.
  std::vector<Action> OnConfirm;
  std::vector<Action> OnCancel;

  // Answer the showing request: the dialog starts closing, then the request's actions run.
  void Confirm();
  void Cancel();

  // A request is showing and not answered yet.
  bool IsAsking() const { return asking_; }
  std::size_t WaitingCount() const { return waiting_.size(); }
  std::string Message() const;
  std::string Title() const;

 protected:
  void OnClose() override;

 private:
  struct Request {
    std::string Message;
    std::string Title;
    Action OnConfirm;
    Action OnCancel;
  };
  void ShowNext();
  // The dialog starts closing, then the chosen actions run.
  void Answer(bool confirmed);
  // Ends the question: takes the chosen actions out and drops the others.
  std::vector<Action> TakeAnswer(bool confirmed);
  static void RunAll(const std::vector<Action>& actions);

  std::deque<Request> waiting_;
  bool asking_ = false;
  engine::NodeRef title_;
  engine::NodeRef message_;
};

}  // namespace tolvarin
