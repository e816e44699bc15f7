/*
 * Hands Templates a factory for each minigame window under the key "Prefabs/" plus that window's
 * WndName; a factory makes a new window on each call, and the caller owns it through the returned
 * unique_ptr.
 */
#include "game/ui/minigame/MinigameTemplates.h"

#include <memory>
#include <string>

#include "game/base/Templates.h"
#include "game/ui/minigame/CasinoWindow.h"
#include "game/ui/minigame/ComputerWindow.h"
#include "game/ui/minigame/PuzzleWindow.h"

namespace tolvarin {

void RegisterMinigameTemplates() {
  Templates::Keep(std::string("Prefabs/") + CasinoWindow::WndName,
                  [] { return std::make_unique<CasinoWindow>(); });
  Templates::Keep(std::string("Prefabs/") + PuzzleWindow::WndName,
                  [] { return std::make_unique<PuzzleWindow>(); });
  Templates::Keep(std::string("Prefabs/") + ComputerWindow::WndName,
                  [] { return std::make_unique<ComputerWindow>(); });
}

}  // namespace tolvarin
