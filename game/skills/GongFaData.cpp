/*
 * Works out an inner art's level costs and maximum level, and builds the texts that describe its
 * battle states, bonuses and taught skills. The per-level arrays are read through AtLevel, so
 * arrays of different lengths can share one level. GetNeed decides how many levels there are, and
 * GetMaxLevel follows from it.
 */
#include "game/skills/GongFaData.h"

#include <algorithm>
#include <cstddef>

#include "engine/base/NumberText.h"
#include "engine/base/Text.h"
#include "engine/json/Reflect.h"
#include "game/base/ContentNames.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillManager.h"

namespace tolvarin {

namespace {

// The value at the level; past either end the nearest one, none at all 0.
float AtLevel(const std::vector<float>& values, int level) {
  // Has to come first: with no values, last would be -1 and std::clamp is undefined when its upper
  // bound is below the lower one.
  if (values.empty()) return 0;
  const int last = static_cast<int>(values.size()) - 1;
  // With values 2, 4, 6, level 1 gives 4, level 7 gives 6 and level -1 gives 2.
  return values[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

std::string DropLast(const std::string& text) {
  const std::size_t length = engine::Text::Length(text);
  // The length is unsigned, so without the empty check length - 1 would wrap to a huge number.
  return length == 0 ? text : engine::Text::Substring(text, 0, length - 1);
}

}  // namespace

float GongFaBattleEffect::GetValue(int level) const {
  return AtLevel(Value, level);
}

void GongFaBattleEffect::Describe(engine::RecordBuilder<GongFaBattleEffect>& r) {
  r.Field("Name", &GongFaBattleEffect::Name);
  r.Field("TargetType", &GongFaBattleEffect::TargetType);
  r.Field("TargetNum", &GongFaBattleEffect::TargetNum);
  r.Field("EffectTime", &GongFaBattleEffect::EffectTime);
  r.Field("MaxTimes", &GongFaBattleEffect::MaxTimes);
  r.Field("Value", &GongFaBattleEffect::Value);
}

std::vector<int> GongFaData::GetNeed() const {
  // An explicit cost list wins over quality; the switch below serves only arts without one.
  if (!NeedPoints.empty()) return NeedPoints;
  if (Add.empty()) return {};
  // Also the cost for any quality the switch does not list.
  int cost = 100;
  switch (Quality) {
    case ObjectQuality::NORMAL:
      cost = 80;
      break;
    case ObjectQuality::GOOD:
      cost = 100;
      break;
    case ObjectQuality::NICE:
      cost = 120;
      break;
    case ObjectQuality::RARE:
      cost = 140;
      break;
    case ObjectQuality::EPIC:
      cost = 160;
      break;
    case ObjectQuality::LEGENDARY:
      cost = 200;
      break;
    case ObjectQuality::PERFECT:
      cost = 250;
      break;
    default:
      break;
  }
  // A GOOD art whose first bonus has three values costs 100, 100, 100. Only the first bonus array
  // sets the count.
  return std::vector<int>(Add.front().To.size(), cost);
}

int GongFaData::GetMaxLevel() const {
  // Levels start at 0, so three costs give a maximum level of 2. An art with neither costs nor
  // bonuses gives -1, which callers must expect.
  return static_cast<int>(GetNeed().size()) - 1;
}

std::string GongFaData::GetBattleEffect(int level) const {
  std::string out;
  for (const GongFaBattleEffect& e : Battle) {
    switch (e.EffectTime) {
      case 0:
        out += "战斗开始时";
        break;
      case 1:
        out += "每回合开始时";
        break;
      case 2:
        out += "战斗结束时";
        break;
      case 3:
        out += "每回合结束时";
        break;
      default:
        // An unlisted moment only loses its opening phrase; target, layers and state name are
        // still written.
        break;
    }
    const std::string num = std::to_string(e.TargetNum);
    out += "对" + TargetGroupText(e.TargetType, num, "随机");
    out += "施加" + engine::NumberText::General(e.GetValue(level)) + "层" + e.Name + "状态";
  }
  return out;
}

std::string GongFaData::GetAddStr(int level) const {
  std::string out;
  for (const StringToFloatArray& add : Add) {
    const float value = AtLevel(add.To, level);
    // Only positive values get a plus sign; zero is shown without one.
    out += add.From + (value > 0 ? "+" : "") + engine::NumberText::General(value) + ",";
  }
  // Removes the comma after the last bonus; without bonuses the text stays empty.
  return DropLast(out);
}

std::string GongFaData::GetSpecial() const {
  std::string out;
  // Keyless entries are skipped, so they do not part a level from its skill (raising the art
  // reads them the same way).
  const StringToString* previous = nullptr;
  for (const StringToString& entry : Specials) {
    if (entry.Key.empty()) continue;
    if (entry.Key == names::kLearnSkillLevel) {
      out += entry.Value + "级后";
    } else if (entry.Key == names::kLearnSkill) {
      // A level counts only for the skill right after it: level 5, skill A, skill B gives A after
      // level 5 and B at full level.
      const bool afterLevel = previous != nullptr && previous->Key == names::kLearnSkillLevel;
      const SkillData* skill = SkillManager::GetSkillByName(entry.Value);
      out += (afterLevel ? "学会武功:" : "满级后学会武功:") +
             (skill ? skill->ColorName() : entry.Value);
    }
    // Entries with other keys are remembered too, so one standing between a level and a skill does
    // part them.
    previous = &entry;
  }
  return out;
}

void GongFaData::Describe(engine::RecordBuilder<GongFaData>& r) {
  // Brings in the fields of ObjectBase, among them the Quality that GetNeed reads.
  r.Base<ObjectBase>();
  r.Field("Type", &GongFaData::Type);
  r.Field("Description", &GongFaData::Description);
  r.Field("Specials", &GongFaData::Specials);
  r.Field("NeedPoints", &GongFaData::NeedPoints);
  r.Field("Battle", &GongFaData::Battle);
  r.Field("Add", &GongFaData::Add);
}

}  // namespace tolvarin
