#pragma once

#include <string>

#include "game/characters/PeopleState.h"
#include "game/items/EquipmentBase.h"

namespace tolvarin {

class ItemCatalogue;
struct BackpackBase;
struct ItemBase;

// Counts, adds and removes what the backpacks of the running game hold. Every change raises
// EVENT_INVENTORY_ITEM (or _EQUIP) so open windows refresh, and with `show` tells the player.
//
// The backpack is the player's when npcId is empty (or -1 for equipment), else that of the
// running person of that name (or id); a name, id or item that is not found is skipped with a
// developer-log line. Counts and checks read the player's backpack.
class BackpackEdit {
 public:
  BackpackEdit(const ItemCatalogue& catalogue, PeopleState& people)
      : catalogue_(catalogue), people_(people) {}

  // Null (logged) when nobody of that name or id is running.
  BackpackBase* BackpackOf(const std::string& npcId) const;
  BackpackBase* BackpackOf(int npcId) const;

  // The first piece in the player's backpack with that instance id, or null.
  EquipmentBase* PlayerEquip(int id) const;
  // The count in the player's first slot of that item; 0 when none.
  int ItemNum(int id) const;
  int ItemNum(const std::string& name) const;
  // Whether the player holds at least num; the id form alerts, the name form shows a line.
  bool ItemCheck(int id, int num, bool show) const;
  bool ItemCheck(const std::string& name, int num, bool show) const;

  // Adds num of the item (a negative num removes).
  void AddItem(const std::string& name, int num, bool show, const std::string& npcId) const;
  void AddItem(int id, int num, bool show, const std::string& npcId) const;
  // Merges into the first slot of the item, at most ItemBase::MaxNum per slot (the excess is
  // lost silently); a slot that drops below 1 is removed.
  static void AddItemToSlot(const ItemBase& item, int num, bool show, BackpackBase& backpack);

  // Appends a slot holding eb and raises EVENT_INVENTORY_EQUIP with it.
  void AddEquip(EquipmentBase eb, bool show, int npcId) const;
  static void AddEquipToSlot(EquipmentBase eb, bool show, BackpackBase& backpack);
  // Removes the slot holding this very instance. The event (without payload) and the message
  // come even when no slot held it; EquipNpcId is left as it is.
  void RemoveEquip(const EquipmentBase& eb, bool show, int npcId) const;
  // Removes the first piece with that id; without one nothing happens (logged).
  void RemoveEquip(int id, bool show, int npcId) const;

 private:
  BackpackBase& PlayerBackpack() const;

  const ItemCatalogue& catalogue_;
  PeopleState& people_;
};

}  // namespace tolvarin
