/*
 * Looks up skills and inner arts in the session's catalogue and applies learning, equipping,
 * raising and forgetting to a person's NpcData. A person stores ids and levels, so names and costs
 * are resolved from the content whenever they are needed. The Try methods make the checks that
 * speak to the player and then hand over to the Upgrade methods, which take the points and raise
 * the level. Raising an inner art can in turn teach skills through AddSkill. Skills and inner arts
 * draw on the same SkillPoint pool.
 */
#include "game/skills/SkillManager.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "game/base/ContentNames.h"
#include "game/base/GamePresenter.h"
#include "game/base/MessageHelper.h"
#include "game/base/Saturate.h"
#include "game/characters/NpcData.h"
#include "game/characters/PeopleState.h"
#include "game/skills/GFSimple.h"
#include "game/skills/GongFaData.h"
#include "game/skills/SkillCatalogue.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillEnums.h"
#include "game/skills/SkillSimple.h"

namespace tolvarin {
namespace {

constexpr float kInfoSeconds = 1.5f;

void Info(const std::string& text) {
  MessageHelper::ShowInfo(text, kInfoSeconds);
}

// The catalogue's lists, or null outside a running game (scripts and windows may ask early).
const std::vector<SkillData>* Skills() {
  const SkillCatalogue* catalogue = SkillCatalogue::TryCurrent();
  return catalogue != nullptr ? catalogue->Skills : nullptr;
}

const std::vector<GongFaData>* GongFas() {
  const SkillCatalogue* catalogue = SkillCatalogue::TryCurrent();
  return catalogue != nullptr ? catalogue->GongFas : nullptr;
}

// Serves both learned skills and learned inner arts, since it needs only an Id. The iterator it
// returns must not be used after the list has grown or the entry has been erased.
template <class Entry>
auto FindEntry(std::vector<Entry>& entries, int id) {
  return std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.Id == id; });
}

// A level without a listed cost counts as free, which lets the refund loops add it without a check
// of their own.
int CostAt(const std::vector<int>& costs, int k) {
  if (k < 0 || static_cast<std::size_t>(k) >= costs.size()) return 0;
  return costs[static_cast<std::size_t>(k)];
}

}  // namespace

std::string SkillManager::GetYinYangStr(int type) {
  const auto kind = static_cast<YinYangType>(type);
  // YinYangType has a fixed underlying type, so casting any int is well defined; a value without a
  // table entry takes the text of Null.
  return std::string(engine::EnumText(kind, engine::EnumText(YinYangType::Null)));
}

// The pointer leads into the catalogue's own list, so it is borrowed and stays valid only while
// that list is unchanged.
const SkillData* SkillManager::GetSkillById(int id) {
  if (const std::vector<SkillData>* skills = Skills()) {
    for (const SkillData& skill : *skills) {
      if (skill.Id == id) return &skill;
    }
  }
  engine::Log::Debug("没有技能：" + std::to_string(id));
  return nullptr;
}

const SkillData* SkillManager::GetSkillByName(const std::string& name) {
  if (const std::vector<SkillData>* skills = Skills()) {
    for (const SkillData& skill : *skills) {
      if (skill.Name == name) return &skill;
    }
  }
  engine::Log::Debug("没有技能" + name);
  return nullptr;
}

// A miss is silent here, unlike with skills; callers have to handle null.
const GongFaData* SkillManager::GetGFById(int id) {
  if (const std::vector<GongFaData>* gongFas = GongFas()) {
    for (const GongFaData& gf : *gongFas) {
      if (gf.Id == id) return &gf;
    }
  }
  return nullptr;
}

const GongFaData* SkillManager::GetGFByName(const std::string& name) {
  if (const std::vector<GongFaData>* gongFas = GongFas()) {
    for (const GongFaData& gf : *gongFas) {
      if (gf.Name == name) return &gf;
    }
  }
  return nullptr;
}

