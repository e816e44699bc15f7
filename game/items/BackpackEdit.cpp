/*
 * Adds, removes and checks items and equipment in the backpacks of the player and the running
 * people. Public calls first turn a name or id into a catalogue item and a person into a backpack,
 * then change the slots, raise an inventory event and, if asked, show a message. An unknown item
 * or person is logged and no backpack is changed. The slots are edited in place, so pointers and
 * iterators into them do not outlast a change.
 */
#include "game/items/BackpackEdit.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "engine/base/Log.h"
#include "game/base/EventManager.h"
#include "game/base/MessageHelper.h"
#include "game/characters/NpcData.h"
#include "game/items/BackpackBase.h"
#include "game/items/EventInventoryDto.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemCatalogue.h"

namespace tolvarin {

namespace {

// Counts are 32-bit; the sum is taken wide so no request can wrap it.
int SaturatedAdd(int count, int num) {
  // The lower bound is not zero, so taking more than there is leaves a negative count for the
  // caller to notice: 3 and −5 give −2.
  const int64_t sum = static_cast<int64_t>(count) + num;
  return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, ItemBase::MaxNum));
}

std::string AbsText(int num) {
  // Widened first because the smallest int has no positive counterpart in int.
  return std::to_string(std::llabs(static_cast<long long>(num)));
}

// The event carries a copy of the slot, held in a local that ends with this call; a handler that
// needs it later has to copy it.
void RaiseItemEvent(const ItemSlot& slot) {
  EventInventoryDto dto;
  dto.itemSlot = slot;
  EventManager::DispachEvent(EventCode::EVENT_INVENTORY_ITEM, &dto);
}

// Returns the first match, or null when there is no list or no match. The pointer leads into the
// vector and is lost if that grows.
template <class Pred>
NpcData* FindNpc(std::vector<NpcData>* npcs, Pred pred) {
  if (npcs == nullptr) return nullptr;
  auto it = std::find_if(npcs->begin(), npcs->end(), pred);
  return it != npcs->end() ? &*it : nullptr;
}

}  // namespace

BackpackBase& BackpackEdit::PlayerBackpack() const {
  return people_.Player().Backpack;
}

// An empty name stands for the player; otherwise the first person with that name is taken.
BackpackBase* BackpackEdit::BackpackOf(const std::string& npcId) const {
  if (npcId.empty()) return &PlayerBackpack();
  NpcData* npc = FindNpc(people_.Npcs, [&npcId](const NpcData& n) { return n.Name == npcId; });
  if (npc == nullptr) {
    engine::Log::Debug("AddItem: no running person named " + npcId);
    return nullptr;
  }
  return &npc->Backpack;
}

// Here −1 stands for the player, where the overload above uses an empty name.
BackpackBase* BackpackEdit::BackpackOf(int npcId) const {
  if (npcId == -1) return &PlayerBackpack();
  NpcData* npc = FindNpc(people_.Npcs, [npcId](const NpcData& n) { return n.Id == npcId; });
  if (npc == nullptr) {
    engine::Log::Debug("Equipment: no running person with id " + std::to_string(npcId));
    return nullptr;
  }
  return &npc->Backpack;
}

// Gives the live piece inside its slot, so edits reach the backpack and the result can be passed
// to the RemoveEquip that compares addresses.
EquipmentBase* BackpackEdit::PlayerEquip(int id) const {
  for (EquipSlot& slot : PlayerBackpack().EquipSlots) {
    if (slot.Equip.Id == id) return &slot.Equip;
  }
  return nullptr;
}

int BackpackEdit::ItemNum(int id) const {
  return PlayerBackpack().GetItemNum(id);
}

int BackpackEdit::ItemNum(const std::string& name) const {
  return PlayerBackpack().GetItemNum(name, catalogue_);
}

// One slot alone must hold the amount; counts are not summed. An item with no slot fails even for
// num = 0.
bool BackpackEdit::ItemCheck(int id, int num, bool show) const {
  for (const ItemSlot& slot : PlayerBackpack().ItemSlots) {
    if (slot.Id == id && slot.Num >= num) return true;
  }
  if (show) {
    const ItemBase* item = catalogue_.FindItem(id);
    // An id the catalogue does not know is shown as its number.
    MessageHelper::ShowAlert((item != nullptr ? item->ColorName() : std::to_string(id)) +
                             "数量不足！");
  }
  return false;
}

bool BackpackEdit::ItemCheck(const std::string& name, int num, bool show) const {
  for (const ItemSlot& slot : PlayerBackpack().ItemSlots) {
    const ItemBase* item = catalogue_.FindItem(slot.Id);
    if (item != nullptr && item->Name == name && slot.Num >= num) return true;
  }
  if (show) {
    // The loop may have found no slot at all, so the item is looked up again for its coloured
    // name, with the given name as fallback.
    const ItemBase* item = catalogue_.FindItem(name);
    MessageHelper::ShowInfo((item != nullptr ? item->ColorName() : name) + "数量不足！");
  }
  return false;
}

