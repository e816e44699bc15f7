#pragma once

#include <vector>

#include "game/base/Pairs.h"

namespace tolvarin {

struct EquipmentBase;

// What a piece of equipment is worth: its score from its attributes, and its sell price.
class EquipmentValue {
 public:
  // The score one unit of an attribute adds; 0 for an attribute that adds none.
  static float ScoreWeight(int attributeId);
  static float CalculateScore(const std::vector<IntToFloat>& nums);
  // By type, level, score and quality.
  static float CalculatePrice(const EquipmentBase& e);
  // CalculatePrice truncated toward 0 and kept in the 32-bit range (0 for a price that is not
  // a number).
  static int SellPrice(const EquipmentBase& e);
};

}  // namespace tolvarin
