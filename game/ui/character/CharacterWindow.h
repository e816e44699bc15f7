#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/ui/BaseWindow.h"
#include "game/ui/character/PersonRef.h"

namespace engine::ui {
class Bar;
class Button;
class Label;
}  // namespace engine::ui

namespace tolvarin {

class CharacterEquipGrid;
class PersonCarousel;
struct NpcData;

// Every number of one party member and its five equipment slots, with the party on a carousel
// above: the member in the centre is the one shown. Opened from the bar it shows the player.
class CharacterWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "CharacterWindow";
  static constexpr float MinScale = 0.5f;

  CharacterWindow();

  void UIInit(NpcData& person);
  void UpdateUI();
  void Refresh() override { UpdateUI(); }
  // The confirmation with the worn title's name and description; nothing without a title.
  void OnTitle();

  NpcData* currentPlayer() const { return person_.Get(); }
  int oldIndex = -1;

  PersonCarousel& Carousel() const { return *carousel_; }
  // The value label of a field by its caption ("生命", "攻击", ...).
  engine::ui::Label* Field(const std::string& caption) const;
  engine::ui::Bar& ExpBar() const { return *bars_[0]; }
  engine::ui::Bar& HpBar() const { return *bars_[1]; }
  engine::ui::Bar& MpBar() const { return *bars_[2]; }
  engine::ui::Bar& YangBar() const { return *bars_[3]; }
  engine::ui::Bar& YinBar() const { return *bars_[4]; }
  engine::ui::Button& TitleButton() const { return *title_; }
  const std::vector<CharacterEquipGrid*>& EquipGrids() const { return grids_; }

 protected:
  void OnOpen() override;

 private:
  void Show(NpcData& person);
  void BuildCarousel();

  PersonRef person_;
  PersonCarousel* carousel_ = nullptr;
  engine::ui::Label* name_ = nullptr;
  engine::ui::Button* title_ = nullptr;
  engine::ui::Label* description_ = nullptr;
  std::map<std::string, engine::ui::Label*> fields_;
  std::vector<engine::ui::Bar*> bars_;
  std::vector<CharacterEquipGrid*> grids_;
};

}  // namespace tolvarin
