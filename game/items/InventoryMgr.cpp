#include "game/items/InventoryMgr.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/base/Log.h"
#include "game/characters/NpcData.h"
#include "game/characters/NpcMgr.h"
#include "game/core/EventManager.h"
#include "game/core/GameMgr.h"
#include "game/core/MessageHelper.h"
#include "game/items/BackpackBase.h"
#include "game/items/EquipmentBase.h"
#include "game/items/ItemBase.h"

namespace tolvarin {

namespace {

// Counts are 32-bit; the sum is taken wide so no request can wrap it.
int SaturatedAdd(int count, int num) {
  const int64_t sum = static_cast<int64_t>(count) + num;
  return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, InventoryMgr::MaxNum));
}

std::string AbsText(int num) {
  return std::to_string(std::llabs(static_cast<long long>(num)));
}

void RaiseItemEvent(const ItemSlot& slot) {
  EventInventoryDto dto;
  dto.itemSlot = slot;
  EventManager::DispachEvent(EventCode::EVENT_INVENTORY_ITEM, &dto);
}

}  // namespace

const ItemBase* InventoryMgr::GetItem(int id) {
  if (GameMgr::Instance != nullptr) {
    if (const ItemBase* item = GameMgr::Instance->ItemIdDict.Find(id)) return item;
  }
  for (const ItemBase& item : GameMgr::InData().Items) {
    if (item.Id == id) return &item;
  }
  return nullptr;
}

const ItemBase* InventoryMgr::GetItem(const std::string& name) {
  if (GameMgr::Instance != nullptr) {
    if (const ItemBase* item = GameMgr::Instance->ItemNameDict.Find(name)) return item;
  }
  for (const ItemBase& item : GameMgr::InData().Items) {
    if (item.Name == name) return &item;
  }
  return nullptr;
}

const EquipmentBase* InventoryMgr::GetOriEquip(int id) {
  for (const EquipmentBase& e : GameMgr::InData().Equips) {
    if (e.Id == id) return &e;
  }
  return nullptr;
}

const EquipmentBase* InventoryMgr::GetOriEquip(const std::string& name) {
  for (const EquipmentBase& e : GameMgr::InData().Equips) {
    if (e.Name == name) return &e;
  }
  return nullptr;
}

int InventoryMgr::GetItemNum(int id) {
  for (const ItemSlot& slot : GameMgr::Player().Backpack.ItemSlots) {
    if (slot.Id == id) return slot.Num;
  }
  return 0;
}

int InventoryMgr::GetItemNum(const std::string& name) {
  for (const ItemSlot& slot : GameMgr::Player().Backpack.ItemSlots) {
    const ItemBase* item = GetItem(slot.Id);
    if (item != nullptr && item->Name == name) return slot.Num;
  }
  return 0;
}

bool InventoryMgr::ItemCheck(int id, int num, bool show) {
  for (const ItemSlot& slot : GameMgr::Player().Backpack.ItemSlots) {
    if (slot.Id == id && slot.Num >= num) return true;
  }
  if (show) {
    const ItemBase* item = GetItem(id);
    MessageHelper::ShowAlert((item != nullptr ? item->ColorName() : std::to_string(id)) +
                             "数量不足！");
  }
  return false;
}

bool InventoryMgr::ItemCheck(const std::string& name, int num, bool show) {
  for (const ItemSlot& slot : GameMgr::Player().Backpack.ItemSlots) {
    const ItemBase* item = GetItem(slot.Id);
    if (item != nullptr && item->Name == name && slot.Num >= num) return true;
  }
  if (show) {
    const ItemBase* item = GetItem(name);
    MessageHelper::ShowInfo((item != nullptr ? item->ColorName() : name) + "数量不足！");
  }
  return false;
}

BackpackBase* InventoryMgr::BackpackOf(const std::string& npcId) {
  if (npcId.empty()) return &GameMgr::Player().Backpack;
  NpcData* npc = NpcMgr::GetRtNpc(npcId);
  if (npc == nullptr) {
    engine::Log::Debug("AddItem: no running person named " + npcId);
    return nullptr;
  }
  return &npc->Backpack;
}

void InventoryMgr::AddItem(const std::string& name, bool show, const std::string& npcId) {
  AddItem(name, 1, show, npcId);
}

void InventoryMgr::AddItem(const std::string& name, int num, bool show, const std::string& npcId) {
  const ItemBase* item = GetItem(name);
  if (item == nullptr) {
    engine::Log::Debug("AddItem: no item named " + name);
    return;
  }
  if (BackpackBase* backpack = BackpackOf(npcId)) AddItemToSlot(*item, num, show, *backpack);
}

void InventoryMgr::AddItem(int id, bool show, const std::string& npcId) {
  AddItem(id, 1, show, npcId);
}

void InventoryMgr::AddItem(int id, int num, bool show, const std::string& npcId) {
  const ItemBase* item = GetItem(id);
  if (item == nullptr) {
    engine::Log::Debug("AddItem: no item with id " + std::to_string(id));
    return;
  }
  if (BackpackBase* backpack = BackpackOf(npcId)) AddItemToSlot(*item, num, show, *backpack);
}

void InventoryMgr::AddItemToSlot(const ItemBase& item, int num, bool show, BackpackBase& backpack) {
  if (num == 0) return;
  auto& slots = backpack.ItemSlots;
  auto it = std::find_if(slots.begin(), slots.end(),
                         [&item](const ItemSlot& s) { return s.Id == item.Id; });
  if (num > 0) {
    // The message names the requested amount, even when the stack was capped.
    const std::string message = "获得物品：" + item.ColorName() + "*" + std::to_string(num);
    if (it != slots.end()) {
      it->Num = SaturatedAdd(it->Num, num);
      if (show) MessageHelper::ShowInfo(message);
      RaiseItemEvent(*it);
    } else {
      ItemSlot slot;
      slot.Id = item.Id;
      slot.Num = std::min(num, MaxNum);
      slots.push_back(slot);
      RaiseItemEvent(slot);
      if (show) MessageHelper::ShowInfo(message);
    }
    return;
  }
  if (it == slots.end()) return;  // nothing to remove: no message, no event
  it->Num = SaturatedAdd(it->Num, num);
  ItemSlot changed = *it;
  if (it->Num < 1) slots.erase(it);
  if (show) MessageHelper::ShowInfo("减少物品：" + item.ColorName() + "*" + AbsText(num));
  RaiseItemEvent(changed);
}

}  // namespace tolvarin
