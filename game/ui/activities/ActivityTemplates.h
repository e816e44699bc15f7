#pragma once

namespace tolvarin {

// The bounty board, the gathering, fishing and idle windows and their picker.
void RegisterActivityTemplates();

}  // namespace tolvarin
