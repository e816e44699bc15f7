#pragma once

namespace tolvarin {

// Registers the templates of the log and phone message windows (kept when already registered).
void RegisterLogTemplates();

}  // namespace tolvarin
