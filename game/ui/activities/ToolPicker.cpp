/*
 * Narrows the given tool names to those with a count above zero in the inventory, in the order of
 * kinds, and leaves the choosing to the shared item list.
 */
#include "game/ui/activities/ToolPicker.h"

#include <utility>
#include <vector>

#include "game/items/InventoryMgr.h"
#include "game/ui/common/InteractUtility.h"

namespace tolvarin {

void ChooseOwnedTool(std::span<const std::string_view> kinds, const std::string& title,
                     std::function<void(int)> picked) {
  std::vector<std::string> owned;
  for (std::string_view name : kinds) {
    if (InventoryMgr::GetItemNum(std::string(name)) > 0) owned.emplace_back(name);
  }
  InteractUtility::CreateItemList(owned, std::move(picked), true, false, title);
}

}  // namespace tolvarin
