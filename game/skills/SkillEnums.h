#pragma once

#include <string>

#include "engine/json/EnumTable.h"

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

inline constexpr engine::EnumEntry<SkillType> kSkillTypes[] = {
    {SkillType::QuanZhang, "QuanZhang", "拳掌"}, {SkillType::DaoJian, "DaoJian", "刀剑"},
    {SkillType::YuanCheng, "YuanCheng", "远程"}, {SkillType::GunBang, "GunBang", "棍棒"},
    {SkillType::AnQi, "AnQi", "暗器"},           {SkillType::NeiGong, "NeiGong", "内功"},
};
constexpr engine::EnumTable<SkillType> EnumTableOf(SkillType) {
  return {"SkillType", "a skill family", kSkillTypes};
}
static_assert(EnumTableOf(SkillType{}).Valid());

// Shown on the skill and inner-art screens only.
enum class YinYangType : int {
  Null = 0,
  Yin = 1,
  Yang = 2,
};

inline constexpr engine::EnumEntry<YinYangType> kYinYangTypes[] = {
    {YinYangType::Null, "Null", "中性"},
    {YinYangType::Yin, "Yin", "阴"},
    {YinYangType::Yang, "Yang", "阳"},
};
constexpr engine::EnumTable<YinYangType> EnumTableOf(YinYangType) {
  return {"YinYangType", "a yin-yang kind", kYinYangTypes};
}
static_assert(EnumTableOf(YinYangType{}).Valid());

// Whom an effect reaches.
enum class BattleTargetType : int {
  Self = 0,
  Team = 1,
  TeamAll = 2,
  Enemy = 3,
  EnemyAll = 4,
};

// The texts begin the target descriptions of TargetGroupText.
inline constexpr engine::EnumEntry<BattleTargetType> kBattleTargetTypes[] = {
    {BattleTargetType::Self, "Self", "自己"},
    {BattleTargetType::Team, "Team", "我方"},
    {BattleTargetType::TeamAll, "TeamAll", "我方全体"},
    {BattleTargetType::Enemy, "Enemy", "敌方"},
    {BattleTargetType::EnemyAll, "EnemyAll", "敌方全体"},
};
constexpr engine::EnumTable<BattleTargetType> EnumTableOf(BattleTargetType) {
  return {"BattleTargetType", "a target kind", kBattleTargetTypes};
}
static_assert(EnumTableOf(BattleTargetType{}).Valid());

// "拳掌" ... "内功"; empty text for any other value.
std::string SkillTypeName(SkillType type);

// Who a skill or an inner art reaches: "自己", "我方" + counted + count + "人", "我方全体",
// "敌方" + counted + count + "人", "敌方全体" (counted is a word such as "随机").
std::string TargetGroupText(BattleTargetType type, const std::string& count,
                            const std::string& counted = "");

}  // namespace tolvarin
