#pragma once

#include <string>

#include "engine/app/NodeRef.h"
#include "engine/ui/Widget.h"

namespace tolvarin {

// A character presented during a story: a scroll unrolls between two rollers, then gives way
// to a card with the portrait, name and description. Clicks on the dimming mask are ignored
// until the whole animation has run; then a click closes it and starts the follow-up
// conversation. Each showing restarts the animation.
class UICharacterIntro : public engine::ui::Widget {
 public:
  static constexpr const char* TemplateName = "UICharacterIntro";
  static constexpr const char* TitleText = "人物登场";
  // The timeline, in seconds from UIInit.
  static constexpr float PulseSeconds = 0.3f;
  static constexpr int Pulses = 3;
  static constexpr float TurnSeconds = 0.5f;
  static constexpr float UnrollSeconds = 1.2f;
  static constexpr float PauseSeconds = 0.1f;
  static constexpr float PanelFadeSeconds = 0.6f;
  static constexpr float SettleSeconds = 1.0f;
  static constexpr float StartTilt = 45.0f;
  static constexpr float StartScale = 0.7f;
  static constexpr float MaskStartWidth = 124.0f;
  static constexpr float MaskEndWidth = 1600.0f;
  static constexpr float MaskFinalWidth = 1800.0f;
  static constexpr float MaskHeight = 1024.0f;
  static constexpr float RollerWidth = 64.0f;
  // Seconds until clicks are taken (3.7 s).
  static constexpr float AnimationSeconds() {
    return PulseSeconds * Pulses + TurnSeconds + UnrollSeconds + PauseSeconds + SettleSeconds;
  }

  UICharacterIntro();

  std::string callStr;
  bool waitAnim = true;
  bool leftFinished = false;
  bool rightFinished = false;

  void UIInit(const std::string& name, const std::string& call);
  // A click on the mask; ignored while the animation runs.
  void Close();

  // What the panel shows.
  std::string NameText() const;
  std::string DescriptionText() const;
  bool ScrollShown() const;
  bool PanelShown() const;
  bool TitleShown() const;
  float MaskWidth() const;
  float ContentTilt() const;
  float ContentScale() const;

 protected:
  void OnUpdate(float dt) override;

 private:
  void Place(float t);

  engine::NodeRef mask_;
  engine::NodeRef dim_;
  engine::NodeRef content_;
  engine::NodeRef scroll_;
  engine::NodeRef scrollMask_;
  engine::NodeRef left_;
  engine::NodeRef right_;
  engine::NodeRef title_;
  engine::NodeRef panel_;
  engine::NodeRef portrait_;
  engine::NodeRef name_;
  engine::NodeRef description_;
  float elapsed_ = -1.0f;  // seconds into the animation; negative when none runs
  bool revealed_ = false;
};

}  // namespace tolvarin
