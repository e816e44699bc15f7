#include "game/skills/SkillEnums.h"

namespace tolvarin {

std::string SkillTypeName(SkillType type) {
  return std::string(engine::EnumText(type));
}

std::string TargetGroupText(BattleTargetType type, const std::string& count,
                            const std::string& counted) {
  std::string text(engine::EnumText(type));
  // Part of a side is counted; a whole side or oneself is not.
  if (type == BattleTargetType::Team || type == BattleTargetType::Enemy) {
    text += counted + count + "人";
  }
  return text;
}

}  // namespace tolvarin
