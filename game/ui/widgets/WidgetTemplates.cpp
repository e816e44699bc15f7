#include "game/ui/widgets/WidgetTemplates.h"

namespace tolvarin {

void RegisterWidgetTemplates() {}

}  // namespace tolvarin
