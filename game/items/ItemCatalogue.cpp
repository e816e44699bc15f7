/*
 * Looks up items and equipment templates in vectors and indexes that the catalogue points to but
 * does not own. Items are tried in the index first and then by a linear scan, while equipment is
 * always scanned. Results are pointers into that content, so they last only while it stays in
 * place.
 */
#include "game/items/ItemCatalogue.h"

#include "game/items/EquipmentBase.h"
#include "game/items/ItemBase.h"

namespace tolvarin {

namespace {

// A null list counts as empty, which lets the lookups run before content is attached.
template <class T, class Pred>
const T* FirstOf(const std::vector<T>* list, Pred pred) {
  if (list == nullptr) return nullptr;
  for (const T& entry : *list) {
    if (pred(entry)) return &entry;
  }
  return nullptr;
}

}  // namespace

const ItemBase* ItemCatalogue::FindItem(int id) const {
  // Both a missing index and a miss in it lead to the scan, so Items alone is enough for a lookup.
  if (ItemIdDict != nullptr) {
    if (const ItemBase* item = ItemIdDict->Find(id)) return item;
  }
  return FirstOf(Items, [id](const ItemBase& item) { return item.Id == id; });
}

const ItemBase* ItemCatalogue::FindItem(const std::string& name) const {
  if (ItemNameDict != nullptr) {
    if (const ItemBase* item = ItemNameDict->Find(name)) return item;
  }
  return FirstOf(Items, [&name](const ItemBase& item) { return item.Name == name; });
}

const EquipmentBase* ItemCatalogue::FindEquip(int id) const {
  return FirstOf(Equips, [id](const EquipmentBase& e) { return e.Id == id; });
}

const EquipmentBase* ItemCatalogue::FindEquip(const std::string& name) const {
  return FirstOf(Equips, [&name](const EquipmentBase& e) { return e.Name == name; });
}

std::vector<std::string> ItemCatalogue::ItemNamesOf(ItemSubType type) const {
  std::vector<std::string> names;
  if (Items == nullptr) return names;
  for (const ItemBase& item : *Items) {
    if (item.SubType == type) names.push_back(item.Name);
  }
  return names;
}

std::vector<const ItemBase*> ItemCatalogue::ItemsOf(ItemType type) const {
  std::vector<const ItemBase*> items;
  if (Items == nullptr) return items;
  for (const ItemBase& item : *Items) {
    if (item.ItemType == type) items.push_back(&item);
  }
  return items;
}

}  // namespace tolvarin
