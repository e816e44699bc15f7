/*
 * Supplies the item side of the shared inventory list. Filter copies the matching backpack slots
 * into two parallel vectors, ids and amounts, and returns their length; BindCell later reads both
 * at the cell's index. The two must therefore be cleared and filled together.
 */
#include "game/ui/inventory/InventoryWindow.h"

#include "engine/base/Log.h"
#include "game/characters/NpcData.h"
#include "game/characters/PeopleState.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/ui/inventory/InventoryGrid.h"

namespace tolvarin {

InventoryWindow::InventoryWindow()
    : InventoryListWindow(
          WndName, "物品",
          {"全部", ItemTypeName(ItemType::CONSUME), ItemTypeName(ItemType::MATERIAL),
           ItemTypeName(ItemType::BOOK), ItemTypeName(ItemType::OTHER)},
          EventCode::EVENT_INVENTORY_ITEM) {}

int InventoryWindow::Filter(int index) {
  items_.clear();
  counts_.clear();
  const PeopleState* people = PeopleState::TryCurrent();
  if (!people || !people->Party || people->Party->empty()) return 0;
  for (const ItemSlot& slot : people->Player().Backpack.ItemSlots) {
    const ItemBase* item = InventoryMgr::GetItem(slot.Id);
    if (item == nullptr) {
      engine::Log::Debug("InventoryWindow: no item with id " + std::to_string(slot.Id));
      continue;
    }
    // Tab 0 takes every type and tab n the type whose enum value is n - 1, so tab 2 keeps value 1.
    // The tab order given to the constructor has to follow the enum.
    if (index != 0 && static_cast<int>(item->ItemType) != index - 1) continue;
    items_.push_back(slot.Id);
    counts_.push_back(slot.Num);
  }
  return static_cast<int>(items_.size());
}

std::unique_ptr<engine::Node> InventoryWindow::MakeCell() {
  return std::make_unique<InventoryGrid>();
}

void InventoryWindow::BindCell(engine::Node& node, int index) {
  auto* cell = dynamic_cast<InventoryGrid*>(&node);
  // An index outside the last filter result leaves the cell as it was.
  if (!cell || index < 0 || index >= static_cast<int>(items_.size())) return;
  const std::size_t i = static_cast<std::size_t>(index);
  if (const ItemBase* item = InventoryMgr::GetItem(items_[i])) cell->UIInit(*item, counts_[i]);
}

}  // namespace tolvarin
