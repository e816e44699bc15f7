#pragma once

namespace engine::ui {

// The reader's text size: every Label is drawn this much larger, its box with it (magnified
// about its pivot, so its lines break where they did), unless it asks to keep its box.
class TextScale {
 public:
  static constexpr float Min = 0.5f;
  static constexpr float Max = 2.0f;

  static float Get();
  // Clamped to [Min, Max]; anything not a number counts as 1.
  static void Set(float scale);
};

}  // namespace engine::ui
