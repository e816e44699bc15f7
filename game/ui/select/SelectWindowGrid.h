#pragma once

#include <functional>
#include <string>

#include "engine/app/NodeRef.h"
#include "engine/ui/Button.h"

namespace tolvarin {

struct EquipmentBase;
struct ItemBase;
class IconView;

// One cell of the choice window. Pressing the cell shows the detail of what it holds; its
// 选择 button chooses it. A recycled cell is set again for each entry it shows.
class SelectWindowGrid : public engine::ui::Button {
 public:
  static constexpr const char* ChooseText = "选择";
  static constexpr const char* RemoveText = "不选择";

  SelectWindowGrid();

  // An item with the count held.
  void UIInit(const ItemBase& item, int count);
  void UIInitEquip(const EquipmentBase& piece);
  // The empty choice: no picture, the remove look, no texts.
  void UIInitEmpty();

  std::function<void()> OnChoose;
  std::function<void()> OnView;

  std::string NameText() const;
  std::string CountText() const;
  bool IsEmptyCell() const { return empty_; }
  IconView* Icon() const;
  engine::ui::Button* ChooseButton() const;

 private:
  // The 选择 button is named "选择:" + what it chooses, so a player's script can find it.
  void NameChoose(const std::string& thing);

  engine::NodeRef icon_;
  engine::NodeRef name_;
  engine::NodeRef count_;
  engine::NodeRef remove_;
  engine::NodeRef choose_;
  bool empty_ = false;
};

}  // namespace tolvarin
