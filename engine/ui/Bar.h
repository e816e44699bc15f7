#pragma once

#include <string>

#include "engine/app/Color.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A value from 0 to 1 shown as a filled bar (filled from the left, or from the bottom when
// vertical). Values are clamped; a value that is not a finite number reads as 0.
class Bar : public Widget {
 public:
  explicit Bar(std::string name = {}) : Widget(std::move(name)) {}

  float Value() const { return value_; }
  void SetValue(float value);

  bool Vertical = false;
  engine::Color FillColor{0.72f, 0.25f, 0.18f, 1.0f};
  engine::Color BackColor{0.91f, 0.86f, 0.77f, 1.0f};

  void Paint(Painter& painter) const override;

 private:
  float value_ = 0.0f;
};

}  // namespace engine::ui
