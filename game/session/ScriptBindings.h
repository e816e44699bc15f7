#pragma once

namespace engine {
class LuaState;
}

namespace tolvarin {

// The one scripting surface: every manager as a global table under its code name, records as
// live references. Dialogue scripts, flowchart commands and test scripts all get this.
void RegisterScriptBindings(engine::LuaState& lua);

// Each subsystem registers its own managers.
void RegisterCoreBindings(engine::LuaState& lua);
void RegisterWorldBindings(engine::LuaState& lua);
void RegisterCharacterBindings(engine::LuaState& lua);
void RegisterItemBindings(engine::LuaState& lua);
void RegisterSkillBindings(engine::LuaState& lua);
void RegisterUiBindings(engine::LuaState& lua);

}  // namespace tolvarin
