/*
 * Turns a person's learned skills and inner arts, with their data, into the finished strings the
 * skill screens show. The functions hold no state and change nothing in the person; what they
 * return are copies that the windows put into labels. Levels index the cost list directly: the
 * element at the current level is the price of the next one, and a level outside the range reads
 * as maxed or without a cost.
 */
#include "game/ui/skill/SkillTexts.h"

#include <charconv>
#include <cmath>

#include "engine/base/Log.h"
#include "game/characters/NpcData.h"
#include "game/skills/GongFaData.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillEnums.h"
#include "game/skills/SkillManager.h"

namespace tolvarin {
namespace {

constexpr int kNormalAttackId = 0;

// Looks the id up and logs a miss, so callers only have to skip null.
const SkillData* FindSkill(int id) {
  const SkillData* skill = SkillManager::GetSkillById(id);
  if (!skill) engine::Log::Debug("skill screens: no skill with id " + std::to_string(id));
  return skill;
}

const GongFaData* FindGF(int id) {
  const GongFaData* gf = SkillManager::GetGFById(id);
  if (!gf) engine::Log::Debug("skill screens: no inner art with id " + std::to_string(id));
  return gf;
}

}  // namespace

// Copies the entries, so the result stays valid when the person's list changes. The normal attack
// is skipped before the lookup, so it causes no log line here.
std::vector<SkillSimple> SkillTexts::FamilyEntries(const NpcData& npc, SkillType family) {
  std::vector<SkillSimple> list;
  for (const SkillSimple& learned : npc.Skills) {
    if (learned.Id == kNormalAttackId) continue;
    const SkillData* skill = FindSkill(learned.Id);
    if (skill && skill->Type == family) list.push_back(learned);
  }
  return list;
}

std::vector<std::string> SkillTexts::BarLabels(const NpcData& npc) {
  std::vector<std::string> labels;
  for (int id : npc.SkillEquiped) {
    if (labels.size() == SkillManager::MaxEquipedSkills) break;
    // A forgotten skill may stay on the bar; it is still named.
    if (const SkillData* skill = FindSkill(id)) labels.push_back(skill->Name);
  }
  // Fills the empty places: two known skills on a bar of six give two names followed by four None.
  labels.resize(SkillManager::MaxEquipedSkills, None);
  return labels;
}

std::string SkillTexts::PointText(const NpcData& npc) {
  return "武学点数:" + std::to_string(npc.SkillPoint);
}

std::string SkillTexts::SkillLevelText(const SkillSimple& learned) {
  return "等级:" + std::to_string(learned.Level);
}

std::string SkillTexts::GongFaLevelText(const GongFaData& gf, const GFSimple& learned) {
  return "等级:" + std::to_string(learned.Level) + "/" + std::to_string(gf.GetMaxLevel());
}

// Walks the learned arts for the one in use. With none in use, or its id unknown, the panel keeps
// its defaults: None for name and battle effect, empty need and description.
SkillTexts::InUse SkillTexts::GongFaInUse(const NpcData& npc) {
  InUse panel;
  for (const GFSimple& learned : npc.GongFas) {
    if (learned.Id != npc.GongFaEquiped) continue;
    const GongFaData* gf = FindGF(learned.Id);
    if (!gf) break;
    panel.Name = gf->ColorName();
    panel.Battle = gf->GetBattleEffect(learned.Level);
    const std::vector<int> costs = gf->GetNeed();
    // Tested before indexing: with costs 5, 8, 12 and a maximum of 3, level 2 shows 12 and level 3
    // is maxed. GetNeed has to give at least GetMaxLevel costs.
    if (learned.Level >= gf->GetMaxLevel() || learned.Level < 0) {
      panel.Need = MaxLevel;
    } else {
      panel.Need =
          "升级所需:" + std::to_string(costs[static_cast<std::size_t>(learned.Level)]) + "点数";
    }
    panel.Description = gf->Description;
    break;
  }
  return panel;
}

// The maximum is the number of costs, so with costs 5, 8, 12 level 1 reads 1/3 and 8 for the next.
// Level 3 reads 3/3 and maxed.
std::string SkillTexts::SkillLevelLine(const SkillData& skill, int level) {
  const std::vector<int> costs = skill.GetNeed(level);
  std::string text = "当前等级:" + std::to_string(level) + "/" + std::to_string(costs.size());
  if (level >= 0 && static_cast<std::size_t>(level) < costs.size()) {
    text += "\n下一级所需点数:" + std::to_string(costs[static_cast<std::size_t>(level)]);
  } else {
    text += "\n已满级";
  }
  return text;
}

// Same line as for a skill, except that the maximum comes from GetMaxLevel and not from the length
// of the list.
std::string SkillTexts::GongFaLevelLine(const GongFaData& gf, int level) {
  const std::vector<int> costs = gf.GetNeed();
  std::string text = "当前等级:" + std::to_string(level) + "/" + std::to_string(gf.GetMaxLevel());
  if (level >= 0 && level < gf.GetMaxLevel()) {
    text += "\n下一级所需点数:" + std::to_string(costs[static_cast<std::size_t>(level)]);
  } else {
    text += "\n已满级";
  }
  return text;
}

// The caption names what a press will do, not the present state.
std::string SkillTexts::EquipText(bool equiped) {
  return equiped ? "卸  下" : "装  备";
}

engine::Color SkillTexts::YinYangColorOf(YinYangType type) {
  if (type == YinYangType::Yang) return SkillManager::YangColor;
  if (type == YinYangType::Yin) return SkillManager::YinColor;
  return engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
}

// Narrowing to float before printing drops the digits a widened float carries: 0.1f as a double is
// 0.10000000149011612, yet prints as 0.1.
std::string SkillTexts::General(double value) {
  if (!std::isfinite(value)) value = 0.0;
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
  if (error != std::errc()) return "0";
  return std::string(buffer, end);
}

SkillTexts::SkillDetail SkillTexts::DetailOf(const SkillData& skill, int level) {
  SkillDetail d;
  d.Name = skill.ColorName();
  d.Description = skill.Description;
  d.Effect = skill.GetEffectStr(level);
  d.Special = skill.GetSpecialStr();
  const std::vector<int> costs = skill.GetNeed(level);
  // An empty cost list counts as maxed already at level 0. The flag also guards the index into
  // costs below.
  const bool atMax = level < 0 || static_cast<std::size_t>(level) >= costs.size();
  d.Level = atMax ? MaxLevel : std::to_string(level) + "/" + std::to_string(costs.size());
  d.Cost = atMax ? None : std::to_string(costs[static_cast<std::size_t>(level)]);
  d.Mp = "消耗:" + General(skill.GetMp(level)) + "内力";
  d.YinYang = SkillManager::GetYinYangStr(static_cast<int>(skill.YinYang));
  d.YinYangColor = YinYangColorOf(skill.YinYang);
  d.Family = skill.GetTypeName();
  return d;
}

SkillTexts::GongFaDetail SkillTexts::DetailOf(const GongFaData& gf, int level) {
  GongFaDetail d;
  d.Name = gf.ColorName();
  d.Description = gf.Description;
  d.Add = gf.GetAddStr(level);
  d.Battle = gf.GetBattleEffect(level);
  d.Special = gf.GetSpecial();
  const int max = gf.GetMaxLevel();
  // Only the exact maximum reads as maxed; with a maximum of 10, level 0 reads 0级/10级.
  d.Level = level == max ? MaxLevel : std::to_string(level) + "级/" + std::to_string(max) + "级";
  const std::vector<int> costs = gf.GetNeed();
  // The cost shown is the list's element at the current level, as the art's data has it.
  if (level >= 0 && static_cast<std::size_t>(level) < costs.size()) {
    d.Cost = std::to_string(costs[static_cast<std::size_t>(level)]);
  } else {
    d.Cost = None;
  }
  d.YinYang = SkillManager::GetYinYangStr(static_cast<int>(gf.Type));
  d.YinYangColor = YinYangColorOf(gf.Type);
  return d;
}

}  // namespace tolvarin
