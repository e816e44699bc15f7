/*
 * Registers a factory for each of the two windows under its "Prefabs/" path.
 */
#include "game/ui/save/SaveTemplates.h"

#include <memory>
#include <string>

#include "game/base/Templates.h"
#include "game/ui/save/SaveWindow.h"
#include "game/ui/save/SettingWindow.h"

namespace tolvarin {

void RegisterSaveTemplates() {
  // SettingWindow::OpenList creates the list by this path, so registration must come first.
  Templates::Keep(std::string("Prefabs/") + SaveWindow::TemplateName,
                  [] { return std::make_unique<SaveWindow>(); });
  Templates::Keep(std::string("Prefabs/") + SettingWindow::WndName,
                  [] { return std::make_unique<SettingWindow>(); });
}

}  // namespace tolvarin
