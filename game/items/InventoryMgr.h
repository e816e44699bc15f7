#pragma once

#include <string>

namespace tolvarin {

struct ItemBase;
struct EquipmentBase;
struct BackpackBase;

// Looks up catalogue items and equipment templates, and counts, adds and removes what a
// backpack holds. Stateless: every operation is static and works on the running game. Every
// change raises EVENT_INVENTORY_ITEM (or _EQUIP) so open windows refresh.
//
// The backpack is the player's when npcId is empty, else that of the running person of that
// name; a name or item that is not found is skipped with a developer-log line.
class InventoryMgr {
 public:
  static constexpr int MaxNum = 9999;  // per slot

  static const ItemBase* GetItem(int id);
  static const ItemBase* GetItem(const std::string& name);
  static const EquipmentBase* GetOriEquip(int id);
  static const EquipmentBase* GetOriEquip(const std::string& name);

  // The count in the player's first slot of that item; 0 when none.
  static int GetItemNum(int id);
  static int GetItemNum(const std::string& name);
  // Whether the player holds at least num; the id form alerts, the name form shows a line.
  static bool ItemCheck(int id, int num, bool show);
  static bool ItemCheck(const std::string& name, int num, bool show);

  // Adds one (or num; a negative num removes).
  static void AddItem(const std::string& name, bool show, const std::string& npcId = "");
  static void AddItem(const std::string& name, bool show, const char* npcId) {
    AddItem(name, show, std::string(npcId));
  }
  static void AddItem(const std::string& name, int num, bool show, const std::string& npcId = "");
  static void AddItem(int id, bool show, const std::string& npcId = "");
  static void AddItem(int id, bool show, const char* npcId) {
    AddItem(id, show, std::string(npcId));
  }
  static void AddItem(int id, int num, bool show, const std::string& npcId = "");

  // Merges into the first slot of the item, at most MaxNum per slot (the excess is lost
  // silently); a slot that drops below 1 is removed.
  static void AddItemToSlot(const ItemBase& item, int num, bool show, BackpackBase& backpack);

 private:
  static BackpackBase* BackpackOf(const std::string& npcId);
};

}  // namespace tolvarin
