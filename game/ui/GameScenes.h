#pragma once

namespace engine {
class App;
class LuaState;
}  // namespace engine

namespace tolvarin {

// Registers the game's scenes, with the whole interface, with the app the executables (and
// tests) drive. The app must outlive every game started in it.
void RegisterGameScenes(engine::App& app);

// The one scripting surface: every manager as a global table under its code name, records as
// live references. Dialogue scripts, flowchart commands and test scripts all get this.
void RegisterScriptBindings(engine::LuaState& lua);

}  // namespace tolvarin
