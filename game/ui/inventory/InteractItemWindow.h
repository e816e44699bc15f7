#pragma once

#include <string>

#include "engine/app/NodeRef.h"
#include "game/ui/BaseWindow.h"

namespace engine::ui {
class Button;
}

namespace tolvarin {

struct EquipmentBase;
struct ItemBase;

// The action window on one item or one piece of equipment: 查看, 使用 (items), 装备/卸下
// (pieces) and 出售. It keeps the thing by id, so a thing that went meanwhile closes it.
class InteractItemWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "InteractItemWindow";
  static constexpr const char* ViewText = "查看";
  static constexpr const char* UseText = "使用";
  static constexpr const char* EquipText = "装  备";
  static constexpr const char* UnEquipText = "卸  下";
  static constexpr const char* SellText = "出售";
  static constexpr const char* CannotUseText = "无法使用";
  static constexpr const char* PickWearerTitle = "选择要装备武器的角色";

  InteractItemWindow();

  // Opens the window on the thing; npcId is the character of the equipment inventory's
  // character mode, -1 for none.
  static InteractItemWindow* Show(const ItemBase& item);
  static InteractItemWindow* ShowEquip(const EquipmentBase& piece, int npcId);

  void UIInit(const ItemBase& item);
  void UIInitEquip(const EquipmentBase& piece, int npcId);
  void UpdateUI();

  void ActionView();
  void ActionUse();
  void ActionEquip();
  void ActionSell();

  bool IsEquip() const { return isEquip_; }
  int ThingId() const { return thingId_; }
  int currentNpc = -1;

  std::string TitleText() const;
  std::string DescriptionText() const;
  std::string TypeText() const;
  engine::ui::Button* UseButton() const;
  engine::ui::Button* EquipButton() const;

 private:
  // The item shown, or null (a piece shown, or the item left the catalogue).
  const ItemBase* Item() const;
  // The piece shown, or null once it left the bag.
  EquipmentBase* Piece() const;
  void RefreshEquipInventory();
  void PutOn(EquipmentBase& piece, int npcId);

  bool isEquip_ = false;
  int thingId_ = -1;
  engine::NodeRef icon_, title_, description_, type_, view_, use_, equip_, sell_;
};

}  // namespace tolvarin
