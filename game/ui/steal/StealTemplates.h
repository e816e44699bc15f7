#pragma once

namespace tolvarin {

// "Prefabs/StealWindow".
void RegisterStealTemplates();

}  // namespace tolvarin
