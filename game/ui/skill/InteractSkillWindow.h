#pragma once

#include "game/ui/skill/InteractLearnedWindow.h"

namespace tolvarin {

struct NpcData;
struct SkillData;
struct SkillSimple;

// One learned skill of one person: its level and next cost, the detail view, the battle-bar
// toggle, raising and forgetting.
class InteractSkillWindow : public InteractLearnedWindow {
 public:
  static constexpr const char* WndName = "InteractSkillWindow";

  InteractSkillWindow();

  void UIInit(int skillId, NpcData& npc) { Show(npc, skillId); }
  void UpdateUI() override;
  void ActionEquip();
  void ActionUpgrade();
  void ActionForget();

  int skill() const { return id_; }

 private:
  // The person's entry of the skill; null once forgotten.
  SkillSimple* Learned() const;
  const SkillData* Data() const;
};

}  // namespace tolvarin
