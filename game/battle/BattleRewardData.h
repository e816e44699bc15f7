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

  static void Describe(engine::RecordBuilder<BattleRewardData>& r);
};

}  // namespace tolvarin
