#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "engine/app/NodeRef.h"
#include "game/ui/BaseWindow.h"

namespace tolvarin {

// The alert dialog: a text and 确定. It is dismissed by 确定, by 关闭 or by a click beside it;
// alerts that arrive while one is showing wait and appear one after another.
class AlertWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "AlertWindow";
  static constexpr const char* TitleText = "提示";
  static constexpr const char* OkText = "确定";

  AlertWindow();

  // Queues the text and shows it as soon as no other alert is showing.
  void UIInit(std::string alert);
  // Dismisses the alert that is showing (the dialog closes one frame later).
  void Dismiss();

  // An alert is showing and not dismissed yet.
  bool IsShowing() const { return showing_; }
  std::size_t WaitingCount() const { return waiting_.size(); }
  std::string Text() const;

 protected:
  void OnStarted() override;
  void OnClose() override;

 private:
  void ShowNext();

  std::deque<std::string> waiting_;
  bool showing_ = false;
  engine::NodeRef text_;
};

}  // namespace tolvarin
