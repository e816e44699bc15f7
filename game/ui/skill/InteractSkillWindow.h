#pragma once

#include "game/ui/BaseWindow.h"
#include "game/ui/character/PersonRef.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace tolvarin {

class IconView;
struct NpcData;
struct SkillData;
struct SkillSimple;

// One learned skill of one person: its level and next cost, the detail view, the battle-bar
// toggle, raising and forgetting. Everything acts on the person shown.
class InteractSkillWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "InteractSkillWindow";

  InteractSkillWindow();

  void UIInit(int skillId, NpcData& npc);
  void UpdateUI();
  void ActionEquip();
  void ActionUpgrade();
  void ActionForget();
  void Refresh() override { UpdateUI(); }

  int skill() const { return skillId_; }
  NpcData* currentNpc() const { return person_.Get(); }
  engine::ui::Label& nameText() const { return *name_; }
  engine::ui::Label& typeText() const { return *type_; }
  engine::ui::Label& infoText() const { return *info_; }
  engine::ui::Button& equipBtn() const { return *equip_; }

 private:
  // The person's entry of the skill; null once forgotten.
  SkillSimple* Learned() const;
  const SkillData* Data() const;

  int skillId_ = -1;
  PersonRef person_;
  engine::ui::Label* name_ = nullptr;
  engine::ui::Label* type_ = nullptr;
  engine::ui::Label* info_ = nullptr;
  IconView* icon_ = nullptr;
  engine::ui::Button* equip_ = nullptr;
};

}  // namespace tolvarin
