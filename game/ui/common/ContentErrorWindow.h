#pragma once

#include <string>
#include <vector>

#include "engine/app/NodeRef.h"
#include "game/ui/BaseWindow.h"

namespace tolvarin {

// Shown instead of the game when the content cannot be played on: what is wrong, the first
// problems each naming file, record and field, and 退出, which ends the program. It cannot be
// closed any other way, since there is no game behind it.
class ContentErrorWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "ContentErrorWindow";
  static constexpr const char* TitleText = "游戏内容有误，无法开始";
  static constexpr const char* QuitText = "退出";
  // Problems listed; the rest are counted.
  static constexpr int ShownProblems = 8;

  ContentErrorWindow();

  void UIInit(const std::vector<std::string>& problems);

 private:
  engine::NodeRef text_;
};

}  // namespace tolvarin
