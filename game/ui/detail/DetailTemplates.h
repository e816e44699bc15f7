#pragma once

namespace tolvarin {

// "Prefabs/DetailWindow".
void RegisterDetailTemplates();

}  // namespace tolvarin
