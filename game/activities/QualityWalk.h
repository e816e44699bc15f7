#pragma once

#include <utility>
#include <vector>

#include "game/base/ObjectQuality.h"

namespace tolvarin {

// Weighted quality draws of the activities: a weight list walked in order.
class QualityWalk {
 public:
  using Weights = std::vector<std::pair<ObjectQuality, float>>;

  // r = sum × a uniform value in [0, 1]; the first quality at which the running subtraction
  // reaches 0 or below. A negative weight counts as 0; a walk that ends without a pick (rounding)
  // takes the last quality with weight; no weight at all gives the first quality.
  static ObjectQuality Pick(const Weights& weights);
};

}  // namespace tolvarin
