#pragma once

namespace engine {
class LuaState;
}

namespace tolvarin {

// UIMgr for scripts: windows opened and closed by name or by id.
void RegisterUiBindings(engine::LuaState& lua);

}  // namespace tolvarin
