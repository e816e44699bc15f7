#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InSine, OutSine, InOutSine, OutBack };

// Maps progress t in [0, 1] through the easing; every easing gives 0 at 0 and 1 at 1.
float ApplyEase(Ease ease, float t);

}  // namespace engine
