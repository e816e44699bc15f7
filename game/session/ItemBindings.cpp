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

std::optional<engine::LuaRef> TemplateRef(const EquipmentBase* tpl) {
  if (tpl == nullptr) return std::nullopt;
  auto index = int64_t(tpl - GameMgr::InData().Equips.data());
  return engine::LuaRef{"InData", {"Equips", index}};
}

std::optional<engine::LuaRef> PlayerEquipRef(const EquipmentBase* eb) {
  if (eb == nullptr) return std::nullopt;
  const auto& slots = GameMgr::Player().Backpack.EquipSlots;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (&slots[i].Equip != eb) continue;
    return engine::LuaRef{
        "RtData", {"Companion", int64_t(0), "Npc", "Backpack", "EquipSlots", int64_t(i), "Equip"}};
  }
  return std::nullopt;
}

}  // namespace

void RegisterItemBindings(engine::LuaState& lua) {
  lua.Table("InventoryMgr")
      .Function("AddItem",
                [](const std::string& name, bool show) { InventoryMgr::AddItem(name, show); })
      .Function("AddItem", [](const std::string& name, int num,
                              bool show) { InventoryMgr::AddItem(name, num, show); })
      .Function("AddItem", [](int id, int num, bool show) { InventoryMgr::AddItem(id, num, show); })
      .Function("GetItemNum",
                [](const std::string& name) { return InventoryMgr::GetItemNum(name); })
      .Function("GetItemNum", [](int id) { return InventoryMgr::GetItemNum(id); })
      .Function("ItemCheck", [](const std::string& name, int num,
                                bool show) { return InventoryMgr::ItemCheck(name, num, show); })
      .Function(
          "GetOriEquip",
          [](const std::string& name) { return TemplateRef(InventoryMgr::GetOriEquip(name)); })
      .Function("GetOriEquip", [](int id) { return TemplateRef(InventoryMgr::GetOriEquip(id)); })
      .Function("GetEquip", [](int id) { return PlayerEquipRef(InventoryMgr::GetEquip(id)); })
      .Function("GenerateEquip",
                [](const std::string& name, ObjectQuality quality, const std::string& maker) {
                  return InventoryMgr::GenerateEquip(name, quality, maker);
                })
      .Function("GenerateEquip",
                [](int id, ObjectQuality quality, const std::string& maker) {
                  return InventoryMgr::GenerateEquip(id, quality, maker);
                })
      .Function("AddEquip",
                [](const EquipmentBase& eb, bool show) { InventoryMgr::AddEquip(eb, show); })
      .Function("RemoveEquip",
                [](const EquipmentBase& eb, bool show) { InventoryMgr::RemoveEquip(eb, show); })
      .Function("RemoveEquip", [](int id, bool show) { InventoryMgr::RemoveEquip(id, show); })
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
