#include "game/ui/minigame/MinigameTemplates.h"

#include <memory>
#include <string>

#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"
#include "game/base/GamePresenter.h"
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

void RegisterMinigameBindings(engine::LuaState& lua) {
  lua.Table("DialogMgr")
      .Function("SetGamePuzzle", [](const std::string& miss, const std::string& name, int size) {
        return GamePresenter::Current().StartPuzzle(miss, name, size);
      });
}

}  // namespace tolvarin
