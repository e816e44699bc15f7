/*
 * Searches, counts and weighs the contents of a backpack by walking its slot lists from the front,
 * without changing them. An item slot is matched to the catalogue by id for its name and weight,
 * while a piece of equipment carries its own.
 */
#include "game/items/BackpackBase.h"

#include "engine/json/Reflect.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemCatalogue.h"

namespace tolvarin {

float BackpackBase::GetCurrentLoad(const ItemCatalogue& catalogue) const {
  float load = 0;
  for (const EquipSlot& slot : EquipSlots)
    load += slot.Equip.Weight;
  for (const ItemSlot& slot : ItemSlots) {
    if (const ItemBase* item = catalogue.FindItem(slot.Id)) load += item->Weight;
  }
  return load;
}

// Reuses the const search; the cast is allowed because this object is not const. The pointer leads
// into the list and lasts until the list is changed.
EquipSlot* BackpackBase::GetEquipSlot(int id) {
  return const_cast<EquipSlot*>(static_cast<const BackpackBase*>(this)->GetEquipSlot(id));
}

const EquipSlot* BackpackBase::GetEquipSlot(int id) const {
  for (const EquipSlot& slot : EquipSlots) {
    if (slot.Equip.Id == id) return &slot;
  }
  return nullptr;
}

ItemSlot* BackpackBase::GetItemSlot(int id) {
  return const_cast<ItemSlot*>(static_cast<const BackpackBase*>(this)->GetItemSlot(id));
}

const ItemSlot* BackpackBase::GetItemSlot(int id) const {
  for (const ItemSlot& slot : ItemSlots) {
    if (slot.Id == id) return &slot;
  }
  return nullptr;
}

int BackpackBase::GetItemNum(int id) const {
  const ItemSlot* slot = GetItemSlot(id);
  return slot != nullptr ? slot->Num : 0;
}

int BackpackBase::GetItemNum(const std::string& name, const ItemCatalogue& catalogue) const {
  for (const ItemSlot& slot : ItemSlots) {
    const ItemBase* item = catalogue.FindItem(slot.Id);
    if (item != nullptr && item->Name == name) return slot.Num;
  }
  return 0;
}

// Ties each record name to its member; a new member needs its own line to be part of the record.
void BackpackBase::Describe(engine::RecordBuilder<BackpackBase>& r) {
  r.Field("Loads", &BackpackBase::Loads);
  r.List("EquipSlots", &BackpackBase::EquipSlots);
  r.List("ItemSlots", &BackpackBase::ItemSlots);
}

}  // namespace tolvarin
