#pragma once

#include <functional>
#include <string>

#include "game/ui/BaseWindow.h"

namespace engine::ui {
class InputField;
class Label;
}  // namespace engine::ui

namespace tolvarin {

// The name entry of a new game: a text field and 确定. It cannot be dismissed: the story
// needs a name. A refused name keeps the panel and shows why.
class NameEntryPanel : public BaseWindow {
 public:
  static constexpr const char* WndName = "EnterNamePanel";
  static constexpr const char* TitleText = "你的名字";
  static constexpr const char* PromptText = "请输入你的名字（不超过7个字）";
  static constexpr const char* ConfirmText = "确定";

  NameEntryPanel();

  // `confirm` answers the refusal, "" when the name was taken.
  void Ask(std::function<std::string(const std::string&)> confirm);
  void Confirm();
  bool IsAsking() const { return static_cast<bool>(confirm_); }
  engine::ui::InputField& Field() const { return *field_; }
  std::string Refusal() const;

 private:
  std::function<std::string(const std::string&)> confirm_;
  engine::ui::InputField* field_ = nullptr;
  engine::ui::Label* refusal_ = nullptr;
};

}  // namespace tolvarin
