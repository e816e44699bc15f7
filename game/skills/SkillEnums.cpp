#include "game/skills/SkillEnums.h"

namespace tolvarin {

std::string SkillTypeName(SkillType type) {
  switch (type) {
    case SkillType::QuanZhang:
      return "拳掌";
    case SkillType::DaoJian:
      return "刀剑";
    case SkillType::YuanCheng:
      return "远程";
    case SkillType::GunBang:
      return "棍棒";
    case SkillType::AnQi:
      return "暗器";
    case SkillType::NeiGong:
      return "内功";
  }
  return "";
}

std::string TargetGroupText(BattleTargetType type, const std::string& count,
                            const std::string& counted) {
  switch (type) {
    case BattleTargetType::Self:
      return "自己";
    case BattleTargetType::Team:
      return "我方" + counted + count + "人";
    case BattleTargetType::TeamAll:
      return "我方全体";
    case BattleTargetType::Enemy:
      return "敌方" + counted + count + "人";
    case BattleTargetType::EnemyAll:
      return "敌方全体";
  }
  return "";
}

}  // namespace tolvarin
