#pragma once

namespace tolvarin {

// The layer a window is placed in, bottom to top.
enum class WindowType { Fixed = 0, Normal = 1, Popup = 2 };

}  // namespace tolvarin
