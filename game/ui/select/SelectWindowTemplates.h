#pragma once

namespace tolvarin {

// "Prefabs/SelectWindow".
void RegisterSelectWindowTemplates();

}  // namespace tolvarin
