/*
 * Registers factories for the bounty, gathering, fishing and idle windows under "Prefabs/" plus
 * the window name, the same key that UiPresenter::OpenWindow tests before opening one.
 */
#include "game/ui/activities/ActivityTemplates.h"

#include <memory>
#include <string>

#include "game/base/Templates.h"
#include "game/ui/activities/FishWindow.h"
#include "game/ui/activities/GuaJiWindow.h"
#include "game/ui/activities/HerbWindow.h"
#include "game/ui/activities/XuanShangWindow.h"

namespace tolvarin {

void RegisterActivityTemplates() {
  const std::string prefix = "Prefabs/";
  // One class serves two templates: the constructor flag is false under WndName and true under
  // SimpleName.
  Templates::Keep(prefix + XuanShangWindow::WndName,
                  [] { return std::make_unique<XuanShangWindow>(false); });
  Templates::Keep(prefix + XuanShangWindow::SimpleName,
                  [] { return std::make_unique<XuanShangWindow>(true); });
  Templates::Keep(prefix + HerbWindow::WndName, [] { return std::make_unique<HerbWindow>(); });
  Templates::Keep(prefix + FishWindow::WndName, [] { return std::make_unique<FishWindow>(); });
  Templates::Keep(prefix + GuaJiWindow::WndName, [] { return std::make_unique<GuaJiWindow>(); });
}

}  // namespace tolvarin
