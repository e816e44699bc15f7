#include "game/ui/main/MainTemplates.h"

namespace tolvarin {

void RegisterMainTemplates() {}

}  // namespace tolvarin
