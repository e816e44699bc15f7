/*
 * Binds people, companions and titles for Lua scripts. Lookups in NpcMgr, CompanionMgr and
 * ScenePeople yield pointers into the lists of RtData or InData, and the helpers turn these into
 * LuaRef paths made of a root, a list and a key, so a script holds no raw address. RtData paths
 * lead to the running game's records and InData paths to the templates. A failed single lookup
 * becomes an empty optional.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"
#include "game/characters/CompanionMgr.h"
#include "game/characters/NpcData.h"
#include "game/characters/NpcMgr.h"
#include "game/characters/TitleData.h"
#include "game/items/EquipmentBase.h"
#include "game/session/GameMgr.h"
#include "game/session/ScriptBindings.h"
#include "game/world/ScenePeople.h"

namespace tolvarin {
namespace {

// People and companions are reached by name, so a reference follows its person when the list
// changes and raises an error once the person is gone.
std::optional<engine::LuaRef> RuntimeNpcRef(const NpcData* npc) {
  // Must come before the subtraction below, which has no meaning for a null pointer.
  if (!npc) return std::nullopt;
  // Subtracting the start of the list gives the position: a pointer to the third person yields 2.
  // This holds only for a pointer into RtData().Npcs; a person stored elsewhere, such as a copy or
  // a template, must not be passed.
  auto index = std::size_t(npc - GameMgr::RtData().Npcs.data());
  // The key carries the name as well as the position, because the position alone would point at
  // someone else after an earlier entry is removed.
  return engine::LuaRef{"RtData", {"Npcs", engine::LuaKey{"Name", npc->Name, index}}};
}

std::optional<engine::LuaRef> CompanionRef(const CompanionData* companion) {
  if (!companion) return std::nullopt;
  // The pointer must come from the running game's companion list, not from the templates, which
  // have their own helper.
  auto index = std::size_t(companion - GameMgr::RtData().Companion.data());
  // A companion's name sits in its nested Npc record, hence the dotted field. The list is
  // "Companion" here but "Companions" under InData, and each path must match its own root.
  return engine::LuaRef{"RtData",
                        {"Companion", engine::LuaKey{"Npc.Name", companion->Npc.Name, index}}};
}

std::optional<engine::LuaRef> TemplateNpcRef(const NpcData* npc) {
  if (!npc) return std::nullopt;
  // Same arithmetic against the template list, so only pointers from InData().Npcs are valid.
  auto index = std::size_t(npc - GameMgr::InData().Npcs.data());
  return engine::LuaRef{"InData", {"Npcs", engine::LuaKey{"Name", npc->Name, index}}};
}

std::optional<engine::LuaRef> TemplateCompanionRef(const CompanionData* companion) {
  if (!companion) return std::nullopt;
  // Measured from InData().Companions; a running companion's pointer would give a meaningless
  // index.
  auto index = std::size_t(companion - GameMgr::InData().Companions.data());
  return engine::LuaRef{"InData",
                        {"Companions", engine::LuaKey{"Npc.Name", companion->Npc.Name, index}}};
}

std::optional<engine::LuaRef> TitleRef(const TitleData* title) {
  if (!title) return std::nullopt;
  auto index = std::size_t(title - GameMgr::InData().Titles.data());
  // Titles are keyed by their number, not their name, and the Id is widened to the 64-bit integer
  // the key is given.
  return engine::LuaRef{"InData", {"Titles", engine::LuaKey{"Id", int64_t{title->Id}, index}}};
}

std::vector<engine::LuaRef> RuntimeNpcRefs(const std::vector<NpcData*>& people) {
  std::vector<engine::LuaRef> refs;
  // Each result is dereferenced untested, so the list must hold no null, and each pointer must
  // lead into RtData().Npcs. The order of the people is kept.
  for (const NpcData* npc : people)
    refs.push_back(*RuntimeNpcRef(npc));
  return refs;
}

}  // namespace

void RegisterCharacterBindings(engine::LuaState& lua) {
  // Several names are registered more than once with different parameters, for example a lookup by
  // name and one by id. GetRtNpc leads to the running game's person and GetNpc to the template.
  // AddTitle without a person gives the title to GameMgr::Player().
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
      .Function("GetNpc",
                [](const std::string& name) { return TemplateNpcRef(NpcMgr::GetNpc(name)); })
      .Function("GetNpc", [](int id) { return TemplateNpcRef(NpcMgr::GetNpc(id)); })
      .Function("RandomNpc", [](const std::string& name,
                                float factor) { return NpcMgr::RandomNpc(name, factor); })
      .Function("RandomNpc", [](int id, float factor) { return NpcMgr::RandomNpc(id, factor); })
      .Function("RandomNpc",
                [](const std::string& name, int level, ObjectQuality quality, float factor) {
                  // The RandomNpc forms pass on the manager's result directly and build no
                  // reference, unlike the lookups above.
                  return NpcMgr::RandomNpc(name, level, quality, factor);
                })
      .Function("GetEnemy", [](bool nearLevel) { return NpcMgr::GetEnemy(nearLevel); })
      .Function("GetTitle", [](int id) { return TitleRef(NpcMgr::GetTitle(id)); })
      .Function("GetTitle",
                [](const std::string& name) { return TitleRef(NpcMgr::GetTitle(name)); })
      .Function("AddTitle",
                [](const std::string& name, NpcData& person) { NpcMgr::AddTitle(name, person); })
      .Function("AddTitle",
                [](const std::string& name) { NpcMgr::AddTitle(name, GameMgr::Player()); })
      .Function("GetSexName", [](SexType sex) { return NpcMgr::GetSexName(sex); })
      .Function("GetNpcEquipments",
                [](const NpcData& npc, bool check) { return NpcMgr::GetNpcEquipments(npc, check); })
      .Function("CalEquip",
                [](NpcData& npc, const EquipmentBase& equip) { NpcMgr::CalEquip(npc, equip); })
      .Function("CalGF", [](NpcData& npc) { NpcMgr::CalGF(npc); })
      .Function("CalNum", [](NpcData& npc, int id, float value) { NpcMgr::CalNum(npc, id, value); })
      .Function("GetProId", [](const std::string& name) { return NpcMgr::GetProId(name); })
      .Function("GetNpcTotal",
                [](const NpcData& npc, bool full) { return NpcMgr::GetNpcTotal(npc, full); });

  // AddCompanion and GetCompanion refer to the running game's list, so their results must lie in
  // RtData().Companion for the index to be right.
  lua.Table("CompanionMgr")
      .Function("AddCompanion",
                [](const std::string& name, bool equip, bool isPlayer) {
                  return CompanionRef(CompanionMgr::AddCompanion(name, equip, isPlayer));
                })
      .Function(
          "GetCompanion",
          [](const std::string& name) { return CompanionRef(CompanionMgr::GetCompanion(name)); })
      .Function("GetCompanion", [](int id) { return CompanionRef(CompanionMgr::GetCompanion(id)); })
      .Function(
          "CompanionEquip",
          [](const std::string& name, bool isEquip, bool isPlayer) {
            // The default after this lambda stands for the last parameter, so a script may leave
            // out isPlayer and get false.
            CompanionMgr::CompanionEquip(name, isEquip, isPlayer);
          },
          engine::LuaDefaults(false))
      .Function("GetEquipedCompanion",
                [] {
                  std::vector<engine::LuaRef> refs;
                  // The pointers are dereferenced untested, so the manager's list must contain no
                  // null. A script gets one reference per companion, in the same order.
                  for (const CompanionData* c : CompanionMgr::GetEquipedCompanion())
                    refs.push_back(*CompanionRef(c));
                  return refs;
                })
      .Function(
          "GetOriginData",
          [](const std::string& name, bool isPlayer) {
            // The origin data is a template, so the path starts at InData. CompanionRef would
            // measure the pointer against the wrong list.
            return TemplateCompanionRef(CompanionMgr::GetOriginData(name, isPlayer));
          },
          engine::LuaDefaults(false));
}

}  // namespace tolvarin
