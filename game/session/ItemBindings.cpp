/*
 * Offers the inventory operations to Lua as the table "InventoryMgr". Most entries pass their
 * arguments straight to the C++ function of the same name. The helpers before them turn pointers
 * into something a script can hold: a path into the records for equipment, and names for the items
 * found by type. Several operations are registered twice under one Lua name, once by item name and
 * once by id, and LuaDefaults supplies trailing arguments that a script leaves out.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"
#include "game/characters/NpcData.h"
#include "game/items/InventoryMgr.h"
#include "game/session/GameMgr.h"
#include "game/session/ScriptBindings.h"

namespace tolvarin {
namespace {

// A template becomes a path from InData, not an address, so the reference does not depend on where
// the vector keeps its memory. A null pointer gives no reference.
std::optional<engine::LuaRef> TemplateRef(const EquipmentBase* tpl) {
  if (tpl == nullptr) return std::nullopt;
  // Subtracting the start of the vector gives a position counted from zero: a pointer to the third
  // template yields 2. The pointer must lead into this very vector; the subtraction has no meaning
  // for a copy of a template.
  auto index = int64_t(tpl - GameMgr::InData().Equips.data());
  return engine::LuaRef{"InData", {"Equips", index}};
}

// A piece of the player's by its instance id, so the reference follows the piece when slots
// before it go, and raises an error once the piece itself is gone.
std::optional<engine::LuaRef> PlayerEquipRef(const EquipmentBase* eb) {
  if (eb == nullptr) return std::nullopt;
  const auto& slots = GameMgr::Player().Backpack.EquipSlots;
  for (size_t i = 0; i < slots.size(); ++i) {
    // Compared by address and not by id, so a copy of a piece is not taken for the piece in the
    // slot.
    if (&slots[i].Equip != eb) continue;
    // Companion 0 is the player. A piece with Id 57 found in slot 3 gets a key made of "Equip.Id",
    // 57 and 3, so the key holds both its identity and the slot where it was found.
    return engine::LuaRef{"RtData",
                          {"Companion", int64_t(0), "Npc", "Backpack", "EquipSlots",
                           engine::LuaKey{"Equip.Id", int64_t{eb->Id}, i}, "Equip"}};
  }
  // A piece that is in none of the player's slots gives no reference, just as a null pointer does.
  return std::nullopt;
}

// Null entries are left out, so the result can be shorter than the input. A script can hand these
// names to the functions that take an item name.
std::vector<std::string> NamesOf(const std::vector<const ItemBase*>& items) {
  std::vector<std::string> names;
  for (const ItemBase* item : items)
    if (item != nullptr) names.push_back(item->Name);
  return names;
}

}  // namespace

void RegisterItemBindings(engine::LuaState& lua) {
  lua.Table("InventoryMgr")
      // AddItem(name, show[, npcId]), AddItem(name, num, show[, npcId]), AddItem(id, show[,
      // npcId]), AddItem(id, num, show[, npcId]).
      .Function(
          "AddItem",
          [](const std::string& name, bool show, const std::string& npcId) {
            // The boolean in second place sets this form apart from the next one, which has a
            // number there.
            InventoryMgr::AddItem(name, show, npcId);
          },
          engine::LuaDefaults(std::string()))
      .Function(
          "AddItem",
          [](const std::string& name, int num, bool show, const std::string& npcId) {
            // The two defaults belong to the last two parameters, so AddItem(name, 3) arrives with
            // num 3 and show true.
            InventoryMgr::AddItem(name, num, show, npcId);
          },
          engine::LuaDefaults(true, std::string()))
      .Function(
          "AddItem",
          [](int id, bool show, const std::string& npcId) {
            InventoryMgr::AddItem(id, show, npcId);
          },
          engine::LuaDefaults(std::string()))
      .Function(
          "AddItem",
          [](int id, int num, bool show, const std::string& npcId) {
            InventoryMgr::AddItem(id, num, show, npcId);
          },
          engine::LuaDefaults(true, std::string()))
      .Function("GetItemNum",
                [](const std::string& name) { return InventoryMgr::GetItemNum(name); })
      .Function("GetItemNum", [](int id) { return InventoryMgr::GetItemNum(id); })
      .Function(
          "ItemCheck",
          [](const std::string& name, int num, bool show) {
            // With both defaults, ItemCheck(name) asks for one item with show set to true.
            return InventoryMgr::ItemCheck(name, num, show);
          },
          engine::LuaDefaults(1, true))
      .Function(
          "ItemCheck",
          [](int id, int num, bool show) { return InventoryMgr::ItemCheck(id, num, show); },
          engine::LuaDefaults(1, true))
      .Function(
          "GetOriEquip",
          [](const std::string& name) { return TemplateRef(InventoryMgr::GetOriEquip(name)); })
      .Function("GetOriEquip", [](int id) { return TemplateRef(InventoryMgr::GetOriEquip(id)); })
      .Function("GetEquip", [](int id) { return PlayerEquipRef(InventoryMgr::GetEquip(id)); })
      .Function("GenerateEquip",
                [](const std::string& name, ObjectQuality quality, const std::string& maker) {
                  // Unlike the result of GetEquip, this one is passed back as it comes, without
                  // being turned into a path into the records.
                  return InventoryMgr::GenerateEquip(name, quality, maker);
                })
      .Function("GenerateEquip",
                [](int id, ObjectQuality quality, const std::string& maker) {
                  return InventoryMgr::GenerateEquip(id, quality, maker);
                })
      .Function(
          "AddEquip",
          [](const EquipmentBase& eb, bool show, int npcId) {
            // Here npcId is a number and defaults to -1, while AddItem takes it as a string; the
            // two are not interchangeable in a script.
            InventoryMgr::AddEquip(eb, show, npcId);
          },
          engine::LuaDefaults(true, -1))
      .Function(
          "RemoveEquip",
          [](const EquipmentBase& eb, bool show, int npcId) {
            InventoryMgr::RemoveEquip(eb, show, npcId);
          },
          engine::LuaDefaults(true, -1))
      .Function(
          "RemoveEquip",
          [](int id, bool show, int npcId) { InventoryMgr::RemoveEquip(id, show, npcId); },
          engine::LuaDefaults(true, -1))
      .Function("GetItemsByType",
                [](ItemType type) { return NamesOf(InventoryMgr::GetItemsByType(type)); })
      .Function("AddItemToSlot",
                [](const std::string& name, int num, bool show) {
                  // The C++ function needs the item itself, so the name is looked up first. An
                  // unknown name returns false and leaves the backpack alone.
                  const ItemBase* item = InventoryMgr::GetItem(name);
                  if (item == nullptr) return false;
                  // The target is the player's backpack; a script cannot name another one through
                  // this entry.
                  InventoryMgr::AddItemToSlot(*item, num, show, GameMgr::Player().Backpack);
                  // True says that the name was known and the call was made, not how many pieces
                  // found room.
                  return true;
                })
      .Function("EquipInNum",
                [](int id, const EquipmentBase& eb) { return InventoryMgr::EquipInNum(id, eb); })
      .Function("EquipInNum", [](int id, const EquipmentBase& eb,
                                 float value) { return InventoryMgr::EquipInNum(id, eb, value); })
      .Function(
          "CalculateScore",
          [](const std::vector<IntToFloat>& nums) { return InventoryMgr::CalculateScore(nums); })
      .Function("CalculatePrice",
                [](const EquipmentBase& e) { return InventoryMgr::CalculatePrice(e); })
      .Function("ActionEquip",
                [](EquipmentBase& eb, const NpcData& npc) { InventoryMgr::ActionEquip(eb, npc); })
      .Function("ActionUnEquip", [](EquipmentBase& eb) { InventoryMgr::ActionUnEquip(eb); })
      .Function("IsEquipSuit",
                [](const std::string& name) { return InventoryMgr::IsEquipSuit(name); })
      .Function("GetItemsBySubType",
                [](ItemSubType type) { return InventoryMgr::GetItemsBySubType(type); })
      .Function("QualityName", [](ObjectQuality q) { return InventoryMgr::QualityName(q); })
      .Function("QualityColorName",
                [](ObjectQuality q) { return InventoryMgr::QualityColorName(q); })
      .Function("GetEquipTypeStr",
                [](EquipType type) { return InventoryMgr::GetEquipTypeStr(type); })
      .Function("GetEquipAttributeName",
                [](int id) { return InventoryMgr::GetEquipAttributeName(id); })
      .Function("GetUpgradeColor", [](int a) { return InventoryMgr::GetUpgradeColor(a); })
      .Function("RandomQuality", []() { return InventoryMgr::RandomQuality(); })
      .Function("RandomQuality",
                [](const std::vector<float>& rates) { return InventoryMgr::RandomQuality(rates); })
      .Function("RandomEquip", [](int type) { InventoryMgr::RandomEquip(type); })
      .Function("RandomWeapon", [](int type) { InventoryMgr::RandomWeapon(type); });
}

}  // namespace tolvarin
