/*
 * Derives a skill's battle numbers and display texts from its content record. Values authored for
 * a level win; otherwise the Common formulas compute them from quality, target count and hit
 * count. Those two counts come from the skill's effects through one shared per-level lookup, so a
 * change there moves multipliers, Mp, upgrade costs and texts together. The calculations are const
 * and keep no state; only the special-effect text reaches out to the session's catalogue.
 */
#include "game/skills/SkillData.h"

#include <algorithm>
#include <cstddef>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/json/Reflect.h"
#include "game/base/ContentNames.h"
#include "game/base/StringHelper.h"
#include "game/items/SpecialEffectData.h"
#include "game/skills/SkillCatalogue.h"

namespace tolvarin {

namespace {

// Per-level arrays: empty -> 1, one element -> that element, else the element at the level
// (levels past either end take the nearest element).
int PerLevel(const std::vector<int>& values, int level) {
  // A missing array stands for one target or one hit, not zero, so the formulas and texts still
  // get a usable count.
  if (values.empty()) return 1;
  if (values.size() == 1) return values.front();
  // With {1, 2, 4}, level 1 gives 2, level 7 is clamped to index 2 and gives 4, and level -1 gives
  // 1.
  const int last = static_cast<int>(values.size()) - 1;
  return values[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

// Does not clamp as PerLevel does: a level outside the list is refused, so the caller falls back
// to its formula.
bool InRange(const std::vector<int>& values, int level) {
  return level >= 0 && static_cast<std::size_t>(level) < values.size();
}

// Multiplier figures of one quality. base is the value at level 0 and step the rise per level; e,
// d and c are what CommonMulti takes off step for two, three and four hits, and c is also the
// starting deduction for five to eight.
struct MultiRow {
  float base;
  float step;
  float c;
  float d;
  float e;
};

MultiRow MultiRowOf(ObjectQuality quality) {
  switch (quality) {
    case ObjectQuality::GOOD:
      return {1.2f, 0.05f, 0.03f, 0.025f, 0.02f};
    case ObjectQuality::NICE:
      return {1.3f, 0.075f, 0.045f, 0.03f, 0.025f};
    case ObjectQuality::RARE:
      return {1.45f, 0.1f, 0.06f, 0.05f, 0.04f};
    case ObjectQuality::EPIC:
      return {1.6f, 0.15f, 0.08f, 0.07f, 0.06f};
    case ObjectQuality::LEGENDARY:
      return {1.8f, 0.22f, 0.12f, 0.1f, 0.08f};
    case ObjectQuality::PERFECT:
      return {2.0f, 0.3f, 0.16f, 0.14f, 0.12f};
    // NORMAL lands here too. With zero deductions, two to four hits keep the full step, and only
    // the extra amounts for five or more hits reduce it.
    default:
      return {1.1f, 0.05f, 0, 0, 0};
  }
}

std::string WholeNumber(float value) {
  return StringHelper::WholeNumber(value);
}

// Every state ends in a full-width comma so that entries can be chained; GetEffectStr cuts the
// last one. A Rate of 0.25 reads as 25%.
std::string StatesText(const std::vector<AddState>& states) {
  std::string out;
  for (const AddState& s : states) {
    out += "有" + WholeNumber(s.Rate * 100) + "%的几率获得" + std::to_string(s.Layer) + "层" +
           s.Name + "状态，";
  }
  return out;
}

}  // namespace

void AddState::Describe(engine::RecordBuilder<AddState>& r) {
  r.Field("Name", &AddState::Name);
  r.Field("Rate", &AddState::Rate);
  r.Field("Layer", &AddState::Layer);
}

int SkillEffectData::GetTargetNum(int level) const {
  return PerLevel(Targets, level);
}

int SkillEffectData::GetTimesNum(int level) const {
  return PerLevel(Times, level);
}

void SkillEffectData::Describe(engine::RecordBuilder<SkillEffectData>& r) {
  r.Field("SkillObject", &SkillEffectData::SkillObject);
  r.Field("Kind", &SkillEffectData::Kind);
  r.Field("Targets", &SkillEffectData::Targets);
  r.Field("Times", &SkillEffectData::Times);
  r.Field("DemageType", &SkillEffectData::DemageType);
  r.Field("Multi", &SkillEffectData::Multi);
  r.Field("FixedMulti", &SkillEffectData::FixedMulti);
  r.List("AddStates", &SkillEffectData::AddStates);
}

// The sources are tried in order: FixedMulti, then the linear Multi, then the formula by quality.
// Once FixedMulti has entries, a level outside it goes straight to the formula and Multi is not
// consulted.
float SkillData::GetMulti(const SkillEffectData& se, int level) const {
  if (!se.FixedMulti.empty()) {
    if (level >= 0 && static_cast<std::size_t>(level) < se.FixedMulti.size()) {
      return se.FixedMulti[static_cast<std::size_t>(level)];
    }
    engine::Log::Debug("skill multi error");
    return CommonMulti(se, level);
  }
  // Key 1.5 and Value 0.1 give 1.8 at level 3. A Key of 0 means not given, so Value alone has no
  // effect.
  if (se.Multi.Key != 0) return se.Multi.Key + se.Multi.Value * static_cast<float>(level);
  return CommonMulti(se, level);
}

float SkillData::CommonMulti(const SkillEffectData& se, int level) const {
  const MultiRow row = MultiRowOf(Quality);
  // LEGENDARY with three hits at level 4: the step is 0.22 - 0.1 = 0.12, so the result is 1.8 +
  // 0.12 * 4 = 2.28.
  float step = row.step;
  // Many hits per use grow more slowly per level.
  switch (se.GetTimesNum(level)) {
    case 2:
      step -= row.e;
      break;
    case 3:
      step -= row.d;
      break;
    case 4:
      step -= row.c;
      break;
    case 5:
      step -= row.c + 0.02f;
      break;
    case 6:
      step -= row.c + 0.03f;
      break;
    case 7:
      step -= row.c + 0.04f;
      break;
    case 8:
      step -= row.c + 0.05f;
      break;
    default:
      break;
  }
  // GOOD with six hits would have 0.05 - (0.03 + 0.03) = -0.01 and lose strength with each level,
  // so a negative step becomes a small rise.
  if (step < 0) step = 0.01f;
  return row.base + step * static_cast<float>(level);
}

float SkillData::GetMp(int level) const {
  if (InRange(NeedMp, level)) return static_cast<float>(NeedMp[static_cast<std::size_t>(level)]);
  return CommonMp(level);
}

float SkillData::CommonMp(int level) const {
  float x = 20;
  switch (Quality) {
    case ObjectQuality::NORMAL:
      x = 25;
      break;
    case ObjectQuality::GOOD:
      x = 50;
      break;
    case ObjectQuality::NICE:
      x = 100;
      break;
    case ObjectQuality::RARE:
      x = 200;
      break;
    case ObjectQuality::EPIC:
      x = 300;
      break;
    case ObjectQuality::LEGENDARY:
      x = 400;
      break;
    case ObjectQuality::PERFECT:
      x = 500;
      break;
    default:
      break;
  }
  // Only the first effect's targets raise the price, and the second factor applies to the already
  // raised x: GOOD with three targets goes from 50 to 80, then to 104.
  if (!Effects.empty()) {
    const float n = static_cast<float>(Effects.front().GetTargetNum(level));
    x = x + x * (n * 0.2f);
    x = x + x * (n * 0.1f);
  }
  const float lv = static_cast<float>(level);
  // Level 0 costs exactly x. For x = 104, level 2 costs 1.2 * (104 * 3) = 374.4.
  return (lv * 0.1f + 1) * (x * (lv + 1));
}

// Returns a whole cost list, not one cost; callers index it by level. The level only selects the
// list: with three NeedPoints and MaxLevel 5, levels 0 to 2 see the authored three entries and
// level 3 sees five computed ones, so raising can go on.
std::vector<int> SkillData::GetNeed(int level) const {
  if (InRange(NeedPoints, level)) return NeedPoints;
  return CommonNeed(level);
}

std::vector<int> SkillData::CommonNeed(int level) const {
  // The normal attack is never raised.
  if (Name == names::kNormalAttack || MaxLevel <= 0) return {};
  int cost = 50;
  switch (Quality) {
    case ObjectQuality::GOOD:
      cost = 70;
      break;
    case ObjectQuality::NICE:
      cost = 90;
      break;
    case ObjectQuality::RARE:
      cost = 120;
      break;
    case ObjectQuality::EPIC:
      cost = 160;
      break;
    case ObjectQuality::LEGENDARY:
      cost = 200;
      break;
    case ObjectQuality::PERFECT:
      cost = 220;
      break;
    default:
      break;
  }
  // GOOD with three targets and two hits costs 70 + 15 + 4 = 89 per level. A count of one adds
  // nothing.
  if (!Effects.empty()) {
    const int targets = Effects.front().GetTargetNum(level);
    if (targets > 1) cost += targets * 5;
    const int times = Effects.front().GetTimesNum(level);
    if (times > 1) cost += times * 2;
  }
  // Every level has the same price within one list; the list's length is what ends the raising.
  return std::vector<int>(static_cast<std::size_t>(MaxLevel), cost);
}

// The maximum follows from the cost list that applies at this level, so it can change when GetNeed
// switches lists.
int SkillData::GetMaxLevel(int level) const {
  return static_cast<int>(GetNeed(level).size());
}

int SkillData::GetTargetNum(int level) const {
  int best = 0;
  for (std::size_t i = 0; i < Effects.size(); ++i) {
    const int n = Effects[i].GetTargetNum(level);
    if (i == 0 || n > best) best = n;
  }
  return best;
}

int SkillData::GetTimesNum(int level) const {
  int best = 0;
  for (std::size_t i = 0; i < Effects.size(); ++i) {
    const int n = Effects[i].GetTimesNum(level);
    if (i == 0 || n > best) best = n;
  }
  return best;
}

// Effects of other kinds are skipped. The found flag lets the first damage effect set the result
// whatever its value, instead of competing with the initial 0.
float SkillData::GetAttackMulti(int level) const {
  float best = 0;
  bool found = false;
  for (const SkillEffectData& se : Effects) {
    if (se.Kind != 0) continue;
    const float m = GetMulti(se, level);
    if (!found || m > best) best = m;
    found = true;
  }
  return best;
}

std::string SkillData::GetTypeName() const {
  return SkillTypeName(Type);
}

std::string SkillData::GetEffectStr(int level) const {
  std::string out;
  for (const SkillEffectData& se : Effects) {
    const std::string targets = std::to_string(se.GetTargetNum(level));
    const std::string times = std::to_string(se.GetTimesNum(level));
    if (se.Kind == 0 || se.Kind == 1) {
      out += "对" + TargetGroupText(se.SkillObject, targets);
      const float multi = GetMulti(se, level);
      if (se.Kind == 0) {
        out += "造成" + times + "次" + WholeNumber(multi * 100) + "%普通攻击的伤害，";
      } else {
        // Recovery prints its multiplier as it stands, while damage scales a factor by 100: 1.5
        // reads as 150% above, but 20 reads as 20% here.
        out += "进行" + times + "次" + WholeNumber(multi) + "%" + se.DemageType + "的回复，";
      }
      if (!se.AddStates.empty()) {
        switch (se.SkillObject) {
          case BattleTargetType::Self:
            out += "自己";
            break;
          case BattleTargetType::Team:
          case BattleTargetType::TeamAll:
            out += "我方";
            break;
          case BattleTargetType::Enemy:
          case BattleTargetType::EnemyAll:
            out += "敌方";
            break;
        }
        out += StatesText(se.AddStates);
      }
    } else if (!se.AddStates.empty()) {
      // Any other kind adds text only when it carries states.
      out += TargetGroupText(se.SkillObject, targets);
      out += StatesText(se.AddStates);
    }
  }
  // Drops the trailing "，".
  const std::size_t length = engine::Text::Length(out);
  // length is unsigned, so the empty case must be handled before subtracting 1.
  return length == 0 ? out : engine::Text::Substring(out, 0, length - 1);
}

std::string SkillData::GetSpecialStr() const {
  const SkillCatalogue* catalogue = SkillCatalogue::TryCurrent();
  if (Specials.empty() || catalogue == nullptr || catalogue->SpecialEffects == nullptr) return "";
  return GetSpecialStr(*catalogue->SpecialEffects);
}

std::string SkillData::GetSpecialStr(const std::vector<SpecialEffectData>& table) const {
  std::string out;
  for (const std::string& name : Specials) {
    for (const SpecialEffectData& effect : table) {
      // Assigns rather than appends and keeps scanning, which is why a later match replaces an
      // earlier one.
      if (effect.Name == name) out = effect.ColorName() + ":" + effect.Description;
    }
  }
  return out;
}

void SkillData::Describe(engine::RecordBuilder<SkillData>& r) {
  // Name and Quality, on which the formulas rely, are inherited and so do not appear among the
  // fields below.
  r.Base<ObjectBase>();
  r.Field("Type", &SkillData::Type);
  r.Field("YinYang", &SkillData::YinYang);
  r.Field("Description", &SkillData::Description);
  r.List("Effects", &SkillData::Effects);
  r.Field("NeedMp", &SkillData::NeedMp);
  r.Field("NeedPoints", &SkillData::NeedPoints);
  r.List("Specials", &SkillData::Specials);
  r.Field("MaxLevel", &SkillData::MaxLevel);
}

}  // namespace tolvarin
