#pragma once

namespace tolvarin {

// The full-canvas cover (a plain panel) put below a window that has a background.
inline constexpr const char* PopupBackgroundTemplate = "Prefabs/PopupBackground";

// Registers the templates the window layer itself needs (kept when already registered).
void RegisterUiTemplates();

}  // namespace tolvarin
