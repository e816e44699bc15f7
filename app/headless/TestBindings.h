#pragma once

#include <string>

namespace engine {
class App;
class LuaState;
}  // namespace engine

namespace tolvarin::headless {

// The functions a test script has besides the game's own bindings: frame stepping, the wall
// clock, the state text (and, with the widget layer, clicks and screen reads).
void RegisterTestBindings(engine::LuaState& lua, engine::App& app, const std::string& shotsDir);

}  // namespace tolvarin::headless
