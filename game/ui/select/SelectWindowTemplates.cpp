/*
 * Registers a factory under the window's prefab path; each call to it builds a new SelectWindow
 * and hands over ownership.
 */
#include "game/ui/select/SelectWindowTemplates.h"

#include <memory>
#include <string>

#include "game/base/Templates.h"
#include "game/ui/select/SelectWindow.h"

namespace tolvarin {

void RegisterSelectWindowTemplates() {
  Templates::Keep(std::string("Prefabs/") + SelectWindow::WndName,
                  [] { return std::make_unique<SelectWindow>(); });
}

}  // namespace tolvarin
