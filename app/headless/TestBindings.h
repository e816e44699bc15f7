#pragma once

#include <string>

namespace engine {
class App;
class LuaState;
namespace ui {
class Input;
}
}  // namespace engine

namespace tolvarin::headless {

// The functions a test script has besides the game's own bindings: frame stepping, the wall
// clock, the state text, and clicks, typing and screen reads through the widget layer.
// `include(name)` runs lib/NAME.lua beside the script (shared steps of several scripts).
void RegisterTestBindings(engine::LuaState& lua, engine::App& app, engine::ui::Input& input,
                          const std::string& shotsDir, const std::string& scriptPath);

}  // namespace tolvarin::headless
