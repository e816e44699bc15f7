#pragma once

namespace tolvarin {

// Registers the mission window and the person picker (kept when already registered).
void RegisterMissionTemplates();

}  // namespace tolvarin
