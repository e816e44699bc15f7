#pragma once

#include <string_view>

namespace engine {
class App;
class LuaState;
}  // namespace engine

namespace tolvarin {

// The first scene of the program: the title screen.
inline constexpr std::string_view kTitleScene = "Start";

// Registers the game's scenes, with the whole interface, with the app the executables (and
// tests) drive. The app must outlive every game started in it.
void RegisterGameScenes(engine::App& app);

// The one scripting surface: every manager as a global table under its code name, records as
// live references. Dialogue scripts, flowchart commands and test scripts all get this.
void RegisterScriptBindings(engine::LuaState& lua);

}  // namespace tolvarin
