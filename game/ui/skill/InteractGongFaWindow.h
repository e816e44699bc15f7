#pragma once

#include "game/ui/BaseWindow.h"
#include "game/ui/character/PersonRef.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace tolvarin {

class IconView;
struct GFSimple;
struct GongFaData;
struct NpcData;

// One learned inner art of one person: level and next cost, the detail view, the art in use,
// raising.
class InteractGongFaWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "InteractGongFaWindow";

  InteractGongFaWindow();

  void UIInit(int gfId, NpcData& npc);
  void UpdateUI();
  void ActionEquip();
  void ActionUpgrade();
  void Refresh() override { UpdateUI(); }

  NpcData* currentNpc() const { return person_.Get(); }
  engine::ui::Label& nameText() const { return *name_; }
  engine::ui::Label& typeText() const { return *type_; }
  engine::ui::Label& infoText() const { return *info_; }
  engine::ui::Button& equipBtn() const { return *equip_; }

 private:
  GFSimple* Learned() const;
  const GongFaData* Data() const;

  int gfId_ = -1;
  PersonRef person_;
  engine::ui::Label* name_ = nullptr;
  engine::ui::Label* type_ = nullptr;
  engine::ui::Label* info_ = nullptr;
  IconView* icon_ = nullptr;
  engine::ui::Button* equip_ = nullptr;
};

}  // namespace tolvarin
