/*
 * Bends linear progress with one closed formula per curve, after clamping the input so that
 * progress past the end stays at the end.
 */
#include "engine/app/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float ApplyEase(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  constexpr float kPi = std::numbers::pi_v<float>;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InSine:
      // The end value is returned outright because the cosine of a float pi/2 is not exactly 0.
      return t >= 1.0f ? 1.0f : 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return t >= 1.0f ? 1.0f : std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return t >= 1.0f ? 1.0f : -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::OutBack: {
      constexpr float c1 = 1.70158f;
      constexpr float c3 = c1 + 1.0f;
      const float u = t - 1.0f;
      // Goes past 1 before settling: t = 0.5 gives u = -0.5 and about 1 - 0.338 + 0.425 = 1.088.
      return 1.0f + c3 * u * u * u + c1 * u * u;
    }
  }
  return t;
}

}  // namespace engine