// A result of 0 is ambiguous: a newly learned skill is also at level 0.
int SkillManager::GetSkillLevel(int id, const NpcData& n) {
  for (const SkillSimple& sk : n.Skills) {
    if (sk.Id == id) return sk.Level;
  }
  return 0;
}

void SkillManager::AddSkill(const std::string& name, bool equip, bool showInfo, NpcData& npc) {
  const SkillData* skill = GetSkillByName(name);
  if (skill == nullptr) return;
  // Duplicates are judged by id, not by name. The refusal is shown even when showInfo is false.
  if (FindEntry(npc.Skills, skill->Id) != npc.Skills.end()) {
    Info(npc.Name + "已学会技能:" + skill->ColorName() + ",不需要再学习！");
    return;
  }
  npc.Skills.push_back(SkillSimple{skill->Id, 0});
  // Goes through EquipSkill rather than ToggleSkill, so the bar can grow past MaxEquipedSkills
  // this way.
  if (equip) EquipSkill(skill->Id, npc, true);
  if (showInfo) Info(npc.Name + "学会技能:" + skill->ColorName());
}

void SkillManager::AddSkill(const std::string& name, bool equip, bool showInfo) {
  AddSkill(name, equip, showInfo, PeopleState::Current().Player());
}

namespace {

// Shared end of both AddGF overloads, which differ only in the lookup. An unknown name or id
// arrives as null and changes nothing.
void LearnGF(const GongFaData* gf, bool showInfo, NpcData& npc) {
  if (gf == nullptr) return;
  if (FindEntry(npc.GongFas, gf->Id) != npc.GongFas.end()) {
    Info(npc.Name + "已经学会了" + gf->ColorName() + "，不需要再学习！");
    return;
  }
  npc.GongFas.push_back(GFSimple{gf->Id, 0});
  if (showInfo) Info(npc.Name + "学会功法:" + gf->ColorName());
}

}  // namespace

void SkillManager::AddGF(const std::string& name, bool showInfo, NpcData& npc) {
  LearnGF(GetGFByName(name), showInfo, npc);
}

void SkillManager::AddGF(int id, bool showInfo, NpcData& npc) {
  LearnGF(GetGFById(id), showInfo, npc);
}

void SkillManager::EquipSkill(int skillId, NpcData& n, bool equiped) {
  auto& bar = n.SkillEquiped;
  const auto at = std::find(bar.begin(), bar.end(), skillId);
  if (equiped) {
    // Equipping twice leaves a single entry, so one erase is enough to take a skill off.
    if (at == bar.end()) bar.push_back(skillId);
  } else if (at != bar.end()) {
    bar.erase(at);
  }
}

bool SkillManager::ToggleSkill(int skillId, NpcData& n) {
  const auto& bar = n.SkillEquiped;
  // Taking off is tried before the limit is checked; otherwise a full bar could not be changed.
  if (std::find(bar.begin(), bar.end(), skillId) != bar.end()) {
    EquipSkill(skillId, n, false);
    return true;
  }
  // Uses >= because AddSkill may already have put more than the limit on the bar. The message
  // spells out the 6, so it has to change together with MaxEquipedSkills.
  if (bar.size() >= static_cast<std::size_t>(MaxEquipedSkills)) {
    Info("最多同时装备6个技能！");
    return false;
  }
  EquipSkill(skillId, n, true);
  return true;
}

void SkillManager::ToggleGF(int gfId, NpcData& n) {
  // -1 stands for no inner art in use.
  n.GongFaEquiped = n.GongFaEquiped == gfId ? -1 : gfId;
}

