/*
 * Turns a weapon family into its Chinese display text; without a default case, unlisted values
 * drop past the switch to the last return.
 */
#include "game/battle/SkillEnums.h"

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

}  // namespace tolvarin
