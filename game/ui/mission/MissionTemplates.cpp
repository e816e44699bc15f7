/*
 * Hands Templates a factory for the mission window and one for the person picker, each keyed by
 * "Prefabs/" plus the window's WndName and making a new window per call.
 */
#include "game/ui/mission/MissionTemplates.h"

#include <memory>
#include <string>

#include "game/base/Templates.h"
#include "game/ui/mission/MissionWindow.h"
#include "game/ui/select/SelectNpcWindow.h"

namespace tolvarin {

void RegisterMissionTemplates() {
  Templates::Keep(std::string("Prefabs/") + MissionWindow::WndName,
                  [] { return std::make_unique<MissionWindow>(); });
  Templates::Keep(std::string("Prefabs/") + SelectNpcWindow::WndName,
                  [] { return std::make_unique<SelectNpcWindow>(); });
}

}  // namespace tolvarin
