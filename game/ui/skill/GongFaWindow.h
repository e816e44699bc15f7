#pragma once

#include "game/ui/BaseWindow.h"
#include "game/ui/character/PersonRef.h"

namespace engine::ui {
class GridLayout;
class Label;
}  // namespace engine::ui

namespace tolvarin {

struct NpcData;

// The inner arts a person has learned, the panel of the one in use and the skill points. An
// entry opens its action window.
class GongFaWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "GongFaWindow";

  GongFaWindow();

  void UIInit(NpcData& npc);
  void UpdateUI();
  void Refresh() override { UpdateUI(); }

  NpcData* npc() const { return person_.Get(); }
  engine::ui::Label& currentGFText() const { return *current_; }
  engine::ui::Label& currentGFBattleText() const { return *battle_; }
  engine::ui::Label& needText() const { return *need_; }
  engine::ui::Label& descriptionTxt() const { return *description_; }
  engine::ui::Label& pointsText() const { return *points_; }
  engine::ui::GridLayout& content() const { return *content_; }

 protected:
  void OnOpen() override;

 private:
  PersonRef person_;
  engine::ui::Label* owner_ = nullptr;
  engine::ui::Label* current_ = nullptr;
  engine::ui::Label* battle_ = nullptr;
  engine::ui::Label* need_ = nullptr;
  engine::ui::Label* description_ = nullptr;
  engine::ui::Label* points_ = nullptr;
  engine::ui::GridLayout* content_ = nullptr;
};

}  // namespace tolvarin
