#pragma once

#include <vector>

#include "game/ui/BaseWindow.h"
#include "game/ui/character/PersonRef.h"

namespace engine::ui {
class GridLayout;
class Label;
class ScrollView;
class Toggle;
}  // namespace engine::ui

namespace tolvarin {

struct NpcData;
enum class SkillType : int;

// The skills a person has learned, by family (the first tab lists every family in order), the
// six places of the battle bar and the skill points. An entry opens its action window.
class SkillWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "SkillWindow";
  static constexpr const char* EquipedMark = "出战";

  SkillWindow();

  // Shows `npc`; the bar's button shows the player (every opening starts on the player).
  void UIInit(NpcData& npc);
  void UpdateUI();
  void UpdateContent(SkillType family, engine::Node& container);
  void Refresh() override { UpdateUI(); }

  NpcData* npc() const { return person_.Get(); }
  const std::vector<engine::ui::Toggle*>& Tabs() const { return tabs_; }
  const std::vector<engine::ui::Label*>& equipedTexts() const { return equiped_; }
  engine::ui::Label& pointText() const { return *points_; }
  engine::ui::GridLayout& content() const { return *content_; }

 protected:
  void OnOpen() override;

 private:
  PersonRef person_;
  std::vector<engine::ui::Toggle*> tabs_;
  std::vector<engine::ui::Label*> equiped_;
  engine::ui::Label* points_ = nullptr;
  engine::ui::Label* owner_ = nullptr;
  engine::ui::ScrollView* scroll_ = nullptr;
  engine::ui::GridLayout* content_ = nullptr;
};

}  // namespace tolvarin
