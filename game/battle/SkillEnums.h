#pragma once

#include <string>

namespace tolvarin {

// The weapon family of a skill or a person.
enum class SkillType : int {
  QuanZhang = 0,
  DaoJian = 1,
  YuanCheng = 2,
  GunBang = 3,
  AnQi = 4,
  NeiGong = 5,
};

// Shown on the skill and inner-art screens only.
enum class YinYangType : int {
  Null = 0,
  Yin = 1,
  Yang = 2,
};

// Whom an effect reaches.
enum class BattleTargetType : int {
  Self = 0,
  Team = 1,
  TeamAll = 2,
  Enemy = 3,
  EnemyAll = 4,
};

// "拳掌" ... "内功"; empty text for any other value.
std::string SkillTypeName(SkillType type);

}  // namespace tolvarin
