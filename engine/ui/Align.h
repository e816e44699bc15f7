#pragma once

namespace engine::ui {

// Where content sits inside its box.
enum class Align {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// 0 left, 0.5 centre, 1 right.
inline float AlignFractionX(Align a) {
  return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// 0 top, 0.5 middle, 1 bottom: the share of free space left above the content.
inline float AlignFractionDown(Align a) {
  return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace engine::ui
