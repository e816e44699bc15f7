#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace tolvarin {

// One line of the log window, on a soft strip as wide as its text so it reads over any scene:
// shown fully opaque, kept ShowSeconds, faded out over FadeSeconds (ease in-out) and then
// hidden. Showing it again restarts all of that.
class LogGrid : public engine::ui::Panel {
 public:
  static constexpr float ShowSeconds = 5.0f;
  static constexpr float FadeSeconds = 1.0f;
  static constexpr float LineHeight = 48.0f;
  static constexpr float PadX = 16.0f;
  static constexpr float MaxWidth = 900.0f;

  explicit LogGrid(std::string name = "LogGrid");

  void UpdateUI(const std::string& text);
  engine::ui::Label& TextLabel() const { return *label_; }

 private:
  engine::ui::Label* label_ = nullptr;
};

}  // namespace tolvarin
