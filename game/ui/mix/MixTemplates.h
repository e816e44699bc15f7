#pragma once

namespace tolvarin {

// Makes the three workbench windows' templates known (once).
void RegisterMixTemplates();

}  // namespace tolvarin
