#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/base/ObjectBase.h"
#include "game/base/Pairs.h"
#include "game/skills/SkillEnums.h"

namespace tolvarin {

struct SpecialEffectData;

// A state an effect may put on each target it reaches.
struct AddState {
  std::string Name;
  float Rate = 0;  // chance per target, 0..1
  int Layer = 0;

  static void Describe(engine::RecordBuilder<AddState>& r);
};

// One effect of a skill. Per-level arrays are indexed by the level itself.
struct SkillEffectData {
  BattleTargetType SkillObject = BattleTargetType::Self;
  int Kind = 0;  // 0 damage, 1 recovery, 2 states only
  std::vector<int> Targets;
  std::vector<int> Times;
  std::string DemageType;  // for recovery: "生命" or "内力"
  FloatToFLoat Multi;      // Key = value at level 0 (0 = not given), Value = rise per level
  std::vector<float> FixedMulti;
  std::vector<AddState> AddStates;

  // An empty array gives 1, a single element holds for every level; a level past the end
  // gets the last element.
  int GetTargetNum(int level) const;
  int GetTimesNum(int level) const;

  static void Describe(engine::RecordBuilder<SkillEffectData>& r);
};

// A martial skill used in battle, with the per-level numbers derived from its data.
struct SkillData : ObjectBase {
  tolvarin::SkillType Type = tolvarin::SkillType::QuanZhang;
  YinYangType YinYang = YinYangType::Null;
  std::string Description;
  std::vector<SkillEffectData> Effects;
  std::vector<int> NeedMp;
  std::vector<int> NeedPoints;
  std::vector<std::string> Specials;
  int MaxLevel = -1;

  float GetMulti(const SkillEffectData& se, int level) const;
  float CommonMulti(const SkillEffectData& se, int level) const;
  float GetMp(int level) const;
  float CommonMp(int level) const;
  std::vector<int> GetNeed(int level) const;
  std::vector<int> CommonNeed(int level) const;
  int GetMaxLevel(int level) const;
  // The largest over all effects; 0 without effects.
  int GetTargetNum(int level) const;
  int GetTimesNum(int level) const;
  // The largest multiplier over damage effects; 0 without one.
  float GetAttackMulti(int level) const;
  std::string GetTypeName() const;
  std::string GetEffectStr(int level) const;
  // The colored name and description of the last listed special that has a record in the
  // catalogue's special effects; empty without one (or without a running game).
  std::string GetSpecialStr() const;
  std::string GetSpecialStr(const std::vector<SpecialEffectData>& table) const;

  static void Describe(engine::RecordBuilder<SkillData>& r);
};

}  // namespace tolvarin
