#pragma once

namespace engine::ui {

// The reader's text size: Labels are drawn this much larger, their boxes with them (magnified
// about the pivot, so lines break where they did), unless they ask to keep their box.
class TextScale {
 public:
  static constexpr float Min = 0.5f;
  static constexpr float Max = 2.0f;

  static float Get();
  // The scale a text of `fontSize` takes: all of it up to the body size, none from the title
  // size on (headings read well already, and growing them would push into what lies below),
  // in proportion between.
  static float For(float fontSize);
  // Clamped to [Min, Max]; anything not a number counts as 1.
  static void Set(float scale);
};

}  // namespace engine::ui
