/*
 * Looks up, recruits and equips companions in the running game's party vector. Recruiting
 * deep-copies a template, and switching the battle flag on goes through one helper that counts
 * first, so recruits and later switches obey the same limit. Lookups hand out addresses inside the
 * vector; since recruiting appends to it and may move its elements, pointers fetched earlier must
 * be fetched again.
 */
#include "game/characters/CompanionMgr.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/json/Reflect.h"
#include "game/base/MessageHelper.h"
#include "game/characters/CompanionData.h"
#include "game/characters/PeopleState.h"

namespace tolvarin {

namespace {

std::vector<CompanionData>& Party() {
  return *PeopleState::Current().Party;
}

int CountEquiped() {
  const auto& party = Party();
  return static_cast<int>(std::count_if(party.begin(), party.end(),
                                        [](const CompanionData& c) { return c.IsEquiped; }));
}

void SetEquiped(CompanionData& companion, bool isEquip) {
  if (!isEquip) {
    companion.IsEquiped = false;
    return;
  }
  // The count includes this companion if it is already flagged, so switching on one of five
  // flagged members returns here with its flag still true.
  if (CountEquiped() >= CompanionMgr::MaxEquiped) return;  // a sixth is silently refused
  companion.IsEquiped = true;
}

}  // namespace

const CompanionData* CompanionMgr::GetOriginData(const std::string& name, bool isPlayer) {
  const auto& templates = *PeopleState::Current().CompanionTemplates;
  if (isPlayer) return templates.empty() ? nullptr : &templates.front();
  for (const CompanionData& c : templates) {
    if (c.Npc.Name == name) return &c;
  }
  return nullptr;
}

const std::vector<GrowData>* CompanionMgr::GetGrowth(const NpcData& npc) {
  const PeopleState* people = PeopleState::TryCurrent();
  if (people == nullptr || people->Party == nullptr || people->CompanionTemplates == nullptr) {
    return nullptr;
  }
  const auto& party = *people->Party;
  // The player is recognised by address, not by name: a copy of the player's record is looked up
  // by name like anyone else.
  const bool isPlayer = !party.empty() && &party.front().Npc == &npc;
  const CompanionData* origin = GetOriginData(npc.Name, isPlayer);
  return origin != nullptr ? &origin->Grow : nullptr;
}

CompanionData* CompanionMgr::GetCompanion(int id) {
  for (CompanionData& c : Party()) {
    if (c.Npc.Id == id) return &c;
  }
  return nullptr;
}

CompanionData* CompanionMgr::GetCompanion(const std::string& name) {
  for (CompanionData& c : Party()) {
    if (c.Npc.Name == name) return &c;
  }
  return nullptr;
}

std::vector<CompanionData*> CompanionMgr::GetEquipedCompanion() {
  std::vector<CompanionData*> result;
  for (CompanionData& c : Party()) {
    if (c.IsEquiped) result.push_back(&c);
  }
  return result;
}

void CompanionMgr::CompanionEquip(const std::string& name, bool isEquip, bool isPlayer) {
  auto& party = Party();
  CompanionData* target =
      isPlayer ? (party.empty() ? nullptr : &party.front()) : GetCompanion(name);
  if (target == nullptr) {
    engine::Log::Debug("CompanionEquip: no companion named " + name);
    return;
  }
  SetEquiped(*target, isEquip);
}

CompanionData* CompanionMgr::AddCompanion(const std::string& name, bool equip, bool isPlayer) {
  // This runs before the template is chosen, for the player too, and leaves the existing member's
  // battle flag as it was, whatever equip says.
  if (CompanionData* existing = GetCompanion(name)) {
    MessageHelper::ShowInfo(existing->Npc.ColorName() + "已经加入队伍了！");
    return existing;
  }
  const CompanionData* tpl = GetOriginData(name, isPlayer);
  if (tpl == nullptr) {
    engine::Log::Debug("AddCompanion: no companion template named " + name);
    return nullptr;
  }
  auto& party = Party();
  party.push_back(engine::json::DeepCopy(*tpl));
  CompanionData& added = party.back();
  // The template's own flag does not count: only the rule decides, so the party stays at five.
  added.IsEquiped = false;
  SetEquiped(added, equip);

  NpcData& npc = added.Npc;
  // Id 0 is put in front of both lists because GetEquipedSkillList drops bar ids that Skills
  // lacks. Template skills 7 and 9 give 0, 7, 9 in each; the template's own bar is replaced.
  std::vector<SkillSimple> skills;
  skills.push_back(SkillSimple{0, 0});
  std::vector<int> bar{0};
  for (const SkillSimple& s : npc.Skills) {
    skills.push_back(s);
    bar.push_back(s.Id);
  }
  npc.Skills = std::move(skills);
  npc.SkillEquiped = std::move(bar);
  // The last entry is the one equipped; with an empty list the template's value stays.
  if (!npc.GongFas.empty()) npc.GongFaEquiped = npc.GongFas.back().Id;

  if (!isPlayer) MessageHelper::ShowInfo(npc.ColorName() + "加入队伍");
  return &added;
}

}  // namespace tolvarin
