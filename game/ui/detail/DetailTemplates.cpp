/*
 * Registers the detail window under its prefab path, with a factory that makes a new DetailWindow
 * per call.
 */
#include "game/ui/detail/DetailTemplates.h"

#include <memory>
#include <string>

#include "game/base/Templates.h"
#include "game/ui/detail/DetailWindow.h"

namespace tolvarin {

void RegisterDetailTemplates() {
  Templates::Keep(std::string("Prefabs/") + DetailWindow::WndName,
                  [] { return std::make_unique<DetailWindow>(); });
}

}  // namespace tolvarin
