/*
 * Registers one factory for each trade window under "Prefabs/" plus that window's own WndName, so
 * creating one by template needs the same path.
 */
#include "game/ui/trade/TradeTemplates.h"

#include <memory>
#include <string>

#include "game/base/Templates.h"
#include "game/ui/trade/InteractTradeWindow.h"
#include "game/ui/trade/ShopWindow.h"
#include "game/ui/trade/TradeWindow.h"

namespace tolvarin {

void RegisterTradeTemplates() {
  // Starting from a std::string makes + join the texts, here into "Prefabs/TradeWindow"; two plain
  // char pointers cannot be added.
  Templates::Keep(std::string("Prefabs/") + TradeWindow::WndName,
                  [] { return std::make_unique<TradeWindow>(); });
  Templates::Keep(std::string("Prefabs/") + InteractTradeWindow::WndName,
                  [] { return std::make_unique<InteractTradeWindow>(); });
  Templates::Keep(std::string("Prefabs/") + ShopWindow::WndName,
                  [] { return std::make_unique<ShopWindow>(); });
}

}  // namespace tolvarin
