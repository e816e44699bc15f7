#pragma once

#include <string>
#include <vector>

#include "game/ui/BaseWindow.h"

namespace engine::ui {
class Button;
class HorizontalLayout;
class Label;
}  // namespace engine::ui

namespace tolvarin {

// The target picker of a player-side command: one button per candidate (portrait and name),
// a line saying how many picks are left, and 返回 (or Esc) to give the command up; the unit may
// then choose another. The choice itself is the engine's (BattleData::ChooseTarget).
class BattleTargetWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "BattleTargetWindow";
  static constexpr const char* BackText = "返回";

  BattleTargetWindow();

  // Builds the buttons from the engine's picker; closes at once when there is none.
  void UIInit();
  void ChooseTarget(int listId);
  void ChooseAbondon();
  // The candidates' button texts, in order.
  std::vector<std::string> CandidateTexts() const;

 protected:
  void OnClose() override;

 private:
  void UpdateLeft();

  engine::ui::HorizontalLayout* btnTrans = nullptr;
  engine::ui::Label* left_ = nullptr;
  std::vector<engine::ui::Button*> buttons_;
  // Set while the picker closes because the choice is complete.
  bool chosen_ = false;
};

}  // namespace tolvarin
