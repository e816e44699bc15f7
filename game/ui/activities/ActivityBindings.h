#pragma once

namespace engine {
class LuaState;
}

namespace tolvarin {

// What scripts read of the activity windows: the faces of the open dig.
void RegisterActivityUiBindings(engine::LuaState& lua);

}  // namespace tolvarin
