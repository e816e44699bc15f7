#pragma once

namespace tolvarin {

// Registers the templates of the common dialogs and the message panel (kept when already
// registered).
void RegisterCommonTemplates();

}  // namespace tolvarin
