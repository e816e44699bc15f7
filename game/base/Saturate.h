#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace tolvarin {

// Whole numbers from numbers that come from outside (saves, content, scripts): converting a
// float beyond the range of the target type is undefined, so these clamp first. NaN gives 0.

// Toward zero, saturating.
inline int ClampToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// Half away from zero (12.5 -> 13, -12.5 -> -13), saturating.
inline int RoundToInt(double value) {
  return ClampToInt(std::round(value));
}

inline int64_t RoundToInt64(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::round(value);
  // 2^63 is exactly representable; every double below it converts.
  if (rounded >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
  if (rounded <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(rounded);
}

// a + b, held at the ends of int instead of wrapping.
inline int SaturatingAdd(int a, int b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace tolvarin
