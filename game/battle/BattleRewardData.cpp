/*
 * Merges gains into one bundle, pays them out and words them for the player. Callers fill the
 * fields directly or through RewardAdd, then call GetReward to pay and one of the text methods to
 * describe. Paying and describing only read the bundle, so their order is free, but a second
 * GetReward pays everything again.
 */
#include "game/battle/BattleRewardData.h"

#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/json/Reflect.h"
#include "game/characters/CompanionData.h"
#include "game/characters/CompanionMgr.h"
#include "game/characters/MyHelper.h"
#include "game/items/EquipmentBase.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"

namespace tolvarin {

// Adding 3 and later 2 of the same id leaves one entry with 5, which keeps the text and the
// exclusions in GetEnemyReward to one entry per item.
void BattleRewardData::RewardAdd(int itemId, int num) {
  for (auto it = itemRewards.rbegin(); it != itemRewards.rend(); ++it) {
    if (it->Key == itemId) {
      it->Value += num;
      return;
    }
  }
  itemRewards.push_back(IntToInt{itemId, num});
}

// Resolves the name to an id first, so gains added by name and by id merge into the same entry.
void BattleRewardData::RewardAdd(const std::string& itemName, int num) {
  const ItemBase* item = InventoryMgr::GetItem(itemName);
  if (item == nullptr) {
    engine::Log::Debug("RewardAdd: no item named " + itemName);
    return;
  }
  RewardAdd(item->Id, num);
}

void BattleRewardData::GetReward(bool showinfo) const {
  for (const IntToInt& item : itemRewards)
    InventoryMgr::AddItem(item.Key, item.Value, showinfo, "");
  for (const ObjectBase& e : equips) {
    // Equipment is created only now. An entry without a template is logged and skipped, and the
    // rest is still paid.
    if (std::optional<EquipmentBase> made = InventoryMgr::GenerateEquip(e.Id, e.Quality, e.Name)) {
      InventoryMgr::AddEquip(std::move(*made), showinfo, -1);
    } else {
      engine::Log::Debug("GetReward: no equipment template " + std::to_string(e.Id));
    }
  }
  if (money != 0) MyHelper::AddMoney(static_cast<float>(money), showinfo);
  if (fame != 0) MyHelper::AddFame(fame, showinfo);
  // The amount is not divided: 120 experience with three members gives 120 to each.
  if (exp != 0) {
    for (CompanionData* member : CompanionMgr::GetEquipedCompanion())
      MyHelper::AddExp(static_cast<float>(exp), member->Npc, showinfo);
  }
}

namespace {

// An id the catalogue doesn't know is shown as a number. The closing comma separates entries, and
// DropLast removes the final one.
std::string ItemText(const IntToInt& entry) {
  const ItemBase* item = InventoryMgr::GetItem(entry.Key);
  const std::string name = item ? item->ColorName() : std::to_string(entry.Key);
  return name + "*" + std::to_string(entry.Value) + ",";
}

void DropLast(std::string& text) {
  // The last character is one byte (",") in every text built here.
  if (!text.empty()) text.pop_back();
}

}  // namespace

// Experience and money appear even at 0, so the text is never empty; fame appears only when
// positive.
std::string BattleRewardData::GetRewardMeg() const {
  std::string text = "获得" + std::to_string(exp) + "经验," + std::to_string(money) + "金钱,";
  if (fame > 0) text += std::to_string(fame) + "声望,";
  for (const IntToInt& entry : itemRewards)
    text += ItemText(entry);
  for (const ObjectBase& e : equips) {
    const EquipmentBase* tpl = InventoryMgr::GetOriEquip(e.Id);
    text += (tpl ? tpl->ColorName() : e.Name) + ",";
  }
  DropLast(text);
  return text;
}

// Decides by itemRewards alone: a bundle with only money or equipment also gives "无".
std::string BattleRewardData::GetOnlyItemRewardMeg() const {
  if (itemRewards.empty()) return "无";
  std::string text = "获得";
  for (const IntToInt& entry : itemRewards)
    text += ItemText(entry);
  DropLast(text);
  return text;
}

void BattleRewardData::Describe(engine::RecordBuilder<BattleRewardData>& r) {
  r.List("equips", &BattleRewardData::equips);
  r.Field("exp", &BattleRewardData::exp);
  r.Field("money", &BattleRewardData::money);
  r.Field("fame", &BattleRewardData::fame);
  r.List("itemRewards", &BattleRewardData::itemRewards);
}

}  // namespace tolvarin
