#pragma once

#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine::ui {
class Button;
class HorizontalLayout;
class Label;
class Panel;
class Toggle;
}  // namespace engine::ui

namespace tolvarin {

// The command bar of the battle screen: 攻击, 等待, 逃跑 and (in a story battle) 投降, one button
// per equipped skill of the acting unit and one per item of the backpack usable in battle, and
// the 自动战斗 toggle (the device setting, stored when changed). A cover lies over the bar
// except while a player-side unit waits for a manual command. Number keys press the numbered
// commands: 1 attacks, then the skills, then the items.
class UIBattleFunction : public engine::ui::Widget {
 public:
  static constexpr const char* atStr = "Attack";
  static constexpr const char* skStr = "Skill";
  static constexpr const char* itStr = "Item";
  static constexpr const char* esStr = "Escape";
  static constexpr const char* AttackText = "攻击";
  static constexpr const char* WaitText = "等待";
  static constexpr const char* EscapeText = "逃跑";
  static constexpr const char* QuitText = "投降";
  static constexpr const char* AutoText = "自动战斗";
  static constexpr const char* MaskText = "等待行动…";

  UIBattleFunction();

  void UIInit() { UpdateUI(true); }
  // Rebuilds the skill and item buttons for unit 0 (isFirst) or the acting unit.
  void UpdateUI(bool isFirst);
  void OnBattleStateChange();
  // Only while the engine waits for a command; false when nothing was sent.
  bool Action(const std::string& text);
  bool ActionSkill(int id);
  bool ActionItem(int id);
  // The numbered command `number` (1 …); false when there is none or it was not sent.
  bool PressNumber(int number);

  bool MaskShown() const;
  engine::ui::Toggle& AutoToggle() const { return *autoToggle_; }
  // The numbered commands in key order, as their button texts.
  std::vector<std::string> NumberedCommands() const;

 private:
  engine::ui::Button& AddCommand(engine::ui::HorizontalLayout& row, const std::string& name,
                                 const std::string& text, int number);

  engine::ui::Panel* Mask = nullptr;
  engine::ui::Button* esBtn = nullptr;
  engine::ui::Button* quitBtn_ = nullptr;
  engine::ui::HorizontalLayout* commandRow_ = nullptr;
  engine::ui::HorizontalLayout* skillTrans = nullptr;
  engine::ui::HorizontalLayout* itemTrans = nullptr;
  engine::ui::Toggle* autoToggle_ = nullptr;
  std::vector<engine::ui::Button*> numbered_;
  int nextNumber_ = 1;
};

}  // namespace tolvarin
