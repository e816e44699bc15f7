#pragma once

namespace tolvarin {

// Makes the trade windows' templates known (once).
void RegisterTradeTemplates();

}  // namespace tolvarin
