/*
 * Draws equipment qualities in two separate ways. The range and list forms reduce their input to
 * distinct qualities with fixed weights and pass them to one cumulative walk, so a single random
 * number decides. The rates form gives each quality a chance of its own, highest first, and
 * repeats the pass until one hits or the passes run out.
 */
#include "game/items/EquipQualityDatabase.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace tolvarin {

// These are shares, not probabilities: the seven add up to 1.014, which is why PickWeighted scales
// its draw by the sum.
float EquipQualityDatabase::Weight(ObjectQuality quality) {
  switch (quality) {
    case ObjectQuality::NORMAL:
      return 0.4f;
    case ObjectQuality::GOOD:
      return 0.3f;
    case ObjectQuality::NICE:
      return 0.15f;
    case ObjectQuality::RARE:
      return 0.1f;
    case ObjectQuality::EPIC:
      return 0.05f;
    case ObjectQuality::LEGENDARY:
      return 0.01f;
    case ObjectQuality::PERFECT:
      return 0.004f;
  }
  return 0;
}

ObjectQuality EquipQualityDatabase::GetRandomQuality(ObjectQuality minQua, ObjectQuality maxQua) {
  std::vector<ObjectQuality> qualities;
  for (int q = static_cast<int>(minQua); q <= static_cast<int>(maxQua); ++q) {
    qualities.push_back(static_cast<ObjectQuality>(q));
  }
  return GetRandomQuality(qualities);
}

ObjectQuality EquipQualityDatabase::GetRandomQuality(const std::vector<ObjectQuality>& qualities) {
  Weights entries;
  for (ObjectQuality q : qualities) {
    const int value = static_cast<int>(q);
    // A weight of 0 would not be enough to keep such a value out: PickWeighted can still return
    // it, as the first entry on a draw of 0 or as the last-entry fallback.
    if (value < 0 || value > 6) continue;
    const bool seen = std::any_of(entries.begin(), entries.end(),
                                  [q](const auto& entry) { return entry.first == q; });
    if (seen) continue;
    entries.emplace_back(q, Weight(q));
  }
  return PickWeighted(entries);
}

ObjectQuality EquipQualityDatabase::PickWeighted(const Weights& weights) {
  float sum = 0;
  for (const auto& entry : weights)
    sum += entry.second;
  float r = engine::Random::Value() * sum;
  // With weights 0.4 and 0.3 the sum is 0.7: a draw of 0.8 starts r at 0.56, the first entry
  // leaves 0.16, the second takes it below 0 and is returned.
  for (const auto& [quality, weight] : weights) {
    r -= weight;
    if (r <= 0) return quality;
  }
  // Rounding in the subtractions can leave a sliver above 0 after the last entry; that draw
  // belongs to the last entry, not to a quality outside the list.
  return weights.empty() ? ObjectQuality::NORMAL : weights.back().first;
}

ObjectQuality EquipQualityDatabase::RandomQuality() {
  return RandomQuality({0.45f, 0.255f, 0.155f, 0.07f, 0.04f, 0.025f, 0.005f});
}

ObjectQuality EquipQualityDatabase::RandomQuality(const std::vector<float>& rates) {
  for (int pass = 0; pass < MaxDraws; ++pass) {
    // A rate only gets its turn after the higher qualities missed, so rates need not add up to 1.
    // With the default list about 30% of the passes hit nothing and are repeated.
    for (int q = static_cast<int>(rates.size()) - 1; q >= 0; --q) {
      if (engine::Random::Value() < rates[static_cast<size_t>(q)]) {
        return static_cast<ObjectQuality>(q);
      }
    }
  }
  engine::Log::Debug("RandomQuality: no quality came up; NORMAL");
  return ObjectQuality::NORMAL;
}

}  // namespace tolvarin
