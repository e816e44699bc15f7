#pragma once

#include <vector>

#include "game/ui/inventory/InventoryListWindow.h"

namespace tolvarin {

// The item inventory: tabs 全部 and the four item types, the player's item slots in backpack
// order.
class InventoryWindow : public InventoryListWindow {
 public:
  static constexpr const char* WndName = "InventoryWindow";

  InventoryWindow();

  // The item ids of the filtered slots, in backpack order.
  const std::vector<int>& Items() const { return items_; }

 protected:
  int Filter(int index) override;
  std::unique_ptr<engine::Node> MakeCell() override;
  void BindCell(engine::Node& cell, int index) override;

 private:
  std::vector<int> items_;
  std::vector<int> counts_;
};

}  // namespace tolvarin