bool SkillManager::TryUpgradeSkill(int id, NpcData& npc) {
  const auto entry = FindEntry(npc.Skills, id);
  if (entry == npc.Skills.end()) return false;
  const SkillData* skill = GetSkillById(id);
  if (skill == nullptr) return false;
  const int level = entry->Level;
  // GetNeed is asked at the current level, and the list's length is the maximum: with five costs,
  // level 4 can still be raised and level 5 is full.
  const std::vector<int> costs = skill->GetNeed(level);
  if (level < 0 || static_cast<std::size_t>(level) >= costs.size()) {
    Info(skill->ColorName() + "已满级！");
    return false;
  }
  if (npc.SkillPoint < costs[static_cast<std::size_t>(level)]) {
    Info(skill->ColorName() + "升级所需技能点不足！");
    return false;
  }
  // UpgradeSkill repeats the lookups and the range check with the same level, so after the checks
  // above it will not turn the request down.
  UpgradeSkill(id, level, npc);
  return true;
}

// The price comes from the level argument, not from the learned entry, so callers must pass the
// entry's current level. Called directly without a check of the points, it can take SkillPoint
// below zero.
void SkillManager::UpgradeSkill(int id, int level, NpcData& npc) {
  const SkillData* skill = GetSkillById(id);
  if (skill == nullptr) return;
  const std::vector<int> costs = skill->GetNeed(level);
  if (level < 0 || static_cast<std::size_t>(level) >= costs.size()) {
    engine::Log::Debug("skill " + skill->Name + " has no cost at level " + std::to_string(level));
    return;
  }
  const auto entry = FindEntry(npc.Skills, id);
  if (entry == npc.Skills.end()) return;
  npc.SkillPoint -= costs[static_cast<std::size_t>(level)];
  entry->Level += 1;
  Info("技能:" + skill->ColorName() + "已升级！");
  Refresh();
}

bool SkillManager::TryUpgradeGF(GFSimple& gf, NpcData& npc) {
  const GongFaData* data = GetGFById(gf.Id);
  if (data == nullptr) return false;
  // Only the player's line for a full art is decided here; UpgradeGF checks the cost list and the
  // points itself.
  if (gf.Level >= data->GetMaxLevel()) {
    Info(data->ColorName() + "已满级！");
    return false;
  }
  return UpgradeGF(gf, npc);
}

bool SkillManager::UpgradeGF(GFSimple& gf, NpcData& npc) {
  const GongFaData* data = GetGFById(gf.Id);
  if (data == nullptr) return false;
  const std::vector<int> costs = data->GetNeed();
  if (gf.Level < 0 || static_cast<std::size_t>(gf.Level) >= costs.size()) {
    engine::Log::Debug("inner art " + data->Name + " has no cost at level " +
                       std::to_string(gf.Level));
    return false;
  }
  const int cost = costs[static_cast<std::size_t>(gf.Level)];
  if (npc.SkillPoint < cost) {
    Info("武学点不足！需要" + std::to_string(cost) + "点！");
    return false;
  }
  // All refusals lie above this line, so points and level change together or not at all.
  npc.SkillPoint -= cost;
  gf.Level += 1;
  // The rewards compare against the level just reached, so a level entry of 1 is met by the first
  // raise from 0.
  const int level = gf.Level;
  Info("功法:" + data->ColorName() + "已升级！[" + npc.Name + "]");

  // Learning rewards: a level entry names the level at which the next skill entry is taught;
  // a skill entry without one is taught at the maximum.
  constexpr int kAtMax = -1;
  constexpr int kNever = INT_MIN;  // a level entry that is not a number
  int at = kAtMax;
  const int maxLevel = data->GetMaxLevel();
  // Order in Specials matters, as a level entry applies only to the next skill entry. With level
  // 3, skill A, skill B, A is taught on reaching 3 and B at the maximum.
  for (const StringToString& entry : data->Specials) {
    if (entry.Key.empty()) continue;
    if (entry.Key == names::kLearnSkillLevel) {
      if (!engine::NumberText::ParseInt32(entry.Value, at)) {
        engine::Log::Debug("inner art " + data->Name + ": level \"" + entry.Value +
                           "\" is not a number");
        // Without this mark the following skill would count as having no level entry and be taught
        // at the maximum.
        at = kNever;
      }
    } else if (entry.Key == names::kLearnSkill) {
      if ((at != kAtMax && at != kNever && level == at) || (at == kAtMax && level >= maxLevel)) {
        // Grows npc.Skills, not the list of inner arts, so gf is not disturbed. A skill already
        // known is refused there with its own line.
        AddSkill(entry.Value, false, true, npc);
      }
      // Consumes the level entry whether or not the skill was taught, so it cannot carry over to
      // the next one.
      at = kAtMax;
    }
  }
  return true;
}

