#pragma once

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
};

}  // namespace tolvarin
