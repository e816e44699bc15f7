#pragma once

namespace tolvarin {

// The casino and the picture puzzle.
void RegisterMinigameTemplates();

}  // namespace tolvarin
