#pragma once

#include <string>

#include "engine/app/Color.h"
#include "game/base/Singleton.h"

namespace tolvarin {

struct SkillData;
struct GongFaData;
struct NpcData;
struct GFSimple;

// Finds skills and inner arts in the content and changes what a person has learned: learning,
// the battle bar, the inner art in use, raising with skill points and forgetting with a refund.
// Everything lives in the content and the running state, so the operations are static and
// work for scripts and windows alike. Refusals tell the player with a 1.5 s line.
class SkillManager : public Singleton<SkillManager> {
 public:
  static constexpr int MaxEquipedSkills = 6;

  // Label colours of the yin-yang text; neutral is white.
  static constexpr engine::Color YangColor{0.9607f, 0.6491f, 0.0f, 1.0f};
  static constexpr engine::Color YinColor{0.0f, 0.752f, 0.962f, 1.0f};

  // "阴", "阳", else "中性".
  static std::string GetYinYangStr(int type);

  // The first match in the content, or null (skill misses are written to the developer log).
  static const SkillData* GetSkillById(int id);
  static const SkillData* GetSkillByName(const std::string& name);
  static const GongFaData* GetGFById(int id);
  static const GongFaData* GetGFByName(const std::string& name);

  // The learned level; 0 when not learned.
  static int GetSkillLevel(int id, const NpcData& n);

  // Learning by name; what is already learned is refused with a line. `equip` puts the new
  // skill on the bar without the bar limit.
  static void AddSkill(const std::string& name, bool equip, bool showInfo, NpcData& npc);
  static void AddSkill(const std::string& name, bool equip, bool showInfo);
  static void AddGF(const std::string& name, bool showInfo, NpcData& npc);
  static void AddGF(int id, bool showInfo, NpcData& npc);

  // Puts the skill on the bar (at the end, once) or takes it off. No limit here.
  static void EquipSkill(int skillId, NpcData& n, bool equiped);
  // The bar toggle of the skill screen: off when on the bar, else on while fewer than six are
  // there. Whether the bar changed.
  static bool ToggleSkill(int skillId, NpcData& n);
  // The inner art in use: the one in use is put away, any other replaces it.
  static void ToggleGF(int gfId, NpcData& n);

  // The checks of the skill screen before raising: at the maximum or too few points are
  // refused with their lines. Whether the skill was raised.
  static bool TryUpgradeSkill(int id, NpcData& npc);
  // Pays the cost of `level` and raises the learned entry by one. The points are the caller's
  // check; a level with no cost or a skill not learned changes nothing.
  static void UpgradeSkill(int id, int level, NpcData& npc);
  // The maximum check of the inner-art screen, then UpgradeGF.
  static bool TryUpgradeGF(GFSimple& gf, NpcData& npc);
  // Raises a learned inner art when the points suffice, then teaches the skills its new level
  // earns. Whether it was raised.
  static bool UpgradeGF(GFSimple& gf, NpcData& npc);

  // The person forgets (the player when none is given), getting back the points the levels
  // cost.
  static void RemoveSkill(int id);
  static void RemoveSkill(int id, NpcData& npc);
  static void RemoveGF(int id);
  static void RemoveGF(int id, NpcData& npc);

  // The refund for forgetting a skill at `level`: the current cost list, and for levels past
  // its end the cost that applied when that level was bought.
  static int SkillRefund(const SkillData& skill, int level);
  static int GFRefund(const GongFaData& gf, int level);

  // The window of the skill list, refreshed through the presenter after a skill was raised or
  // forgotten.
  static constexpr const char* SkillWindowName = "SkillWindow";

 private:
  static void Refresh();
};

}  // namespace tolvarin
