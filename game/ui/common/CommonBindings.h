#pragma once

namespace engine {
class LuaState;
}

namespace tolvarin {

// The common dialogs for scripts: MessageHelper.ShowConfirm / ShowDetailMessage and the
// InteractUtility table (progress bar, input box, loading overlay).
void RegisterCommonBindings(engine::LuaState& lua);

}  // namespace tolvarin
