#pragma once

namespace engine {
class LuaState;
}

namespace tolvarin {

// The casino and the picture puzzle.
void RegisterMinigameTemplates();
// DialogMgr.SetGamePuzzle(miss, name, size): scripts start a puzzle.
void RegisterMinigameBindings(engine::LuaState& lua);

}  // namespace tolvarin
