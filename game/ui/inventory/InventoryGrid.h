#pragma once

#include "game/ui/inventory/InventoryCell.h"

namespace tolvarin {

struct ItemBase;

// A cell of the item inventory: the item's picture, coloured name and count. Pressing it
// opens the action window on the item.
class InventoryGrid : public InventoryCell {
 public:
  InventoryGrid();

  void UIInit(const ItemBase& item, int count);
  int ItemId() const { return itemId_; }

 private:
  int itemId_ = -1;
};

}  // namespace tolvarin
