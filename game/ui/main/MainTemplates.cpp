/*
 * Registers a factory that builds a fresh UIMain under its template path.
 */
#include "game/ui/main/MainTemplates.h"

#include <memory>

#include "game/base/Templates.h"
#include "game/ui/UIMain.h"

namespace tolvarin {

void RegisterMainTemplates() {
  Templates::Keep(UIMain::TemplatePath, [] { return std::make_unique<UIMain>(); });
}

}  // namespace tolvarin
