#include "game/ui/log/LogTemplates.h"

namespace tolvarin {

void RegisterLogTemplates() {}

}  // namespace tolvarin
