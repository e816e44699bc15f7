/*
 * Fills the script table SkillManager with small lambdas that forward to the C++ SkillManager.
 * Lookups by id or name do not hand over the record itself: SkillRef and GFRef turn the pointer
 * into a path into InData, or into an empty optional when nothing was found. Calls that change a
 * learner come in pairs, with and without an NpcData argument; for AddGF the short form fills in
 * the player here, while the others leave that choice to SkillManager.
 */
#include <cstdint>
#include <optional>
#include <string>

#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"
#include "game/characters/NpcData.h"
#include "game/session/GameMgr.h"
#include "game/session/ScriptBindings.h"
#include "game/skills/GFSimple.h"
#include "game/skills/GongFaData.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillManager.h"

namespace tolvarin {
namespace {

// Content records cross as references into InData, so a script never holds a dangling copy.
std::optional<engine::LuaRef> SkillRef(const SkillData* skill) {
  if (!skill) return std::nullopt;
  // Pointer subtraction gives the zero-based position, so a pointer to the third skill gives 2. It
  // is only defined for an element of this very vector; a pointer to a copied record must not be
  // passed in.
  auto index = int64_t(skill - GameMgr::InData().Skills.data());
  return engine::LuaRef{"InData", {"Skills", index}};
}

std::optional<engine::LuaRef> GFRef(const GongFaData* gf) {
  // An unknown id or name ends here, before the subtraction, which would be meaningless on a null
  // pointer.
  if (!gf) return std::nullopt;
  auto index = int64_t(gf - GameMgr::InData().GongFas.data());
  return engine::LuaRef{"InData", {"GongFas", index}};
}

}  // namespace

void RegisterSkillBindings(engine::LuaState& lua) {
  lua.Table("SkillManager")
      .Function("GetYinYangStr", [](int type) { return SkillManager::GetYinYangStr(type); })
      .Function("GetSkillById", [](int id) { return SkillRef(SkillManager::GetSkillById(id)); })
      .Function(
          "GetSkillByName",
          [](const std::string& name) { return SkillRef(SkillManager::GetSkillByName(name)); })
      .Function("GetGFById", [](int id) { return GFRef(SkillManager::GetGFById(id)); })
      .Function("GetGFByName",
                [](const std::string& name) { return GFRef(SkillManager::GetGFByName(name)); })
      .Function("GetSkillLevel",
                [](int id, NpcData& n) { return SkillManager::GetSkillLevel(id, n); })
      .Function("AddSkill", [](const std::string& name, bool equip,
                               bool showInfo) { SkillManager::AddSkill(name, equip, showInfo); })
      .Function("AddSkill",
                [](const std::string& name, bool equip, bool showInfo, NpcData& npc) {
                  // A plain statement without return: the script gets no result, unlike UpgradeGF
                  // below, which passes its result on.
                  SkillManager::AddSkill(name, equip, showInfo, npc);
                })
      .Function("AddGF",
                [](const std::string& name, bool showInfo) {
                  // The player is looked up on each call, not at registration, so the binding
                  // holds no reference that a change of player could leave behind.
                  SkillManager::AddGF(name, showInfo, GameMgr::Player());
                })
      .Function("AddGF", [](const std::string& name, bool showInfo,
                            NpcData& npc) { SkillManager::AddGF(name, showInfo, npc); })
      .Function("AddGF",
                [](int id, bool showInfo) { SkillManager::AddGF(id, showInfo, GameMgr::Player()); })
      .Function("AddGF",
                [](int id, bool showInfo, NpcData& npc) { SkillManager::AddGF(id, showInfo, npc); })
      .Function("EquipSkill",
                [](int id, NpcData& n, bool equiped) { SkillManager::EquipSkill(id, n, equiped); })
      .Function("UpgradeSkill",
                [](int id, int level, NpcData& npc) { SkillManager::UpgradeSkill(id, level, npc); })
      .Function("UpgradeGF",
                [](GFSimple& gf, NpcData& npc) { return SkillManager::UpgradeGF(gf, npc); })
      .Function("RemoveSkill", [](int id) { SkillManager::RemoveSkill(id); })
      .Function("RemoveSkill", [](int id, NpcData& npc) { SkillManager::RemoveSkill(id, npc); })
      .Function("RemoveGF", [](int id) { SkillManager::RemoveGF(id); })
      .Function("RemoveGF", [](int id, NpcData& npc) { SkillManager::RemoveGF(id, npc); });
}

}  // namespace tolvarin
