#pragma once

namespace tolvarin {

// The inventories, the action window and the item and equipment detail panels.
void RegisterInventoryTemplates();

}  // namespace tolvarin