int SkillManager::SkillRefund(const SkillData& skill, int level) {
  // This list can be shorter than the levels bought. With NeedPoints {10, 20, 30}, MaxLevel -1 and
  // level 3, it is empty; each k then asks GetNeed(k) and the refund is 10 + 20 + 30 = 60.
  const std::vector<int> costs = skill.GetNeed(level);
  // Past both cost lists every level is free, so a level read from a save cannot make this
  // loop long.
  const size_t lists = std::max(
      {costs.size(), skill.NeedPoints.size(), static_cast<size_t>(std::max(skill.MaxLevel, 0))});
  // The comparison is made in 64 bits so that the list size is not narrowed first. A negative
  // level gives a negative last, no loop and a refund of 0.
  const int last = static_cast<int>(std::min<int64_t>(level, static_cast<int64_t>(lists)));
  int refund = 0;
  for (int k = 0; k < last; ++k) {
    // Past the end of the current list: what raising from k cost at the time.
    refund = SaturatingAdd(refund, static_cast<std::size_t>(k) < costs.size()
                                       ? CostAt(costs, k)
                                       : CostAt(skill.GetNeed(k), k));
  }
  return refund;
}

// Inner arts have one cost list for all levels, so no per-level fallback is needed. Costs {5, 8,
// 12} at level 2 refund 5 + 8 = 13.
int SkillManager::GFRefund(const GongFaData& gf, int level) {
  const std::vector<int> costs = gf.GetNeed();
  const int last = static_cast<int>(std::min<int64_t>(level, static_cast<int64_t>(costs.size())));
  int refund = 0;
  for (int k = 0; k < last; ++k)
    refund = SaturatingAdd(refund, CostAt(costs, k));
  return refund;
}

void SkillManager::RemoveSkill(int id) {
  RemoveSkill(id, PeopleState::Current().Player());
}

void SkillManager::RemoveSkill(int id, NpcData& npc) {
  const auto entry = FindEntry(npc.Skills, id);
  if (entry == npc.Skills.end()) return;
  const SkillData* skill = GetSkillById(id);
  // A skill no longer in the content cannot be priced, so the person keeps the entry.
  if (skill == nullptr) return;
  // The refund has to be worked out before the erase below, which invalidates entry.
  const int refund = SkillRefund(*skill, entry->Level);
  npc.SkillPoint = SaturatingAdd(npc.SkillPoint, refund);
  // The bar keeps the id; it shows learned skills only.
  npc.Skills.erase(entry);
  Info("技能:" + skill->ColorName() + "已遗忘！返还" + std::to_string(refund) + "技能点！");
  Refresh();
}

void SkillManager::RemoveGF(int id) {
  RemoveGF(id, PeopleState::Current().Player());
}

void SkillManager::RemoveGF(int id, NpcData& npc) {
  const auto entry = FindEntry(npc.GongFas, id);
  if (entry == npc.GongFas.end()) return;
  const GongFaData* gf = GetGFById(id);
  if (gf == nullptr) return;
  const int refund = GFRefund(*gf, entry->Level);
  npc.SkillPoint = SaturatingAdd(npc.SkillPoint, refund);
  npc.GongFas.erase(entry);
  Info("功法:" + gf->ColorName() + "已遗忘！返还" + std::to_string(refund) + "技能点！");
}

void SkillManager::Refresh() {
  GamePresenter::Current().RefreshWindow(SkillWindowName);
}

}  // namespace tolvarin
