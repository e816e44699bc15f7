#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/ObjectQuality.h"
#include "game/base/Pairs.h"
#include "game/items/EquipmentBase.h"
#include "game/items/ItemBase.h"

namespace tolvarin {

struct BackpackBase;
struct NpcData;

// The static surface scripts and rules call for goods, on the running game's catalogue and
// people. Each operation forwards to the piece that does the work:
//   ItemCatalogue        catalogue lookups
//   BackpackEdit         counts, checks, adding and removing items and equipment
//   EquipWearing         who wears which piece
//   EquipmentMaker       making and rolling pieces, quality multipliers
//   EquipmentValue       scores and prices
//   EquipQualityDatabase quality draws
//   SupplyBox            supply boxes
//   ItemNames            display names and colours
// The backpack is the player's when npcId is empty (or -1 for equipment), else that of the
// running person of that name (or id).
class InventoryMgr {
 public:
  static constexpr int MaxNum = ItemBase::MaxNum;  // per slot

  static const ItemBase* GetItem(int id);
  static const ItemBase* GetItem(const std::string& name);
  static const EquipmentBase* GetOriEquip(int id);
  static const EquipmentBase* GetOriEquip(const std::string& name);
  // Catalogue names (or items) of that sub-type (or type), in catalogue order.
  static std::vector<std::string> GetItemsBySubType(ItemSubType type);
  static std::vector<const ItemBase*> GetItemsByType(ItemType type);
  // The first piece in the player's backpack with that instance id, or null.
  static EquipmentBase* GetEquip(int id);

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

  // A rolled copy of the template (the first by id or name), not yet in any backpack; nothing
  // when there is no such template.
  static std::optional<EquipmentBase> GenerateEquip(int id, ObjectQuality quality,
                                                    const std::string& maker);
  static std::optional<EquipmentBase> GenerateEquip(const std::string& name, ObjectQuality quality,
                                                    const std::string& maker);
  // Rolls eb in place with the next equipment id. Returns eb.
  static EquipmentBase& GenerateEquip(EquipmentBase& eb);
  static float EquipInNum(int id, const EquipmentBase& eb);
  static float EquipInNum(int id, const EquipmentBase& eb, float value);
  static float QualityRoll(ObjectQuality quality);
  static float QualityFactor(ObjectQuality quality);
  static float ScoreWeight(int attributeId);
  static float CalculateScore(const std::vector<IntToFloat>& nums);
  static float CalculatePrice(const EquipmentBase& e);

  // Appends a slot holding eb and raises EVENT_INVENTORY_EQUIP with it.
  static void AddEquip(EquipmentBase eb, bool show, int npcId = -1);
  // Removes the slot holding this very instance. The event (without payload) and the message
  // come even when no slot held it; EquipNpcId is left as it is.
  static void RemoveEquip(const EquipmentBase& eb, bool show, int npcId = -1);
  // Removes the first piece with that id; without one nothing happens (logged).
  static void RemoveEquip(int id, bool show, int npcId = -1);

  // Puts eb on npc (one piece per equipment type: the piece npc wore in that slot comes off
  // first); refused with an alert when npc's level is too low.
  static void ActionEquip(EquipmentBase& eb, const NpcData& npc);
  static void ActionUnEquip(EquipmentBase& eb);

  static std::string QualityName(ObjectQuality q);
  static std::string QualityColorName(ObjectQuality q);
  static std::string GetEquipTypeStr(EquipType type) { return EquipTypeName(type); }
  // "" for an id without a name.
  static std::string GetEquipAttributeName(int id);
  // One of the 18 suit pieces that the game generates at start-up.
  static bool IsEquipSuit(const std::string& name);
  static std::string GetUpgradeColor(int a);

  // Each quality from the highest down gets its own chance; a full pass without a hit starts
  // again (at most 100 passes, then NORMAL).
  static ObjectQuality RandomQuality();
  static ObjectQuality RandomQuality(const std::vector<float>& rates);

  // Supply boxes: type -1 is the starter kit; 0 to 2 give better pieces near the player's level.
  static void RandomEquip(int type);
  static void RandomWeapon(int type);
};

}  // namespace tolvarin
