/*
 * Exposes MissionManager and the use of backpack items to Lua. Most mission functions forward
 * directly; where a script may leave out an argument, a second overload of the same name fills it
 * in, with true for the show flag of AcceptMission and -1 for the step of UpdateMission. Lookups
 * that can find nothing return an empty optional or -1, and found records are returned by value.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"
#include "game/base/Pairs.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/session/ItemUse.h"
#include "game/session/ScriptBindings.h"
#include "game/world/MissionManager.h"
#include "game/world/MissionSave.h"

namespace tolvarin {

void RegisterMissionBindings(engine::LuaState& lua) {
  lua.Table("MissionManager")
      .Function("AcceptMission",
                [](const std::string& name) { return MissionManager::AcceptMission(name, true); })
      .Function("AcceptMission",
                [](const std::string& name, bool show) {
                  return MissionManager::AcceptMission(name, show);
                })
      .Function("UpdateMission",
                [](const std::string& name) { MissionManager::UpdateMission(name, -1); })
      .Function("UpdateMission", [](const std::string& name,
                                    int step) { MissionManager::UpdateMission(name, step); })
      .Function("CompleteMission",
                [](const std::string& name) { MissionManager::CompleteMission(name); })
      .Function("FailMission",
                [](const std::string& name, bool show) { MissionManager::FailMission(name, show); })
      .Function("SetTrigger", [](const std::string& miss, const std::string& key,
                                 int value) { MissionManager::SetTrigger(miss, key, value); })
      .Function("CheckTrigger",
                [](const std::string& miss, const std::string& key) {
                  return MissionManager::CheckTrigger(miss, key);
                })
      .Function("GetTriggerKey",
                [](const std::string& miss, int index) {
                  return MissionManager::GetTriggerKey(miss, index);
                })
      .Function("GetAllTriggers",
                [](const std::string& miss) -> std::optional<std::vector<StringToInt>> {
                  // A null list becomes an empty optional, while a list without entries stays an
                  // empty vector, so the two cases remain distinct. The result is a copy;
                  // SetTrigger is the way to change the stored triggers.
                  const auto* triggers = MissionManager::GetAllTriggers(miss);
                  if (triggers == nullptr) return std::nullopt;
                  return *triggers;
                })
      .Function("IsCompleted",
                [](const std::string& name) { return MissionManager::IsCompleted(name); })
      .Function("GetMissonSave",
                [](const std::string& name) -> std::optional<MissionSave> {
                  const MissionSave* save = MissionManager::GetMissonSave(name);
                  if (save == nullptr) return std::nullopt;
                  return *save;
                })
      .Function("GetStep", [](const std::string& name) {
        const MissionSave* save = MissionManager::GetMissonSave(name);
        // -1 stands for a mission without a save record, so a script can ask for the step without
        // first testing GetMissonSave.
        return save == nullptr ? -1 : save->Step;
      });
  // What the backpack screen does with its use button: "Used", "Kept", "Choosing" or
  // "CannotUse".
  lua.Table("ItemUse").Function("UseItem", [](const std::string& name) -> std::string {
    // The item is found by name alone. UseItem expects the backpack to hold it, and that is left
    // to the calling script.
    const ItemBase* item = InventoryMgr::GetItem(name);
    if (item == nullptr) return "CannotUse";
    // UseItem takes its item by reference and may use a unit up while it runs. The local copy
    // keeps the fields valid and unchanged until it returns.
    const ItemBase copy = *item;
    switch (ItemUse::UseItem(copy)) {
      case ItemUse::Outcome::Used:
        return "Used";
      case ItemUse::Outcome::Kept:
        return "Kept";
      case ItemUse::Outcome::Choosing:
        return "Choosing";
      case ItemUse::Outcome::CannotUse:
        break;
    }
    // Reached through the break of CannotUse, and also gives the function a result after a switch
    // that has no default.
    return "CannotUse";
  });
}

}  // namespace tolvarin
