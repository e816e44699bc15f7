#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/items/EquipSlot.h"
#include "game/items/ItemSlot.h"

namespace tolvarin {

class ItemCatalogue;

// A person's items (id and count) and pieces of equipment, in order of acquisition.
struct BackpackBase {
  float Loads = 0;  // carrying capacity; limits nothing
  std::vector<EquipSlot> EquipSlots;
  std::vector<ItemSlot> ItemSlots;

  // Every piece's weight plus one unit's weight per item stack, whatever its count; an item the
  // catalogue does not know weighs nothing.
  float GetCurrentLoad(const ItemCatalogue& catalogue) const;
  // The first slot with that piece or item id, or null.
  EquipSlot* GetEquipSlot(int id);
  const EquipSlot* GetEquipSlot(int id) const;
  ItemSlot* GetItemSlot(int id);
  const ItemSlot* GetItemSlot(int id) const;
  // The count of the first slot of that item (by id, or by its name in the catalogue); 0 when
  // none.
  int GetItemNum(int id) const;
  int GetItemNum(const std::string& name, const ItemCatalogue& catalogue) const;

  static void Describe(engine::RecordBuilder<BackpackBase>& r);
};

}  // namespace tolvarin
