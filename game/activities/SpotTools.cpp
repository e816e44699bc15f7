/*
 * Shared helpers for the spot activities. MakePools sorts a spot's item names by quality; PickIn
 * then draws one name from a pool, while AddBulk pays out every name in all pools. ToolValue reads
 * a tool's numbers from its item effects, and MaybeCard rolls for a bonus card. Bad content, such
 * as unknown names or malformed numbers, is mostly logged and skipped, so play goes on.
 */
#include "game/activities/SpotTools.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/activities/XuanShangBoard.h"
#include "game/base/ContentNames.h"
#include "game/battle/BattleRewardData.h"
#include "game/characters/MyHelper.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemCatalogue.h"

namespace tolvarin {

SpotTools::Pools SpotTools::MakePools(const std::vector<std::string>& list) {
  Pools pools;
  // One pool per quality, empty ones included, so that a pool's position equals its quality
  // number.
  for (int q = 0; q <= static_cast<int>(ObjectQuality::PERFECT); ++q)
    pools.push_back({static_cast<ObjectQuality>(q), {}});
  for (const std::string& name : list) {
    const ItemBase* item = ItemCatalogue::Current().FindItem(name);
    if (item == nullptr) {
      engine::Log::Debug("spot list: " + name + " is not in the item catalogue; left out");
      continue;
    }
    const int q = std::clamp(static_cast<int>(item->Quality), 0, 6);
    // A name listed twice goes in twice, which doubles its share in PickIn and pays it twice in
    // AddBulk.
    pools[static_cast<size_t>(q)].second.push_back(name);
  }
  return pools;
}

float SpotTools::ToolValue(const std::string& tool, int index) {
  const ItemBase* item = ItemCatalogue::Current().FindItem(tool);
  if (item == nullptr) return 0;
  if (index < 0 || index >= static_cast<int>(item->Effect.size())) {
    engine::Log::Debug("tool " + tool + ": no effect value at position " + std::to_string(index));
    return 0;
  }
  const std::string& text = item->Effect[static_cast<size_t>(index)].Value;
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  // The whole text must be a number: "5s" gives 0, not 5.
  if (text.empty() || end == nullptr || *end != '\0') {
    engine::Log::Debug("tool " + tool + ": effect value \"" + text + "\" is not a number");
    return 0;
  }
  return v;
}

// Both bounds are included; the rarer the quality, the smaller the count.
std::pair<int, int> SpotTools::BulkRange(ObjectQuality quality) {
  switch (quality) {
    case ObjectQuality::NORMAL:
      return {5, 7};
    case ObjectQuality::GOOD:
      return {5, 6};
    case ObjectQuality::NICE:
      return {4, 6};
    case ObjectQuality::RARE:
      return {4, 5};
    case ObjectQuality::EPIC:
      return {3, 4};
    case ObjectQuality::LEGENDARY:
      return {2, 3};
    default:
      return {1, 2};
  }
}

void SpotTools::AddBulk(const Pools& pools, int multi, const char* bounty,
                        BattleRewardData& reward) {
  for (const auto& [quality, list] : pools) {
    const auto [lo, hi] = BulkRange(quality);
    for (const std::string& name : list) {
      // The upper bound of Range is exclusive, hence hi + 1. One draw is multiplied, so a NORMAL
      // item with multi = 2 gives 15, 18 or 21.
      const int count = engine::Random::Range(lo, hi + 1) * (multi + 1);
      reward.RewardAdd(name, count);
      XuanShangBoard::Report(bounty, name, count);
    }
  }
}

std::string SpotTools::PickIn(const Pools& pools, ObjectQuality quality) {
  for (const auto& [q, list] : pools) {
    if (q != quality || list.empty()) continue;
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  }
  // An empty result tells HerbGame::GetHerb to draw another quality.
  return "";
}

// Only logs; the spot is not corrected, and callers choose the list themselves.
void SpotTools::CheckSpot(int spot, const char* where) {
  if (spot < 0 || spot >= names::kSpotCount)
    engine::Log::Debug(std::string(where) + ": spot " + std::to_string(spot) +
                       " is outside 0-2; its second list is used");
}

std::string SpotTools::SpotName(const char* const (&table)[3], int spot) {
  // Out-of-range spots take the nearest name, so 5 is shown as the third spot.
  return table[std::clamp(spot, 0, 2)];
}

void SpotTools::MaybeCard(const std::string& kind, const std::string& spot, float chance,
                          float plusChance) {
  std::string card;
  // The Plus form is rolled only after the plain card misses, so one call adds at most one card.
  if (MyHelper::Rate(chance)) {
    card = kind + ":" + spot;
  } else if (MyHelper::Rate(plusChance)) {
    card = kind + ":" + spot + std::string(names::kSpotCardPlus);
  }
  if (card.empty()) return;
  // The built name, such as "采集卡:雪山", must match a catalogue item exactly, so renaming a spot also
  // means renaming its cards.
  if (ItemCatalogue::Current().FindItem(card) == nullptr) {
    engine::Log::Debug("spot card " + card + " is not in the item catalogue; nothing added");
    return;
  }
  InventoryMgr::AddItem(card, 1, true);
}

}  // namespace tolvarin
