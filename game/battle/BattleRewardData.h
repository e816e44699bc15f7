#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/base/ObjectBase.h"
#include "game/base/Pairs.h"

namespace tolvarin {

// A bundle of gains collected by battles, gathering, item boxes, bounties and idle cards,
// then handed out in one go.
struct BattleRewardData {
  // Equipment to create: Id = template id, Quality = rolled quality, Name = the maker.
  std::vector<ObjectBase> equips;
  int exp = 0;
  int money = 0;
  int fame = 0;
  std::vector<IntToInt> itemRewards;  // Key = item id, Value = count; one entry per id

  // Grows the last entry of that item, or appends one.
  void RewardAdd(int itemId, int num);
  // By catalogue name; a name the catalogue does not know adds nothing.
  void RewardAdd(const std::string& itemName, int num);

  // Hands everything out: items and equipment into the player's backpack, money and fame to
  // the player, the whole experience to every member of the battle party.
  void GetReward(bool showinfo) const;
  // "获得120经验,35金钱,狼皮*1" with coloured names; equipment in its template's colour.
  std::string GetRewardMeg() const;
  // Only the items; "无" when there are none.
  std::string GetOnlyItemRewardMeg() const;

  static void Describe(engine::RecordBuilder<BattleRewardData>& r);
};

}  // namespace tolvarin
