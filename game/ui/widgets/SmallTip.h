#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace tolvarin {

inline constexpr const char* SmallTipTemplate = "Prefabs/SmallTip";

// The hover tip: a small dark rounded card with light text that sizes itself to the text
// (wrapping past MaxTextWidth) and follows the pointer. It takes no pointer hits, so it never
// covers what it explains.
class SmallTip : public engine::ui::Panel {
 public:
  static constexpr float MaxTextWidth = 640.0f;
  static constexpr float PadX = 24.0f;
  static constexpr float PadY = 14.0f;

  SmallTip();

  void SetText(std::string text);
  engine::ui::Label& TextLabel() const { return *label_; }

 private:
  engine::ui::Label* label_ = nullptr;
};

}  // namespace tolvarin
