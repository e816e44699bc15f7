#pragma once

#include <vector>

#include "game/ui/BaseWindow.h"

namespace engine::ui {
class Button;
class GridLayout;
class Label;
class Toggle;
}  // namespace engine::ui

namespace tolvarin {

class IconView;
struct NpcData;

// The party: every member (or the men, or the women) with its battle-party flag, the detail
// of the selected one, and the party toggle and the ways to its character, inner-art and
// skill screens.
class CharacterGroupWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "CharacterGroupWindow";
  static constexpr const char* InPartyText = "出战";
  static constexpr const char* RestText = "休息";

  CharacterGroupWindow();

  // Lists the members of the tab that is on; the selection stays when still listed.
  void UpdateList();
  void Select(int partyIndex);
  void ToggleParty();
  void OpenDetail();
  void OpenGongFa();
  void OpenSkill();

  int SelectedIndex() const { return selected_; }
  NpcData* SelectedPerson() const;
  const std::vector<engine::ui::Toggle*>& Tabs() const { return tabs_; }
  engine::ui::GridLayout& List() const { return *list_; }
  engine::ui::Label& DetailText(const char* name) const;

 protected:
  void OnOpen() override;

 private:
  void UpdateDetail();

  int selected_ = -1;
  std::vector<engine::ui::Toggle*> tabs_;
  engine::ui::GridLayout* list_ = nullptr;
  engine::ui::Widget* detail_ = nullptr;
  IconView* portrait_ = nullptr;
};

}  // namespace tolvarin
