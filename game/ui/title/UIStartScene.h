#pragma once

#include "engine/app/NodeRef.h"
#include "engine/ui/Widget.h"
#include "game/ui/EscapeClosable.h"

namespace tolvarin {

class SaveWindow;

// The title screen: a painted campus at dusk, the game's name, the four buttons and the
// version. It lives only in the title scene.
class UIStartScene : public engine::ui::Widget, public EscapeClosable {
 public:
  static constexpr const char* NewGameText = "开始游戏";
  static constexpr const char* LoadText = "读取存档";
  static constexpr const char* AboutText = "关于";
  static constexpr const char* QuitText = "退出游戏";
  static constexpr float AboutFadeSeconds = 0.5f;
  static constexpr float AboutStartOpacity = 0.4f;

  UIStartScene();

  void NewGame();
  // The load-only slot list over the title; null without a window layer.
  SaveWindow* LoadGame();
  void About();
  void CloseAbout();
  // Esc dismisses the about panel as a click does.
  bool CloseOnEscape() override;
  void Quit();

  bool AboutShown() const;
  float AboutOpacity() const;
  std::string VersionText() const;
  std::string AboutTextShown() const;

 protected:
  void OnUpdate(float dt) override;

 private:
  void PaintBackdrop();

  engine::NodeRef about_;
  engine::NodeRef version_;
  engine::NodeRef aboutText_;
  float aboutFade_ = -1.0f;  // seconds into the about fade; negative when none runs
};

}  // namespace tolvarin
