#pragma once

namespace tolvarin {

// Registers the templates of the shared widgets: tips, the image viewer (kept when already
// registered).
void RegisterWidgetTemplates();

}  // namespace tolvarin
