#pragma once

#include <string>

#include "engine/app/NodeRef.h"
#include "engine/app/Routine.h"
#include "engine/ui/Widget.h"
#include "engine/ui/text/FontMetrics.h"

namespace engine::ui {
class Label;
}

namespace tolvarin {

// One transient message line: a dark translucent pill with light text that grows in, stays
// for its duration, shrinks away, hides and announces EVENT_INFO_HIDE. It sizes itself to its
// text and does not take pointer hits, so the scene under it can still be pressed.
class UIInfo : public engine::ui::Widget {
 public:
  static constexpr const char* TemplateName = "UIInfo";
  static constexpr float SmallScale = 0.6f;
  static constexpr float GrowSeconds = 0.3f;
  static constexpr float ShrinkSeconds = 0.3f;
  static constexpr float MaxTextWidth = 1100.0f;
  static constexpr float PadX = 40.0f;
  static constexpr float PadY = 10.0f;

  UIInfo();

  // Cancels a run still going, moves the line to the bottom of its panel and starts it.
  void Show(std::string text, float showTime);
  bool IsShowing() const { return ActiveSelf(); }
  // The duration of the current (or last) run, without the grow and shrink.
  float ShowTime() const { return showTime_; }
  std::string Text() const;

 protected:
  void OnUpdate(float dt) override;

 private:
  engine::Routine Run(float showTime);
  void Hide();
  void FitToText();

  float showTime_ = 0.0f;
  engine::NodeRef label_;
  const engine::ui::FontMetrics* fittedMetrics_ = nullptr;
  std::string fittedText_;
  float fittedScale_ = 0.0f;
};

}  // namespace tolvarin
