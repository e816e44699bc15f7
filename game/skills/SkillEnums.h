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

// Who a skill or an inner art reaches: "自己", "我方" + counted + count + "人", "我方全体",
// "敌方" + counted + count + "人", "敌方全体" (counted is a word such as "随机").
std::string TargetGroupText(BattleTargetType type, const std::string& count,
                            const std::string& counted = "");

}  // namespace tolvarin
