#pragma once

namespace tolvarin {

// The slot list and the settings window.
void RegisterSaveTemplates();

}  // namespace tolvarin
