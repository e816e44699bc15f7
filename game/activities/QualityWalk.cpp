/*
 * Draws a quality by weight; the weights need not add up to 1, because the draw is scaled by their
 * sum.
 */
#include "game/activities/QualityWalk.h"

#include <algorithm>

#include "engine/base/Random.h"

namespace tolvarin {

ObjectQuality QualityWalk::Pick(const Weights& weights) {
  if (weights.empty()) return ObjectQuality::NORMAL;
  float sum = 0;
  const std::pair<ObjectQuality, float>* last = nullptr;
  for (const auto& entry : weights) {
    const float w = std::max(0.0f, entry.second);
    sum += w;
    if (w > 0) last = &entry;
  }
  if (last == nullptr) return weights.front().first;
  float r = sum * engine::Random::Value();
  for (const auto& [quality, weight] : weights) {
    const float w = std::max(0.0f, weight);
    // Skipped because a draw of exactly 0 would otherwise pick an entry without weight.
    if (w <= 0) continue;
    r -= w;
    if (r <= 0) return quality;
  }
  return last->first;
}

}  // namespace tolvarin
