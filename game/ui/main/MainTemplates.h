#pragma once

namespace tolvarin {

// Registers the templates of the main screen frame and the scene view (kept when already
// registered).
void RegisterMainTemplates();

}  // namespace tolvarin
