#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"
#include "game/characters/CompanionMgr.h"
#include "game/characters/NpcData.h"
#include "game/characters/NpcMgr.h"
#include "game/session/GameMgr.h"
#include "game/session/ScriptBindings.h"
#include "game/world/ScenePeople.h"

namespace tolvarin {
namespace {

std::optional<engine::LuaRef> RuntimeNpcRef(const NpcData* npc) {
  if (!npc) return std::nullopt;
  auto index = int64_t(npc - GameMgr::RtData().Npcs.data());
  return engine::LuaRef{"RtData", {"Npcs", index}};
}

std::optional<engine::LuaRef> CompanionRef(const CompanionData* companion) {
  if (!companion) return std::nullopt;
  auto index = int64_t(companion - GameMgr::RtData().Companion.data());
  return engine::LuaRef{"RtData", {"Companion", index}};
}

std::vector<engine::LuaRef> RuntimeNpcRefs(const std::vector<NpcData*>& people) {
  std::vector<engine::LuaRef> refs;
  for (const NpcData* npc : people)
    refs.push_back(*RuntimeNpcRef(npc));
  return refs;
}

}  // namespace

void RegisterCharacterBindings(engine::LuaState& lua) {
  lua.Table("NpcMgr")
      .Function("GetRtNpc",
                [](const std::string& name) { return RuntimeNpcRef(NpcMgr::GetRtNpc(name)); })
      .Function("GetRtNpc", [](int id) { return RuntimeNpcRef(NpcMgr::GetRtNpc(id)); })
      // The scene people live with the scenes; scripts keep finding them here.
      .Function("GetAllSceneNpc", [] { return RuntimeNpcRefs(ScenePeople::GetAllSceneNpc()); })
      .Function("GetAllSceneNpc",
                [](const std::vector<std::string>& notContains) {
                  return RuntimeNpcRefs(ScenePeople::GetAllSceneNpc(notContains));
                })
      .Function("GetFeelingName", [](float feeling) { return NpcMgr::GetFeelingName(feeling); })
      .Function("GetNpcTotal",
                [](const NpcData& npc, bool full) { return NpcMgr::GetNpcTotal(npc, full); });

  lua.Table("CompanionMgr")
      .Function("AddCompanion",
                [](const std::string& name, bool equip, bool isPlayer) {
                  return CompanionRef(CompanionMgr::AddCompanion(name, equip, isPlayer));
                })
      .Function("GetCompanion", [](const std::string& name) {
        return CompanionRef(CompanionMgr::GetCompanion(name));
      });
}

}  // namespace tolvarin
