#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/base/ObjectBase.h"
#include "game/base/Pairs.h"
#include "game/skills/SkillEnums.h"

namespace tolvarin {

// States an inner art in use puts on people at a set moment of a battle.
struct GongFaBattleEffect {
  std::string Name;  // state name
  BattleTargetType TargetType = BattleTargetType::Self;
  int TargetNum = 0;   // how many, for Team and Enemy
  int EffectTime = 0;  // 0 battle start, 1 turn start, 2 battle end, 3 turn end
  int MaxTimes = 0;
  std::vector<float> Value;  // layers per level

  // Value[level]; a level past the end takes the last value, none at all gives 0.
  float GetValue(int level) const;

  static void Describe(engine::RecordBuilder<GongFaBattleEffect>& r);
};

// A passive inner art: attribute bonuses per level for every learned art, battle states for
// the one in use.
struct GongFaData : ObjectBase {
  YinYangType Type = YinYangType::Null;
  std::string Description;
  std::vector<StringToString> Specials;  // learning rewards, read in order
  std::vector<int> NeedPoints;
  std::vector<GongFaBattleEffect> Battle;
  std::vector<StringToFloatArray> Add;  // From = property name, To = amount per level

  // NeedPoints, or one common cost per value of the first bonus array.
  std::vector<int> GetNeed() const;
  int GetMaxLevel() const;
  std::string GetBattleEffect(int level) const;
  std::string GetAddStr(int level) const;
  // What raising the art teaches: "5级后学会武功:" or "满级后学会武功:" before each skill's
  // colored name (a skill missing from the content shows its plain name).
  std::string GetSpecial() const;

  static void Describe(engine::RecordBuilder<GongFaData>& r);
};

}  // namespace tolvarin
