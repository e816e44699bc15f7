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
void RegisterTestBindings(engine::LuaState& lua, engine::App& app, engine::ui::Input& input,
                          const std::string& shotsDir);

}  // namespace tolvarin::headless
