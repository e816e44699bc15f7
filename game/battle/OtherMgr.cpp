/*
 * Draws a key from a weight table: one random number scaled to the weight total is walked down to
 * zero.
 */
#include "game/battle/OtherMgr.h"

namespace tolvarin {

std::optional<ObjectQuality> OtherMgr::Pick(const Weights& weightDict) {
  float sum = 0;
  for (const auto& [quality, weight] : weightDict)
    sum += weight;
  float r = sum * engine::Random::Value();
  for (const auto& [quality, weight] : weightDict) {
    r -= weight;
    if (r <= 0) return quality;
  }
  return std::nullopt;
}

}  // namespace tolvarin
