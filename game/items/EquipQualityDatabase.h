#pragma once

#include <utility>
#include <vector>

#include "game/base/ObjectQuality.h"

namespace tolvarin {

// Weighted draws of an equipment quality. Higher qualities are much rarer: the weights run from
// 0.4 for NORMAL down to 0.004 for PERFECT.
class EquipQualityDatabase {
 public:
  // The draw weight of a quality; 0 for a value outside the scale.
  static float Weight(ObjectQuality quality);
  // One of the qualities from minQua to maxQua, both included; NORMAL when the range is empty.
  static ObjectQuality GetRandomQuality(ObjectQuality minQua, ObjectQuality maxQua);
  // One of the listed qualities by weight (a repeated entry counts once, values outside the
  // scale never come up); NORMAL for a list without a valid quality.
  static ObjectQuality GetRandomQuality(const std::vector<ObjectQuality>& qualities);

  // A quality of the list by the weights given with it, walking the list in order from one
  // uniform draw scaled by their sum; NORMAL for an empty list.
  using Weights = std::vector<std::pair<ObjectQuality, float>>;
  static ObjectQuality PickWeighted(const Weights& weights);

  // Each quality from the highest down gets its own chance (rates[q], the default ones without
  // a list); a full pass without a hit starts again, at most MaxDraws passes, then NORMAL.
  static ObjectQuality RandomQuality();
  static ObjectQuality RandomQuality(const std::vector<float>& rates);

  // A "draw again" loop that finds nothing this often gives up: content that leaves every pool
  // empty must not hang the game.
  static constexpr int MaxDraws = 100;
};

}  // namespace tolvarin
