#pragma once

#include <functional>
#include <string>

#include "engine/app/NodeRef.h"
#include "game/ui/BaseWindow.h"

namespace engine::ui {
class InputField;
class Label;
}  // namespace engine::ui

namespace tolvarin {

// The text/number input box. It is made afresh for each use (never registered) and destroyed
// when it closes: by 取消, 关闭 or Esc, or by the caller's Close() after a confirm. Confirming
// does not close it, so a caller can refuse the text and keep the box.
class CommonInput : public BaseWindow {
 public:
  static constexpr const char* TemplateName = "CommonInput";
  static constexpr const char* ConfirmText = "确定";
  static constexpr const char* CancelText = "取消";
  // May rewrite the prompt for the text typed so far (a live price).
  using ChangeAction = std::function<void(engine::ui::Label& title, const std::string& text)>;
  using ConfirmAction = std::function<void(CommonInput& box, const std::string& text)>;

  CommonInput();

  void UIInit(std::string panelTitle, std::string initNum, std::string title,
              ChangeAction oninputchange, ConfirmAction onconfirm);

  void Confirm();
  // Destroys the box at once (deferred to the end of the frame); nothing is called.
  void Cancel();

  engine::ui::InputField* Field() const;
  engine::ui::Label* TitleText() const;
  std::string PanelTitle() const;

 protected:
  void OnClose() override;
  void OnDestroyed() override;

 private:
  void DestroyBox();

  ChangeAction onChange_;
  ConfirmAction onConfirm_;
  engine::NodeRef panelTitle_;
  engine::NodeRef title_;
  engine::NodeRef field_;
};

}  // namespace tolvarin
