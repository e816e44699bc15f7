#pragma once

namespace tolvarin {

// The title screen and character creation.
void RegisterTitleTemplates();

}  // namespace tolvarin
