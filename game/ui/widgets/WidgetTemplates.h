#pragma once

namespace tolvarin {

// Registers the templates of the shared widgets: the hover tip, the image viewer, and the
// plain talk panel with its option (kept when already registered).
void RegisterWidgetTemplates();

}  // namespace tolvarin
