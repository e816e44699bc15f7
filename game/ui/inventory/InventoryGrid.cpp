/*
 * Binds an item and its count to an inventory cell; a press looks the stored id up again and opens
 * the action window just when the item is still found.
 */
#include "game/ui/inventory/InventoryGrid.h"

#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/ui/icons/IconView.h"
#include "game/ui/inventory/InteractItemWindow.h"

namespace tolvarin {

InventoryGrid::InventoryGrid() : InventoryCell("InventoryGrid") {
  AddListener([this] {
    if (const ItemBase* item = InventoryMgr::GetItem(itemId_)) InteractItemWindow::Show(*item);
  });
}

void InventoryGrid::UIInit(const ItemBase& item, int count) {
  itemId_ = item.Id;
  SetText(item.Name);
  SetTexts(item.ColorName(), std::to_string(count));
  if (IconView* icon = Icon()) icon->SetItem(item);
  // Sets the shine both ways, as a reused cell may carry it from another item.
  SetShine(Shines(item.Quality));
}

}  // namespace tolvarin
