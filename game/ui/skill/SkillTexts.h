#pragma once

#include <string>
#include <vector>

#include "engine/app/Color.h"
#include "game/skills/GFSimple.h"
#include "game/skills/SkillSimple.h"

namespace tolvarin {

struct GongFaData;
struct NpcData;
struct SkillData;
enum class SkillType : int;
enum class YinYangType : int;

// The texts of the skill and inner-art screens, worked out from a person and the content.
// Ids the content does not know are skipped with a developer-log line.
struct SkillTexts {
  static constexpr const char* None = "无";
  static constexpr const char* MaxLevel = "已满级";

  // The learned skills of that family in learning order, the normal attack left out.
  static std::vector<SkillSimple> FamilyEntries(const NpcData& npc, SkillType family);
  // One label per bar place (six): the name of the skill there, else None.
  static std::vector<std::string> BarLabels(const NpcData& npc);
  static std::string PointText(const NpcData& npc);

  // "等级:" + level (the skill list) or + "/" + maximum (the inner-art list).
  static std::string SkillLevelText(const SkillSimple& learned);
  static std::string GongFaLevelText(const GongFaData& gf, const GFSimple& learned);

  // The panel of the inner art in use.
  struct InUse {
    std::string Name = None;
    std::string Battle = None;
    std::string Need;
    std::string Description;
  };
  static InUse GongFaInUse(const NpcData& npc);

  // The skill action window's level line and its equip button.
  static std::string SkillLevelLine(const SkillData& skill, int level);
  static std::string GongFaLevelLine(const GongFaData& gf, int level);
  static std::string EquipText(bool equiped);

  // The skill detail view.
  struct SkillDetail {
    std::string Name, Description, Effect, Special, Level, Cost, Mp, YinYang, Family;
    engine::Color YinYangColor;
  };
  static SkillDetail DetailOf(const SkillData& skill, int level);
  struct GongFaDetail {
    std::string Name, Description, Add, Battle, Special, Level, Cost, YinYang;
    engine::Color YinYangColor;
  };
  static GongFaDetail DetailOf(const GongFaData& gf, int level);

  static engine::Color YinYangColorOf(YinYangType type);
  // Shortest form that reads back the same ("10", "12.5"); a non-finite value reads as 0.
  static std::string General(double value);
};

}  // namespace tolvarin
