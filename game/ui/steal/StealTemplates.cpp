/*
 * Keeps a factory for the theft window under a path built from the same name that
 * StealWindow::Show opens.
 */
#include "game/ui/steal/StealTemplates.h"

#include <memory>
#include <string>

#include "game/base/Templates.h"
#include "game/ui/steal/StealWindow.h"

namespace tolvarin {

void RegisterStealTemplates() {
  Templates::Keep(std::string("Prefabs/") + StealWindow::WndName,
                  [] { return std::make_unique<StealWindow>(); });
}

}  // namespace tolvarin