void BackpackEdit::AddItem(const std::string& name, int num, bool show,
                           const std::string& npcId) const {
  const ItemBase* item = catalogue_.FindItem(name);
  if (item == nullptr) {
    engine::Log::Debug("AddItem: no item named " + name);
    return;
  }
  if (BackpackBase* backpack = BackpackOf(npcId)) AddItemToSlot(*item, num, show, *backpack);
}

void BackpackEdit::AddItem(int id, int num, bool show, const std::string& npcId) const {
  const ItemBase* item = catalogue_.FindItem(id);
  if (item == nullptr) {
    engine::Log::Debug("AddItem: no item with id " + std::to_string(id));
    return;
  }
  if (BackpackBase* backpack = BackpackOf(npcId)) AddItemToSlot(*item, num, show, *backpack);
}

// The sign of num chooses between adding and removing, and 0 does nothing at all. Adding creates
// the stack when there is none.
void BackpackEdit::AddItemToSlot(const ItemBase& item, int num, bool show, BackpackBase& backpack) {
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
      // A new stack gets the same upper limit as a grown one.
      slot.Num = std::min(num, ItemBase::MaxNum);
      slots.push_back(slot);
      RaiseItemEvent(slot);
      if (show) MessageHelper::ShowInfo(message);
    }
    return;
  }
  if (it == slots.end()) return;  // nothing to remove: no message, no event
  it->Num = SaturatedAdd(it->Num, num);
  // Copied before the erase, which would leave the iterator invalid. The event then tells the
  // count after the change: removing 5 from 3 reports −2, and a count below 1 means the slot is
  // gone.
  ItemSlot changed = *it;
  if (it->Num < 1) slots.erase(it);
  if (show) MessageHelper::ShowInfo("减少物品：" + item.ColorName() + "*" + AbsText(num));
  RaiseItemEvent(changed);
}

void BackpackEdit::AddEquip(EquipmentBase eb, bool show, int npcId) const {
  if (BackpackBase* backpack = BackpackOf(npcId)) AddEquipToSlot(std::move(eb), show, *backpack);
}

void BackpackEdit::AddEquipToSlot(EquipmentBase eb, bool show, BackpackBase& backpack) {
  // Built before the move below, after which eb may no longer hold its name.
  const std::string message = "获得装备：" + eb.ColorName();
  EquipSlot slot;
  slot.Equip = std::move(eb);
  backpack.EquipSlots.push_back(std::move(slot));
  EventInventoryDto dto;
  // Read back from the list because `slot` has been moved from.
  dto.equipSlot = backpack.EquipSlots.back();
  EventManager::DispachEvent(EventCode::EVENT_INVENTORY_EQUIP, &dto);
  if (show) MessageHelper::ShowInfo(message);
}

void BackpackEdit::RemoveEquip(const EquipmentBase& eb, bool show, int npcId) const {
  // eb may live in the slot being removed: take its name first.
  const std::string message = "失去装备：" + eb.ColorName();
  if (BackpackBase* backpack = BackpackOf(npcId)) {
    auto& slots = backpack->EquipSlots;
    // Compares addresses, not ids, so two pieces with the same id stay apart and a copy of a piece
    // matches nothing. Once the slot is erased, eb must not be read again if it lived there.
    auto it = std::find_if(slots.begin(), slots.end(),
                           [&eb](const EquipSlot& s) { return &s.Equip == &eb; });
    if (it != slots.end()) slots.erase(it);
  }
  // A removal sends no data, so handlers have to accept null for this event, unlike when a piece
  // is added.
  EventManager::DispachEvent(EventCode::EVENT_INVENTORY_EQUIP, nullptr);
  if (show) MessageHelper::ShowInfo(message);
}

// Removes the first piece with that id. Without such a person or piece it ends early, with no
// event and no message.
void BackpackEdit::RemoveEquip(int id, bool show, int npcId) const {
  BackpackBase* backpack = BackpackOf(npcId);
  if (backpack == nullptr) return;
  auto& slots = backpack->EquipSlots;
  auto it = std::find_if(slots.begin(), slots.end(),
                         [id](const EquipSlot& s) { return s.Equip.Id == id; });
  if (it == slots.end()) {
    engine::Log::Debug("RemoveEquip: no piece with id " + std::to_string(id));
    return;
  }
  // Taken before the erase, which destroys the piece the name comes from.
  const std::string message = "失去装备：" + it->Equip.ColorName();
  slots.erase(it);
  EventManager::DispachEvent(EventCode::EVENT_INVENTORY_EQUIP, nullptr);
  if (show) MessageHelper::ShowInfo(message);
}

}  // namespace tolvarin
