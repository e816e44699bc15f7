/*
 * Registers a maker for each of the three workbench windows under "Prefabs/" plus that window's
 * WndName, the same constant its constructor passes on as the window's name.
 */
#include "game/ui/mix/MixTemplates.h"

#include <memory>
#include <string>

#include "game/base/Templates.h"
#include "game/ui/mix/MixWindow.h"

namespace tolvarin {

void RegisterMixTemplates() {
  Templates::Keep(std::string("Prefabs/") + CookWindow::WndName,
                  [] { return std::make_unique<CookWindow>(); });
  Templates::Keep(std::string("Prefabs/") + MedicineWindow::WndName,
                  [] { return std::make_unique<MedicineWindow>(); });
  Templates::Keep(std::string("Prefabs/") + MakeWindow::WndName,
                  [] { return std::make_unique<MakeWindow>(); });
}

}  // namespace tolvarin
