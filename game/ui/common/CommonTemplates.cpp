#include "game/ui/common/CommonTemplates.h"

namespace tolvarin {

void RegisterCommonTemplates() {}

}  // namespace tolvarin
