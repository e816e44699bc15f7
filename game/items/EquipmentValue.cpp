/*
 * Turns attributes into a score and a piece into a price. The price uses the score stored in the
 * piece and does not add it up again, so Score must be current before a price is asked for.
 */
#include "game/items/EquipmentValue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/items/EquipmentBase.h"

namespace tolvarin {

namespace {

float PriceFactor(EquipType type) {
  switch (type) {
    case EquipType::Weapon:
      return 1.5f;
    case EquipType::Body:
      return 1.0f;
    case EquipType::Shoes:
      return 1.2f;
    case EquipType::Ornament:
      return 1.3f;
    case EquipType::Other:
      return 1.5f;
  }
  return 1.0f;
}

}  // namespace

// The weights even out very different units: 0.026 of attribute 4 adds 130, while 365 of attribute
// 0 adds 40.15.
float EquipmentValue::ScoreWeight(int attributeId) {
  switch (attributeId) {
    case 0:
    case 1:
      return 0.11f;
    case 2:
      return 0.1f;
    case 3:
    case 12:
    case 13:
    case 14:
    case 41:
      return 10;
    case 4:
      return 5000;
    case 5:
      return 5200;
    case 6:
      return 5500;
    case 7:
      return 3000;
    case 10:
      return 0.38f;
    case 11:
      return 0.35f;
    case 15:
      return 1;
    case 40:
      return 50;
    case 42:
      return 100;
    case 43:
      return 20;
    case 44:
      return 5;
    default:
      return attributeId >= 50 && attributeId <= 57 ? 10.0f : 0.0f;
  }
}

float EquipmentValue::CalculateScore(const std::vector<IntToFloat>& nums) {
  float score = 0;
  for (const IntToFloat& pair : nums)
    score += pair.Value * ScoreWeight(pair.Key);
  return score;
}

float EquipmentValue::CalculatePrice(const EquipmentBase& e) {
  // A level 10 weapon of score 1000 and quality 2 costs 1.5 * 210 * 1.1 + 20 = 366.5, sold for
  // 366. The quality part is added last, so type and score do not scale it.
  return PriceFactor(e.EquipType) * (20 * static_cast<float>(e.Level) + 10) *
             (e.Score / 10000 + 1) +
         10 * static_cast<float>(static_cast<int>(e.Quality));
}

int EquipmentValue::SellPrice(const EquipmentBase& e) {
  const float price = CalculatePrice(e);
  // Converting a non-finite or out-of-range value to int is undefined, hence this test and the
  // clamp. The clamp works in double because float cannot hold INT32_MAX exactly.
  if (!std::isfinite(price)) return 0;
  const double truncated = std::trunc(static_cast<double>(price));
  return static_cast<int>(
      std::clamp(truncated, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

}  // namespace tolvarin
