#include "game/ui/main/MainTemplates.h"

#include <memory>

#include "game/ui/Templates.h"
#include "game/ui/UIMain.h"

namespace tolvarin {

void RegisterMainTemplates() {
  if (!Templates::Has(UIMain::TemplatePath)) {
    Templates::Register(UIMain::TemplatePath, [] { return std::make_unique<UIMain>(); });
  }
}

}  // namespace tolvarin
