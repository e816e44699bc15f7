#include "game/battle/BattleRewardData.h"

#include "engine/base/Log.h"
#include "engine/json/Reflect.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"

namespace tolvarin {

void BattleRewardData::RewardAdd(int itemId, int num) {
  for (auto it = itemRewards.rbegin(); it != itemRewards.rend(); ++it) {
    if (it->Key == itemId) {
      it->Value += num;
      return;
    }
  }
  itemRewards.push_back(IntToInt{itemId, num});
}

void BattleRewardData::RewardAdd(const std::string& itemName, int num) {
  const ItemBase* item = InventoryMgr::GetItem(itemName);
  if (item == nullptr) {
    engine::Log::Debug("RewardAdd: no item named " + itemName);
    return;
  }
  RewardAdd(item->Id, num);
}

void BattleRewardData::Describe(engine::RecordBuilder<BattleRewardData>& r) {
  r.List("equips", &BattleRewardData::equips);
  r.Field("exp", &BattleRewardData::exp);
  r.Field("money", &BattleRewardData::money);
  r.Field("fame", &BattleRewardData::fame);
  r.List("itemRewards", &BattleRewardData::itemRewards);
}

}  // namespace tolvarin
