/*
 * Gives scripts a Faces function on the HerbWindow table, which looks the window up at each call
 * and raises an error when there is none of that type.
 */
#include "game/ui/activities/ActivityBindings.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"
#include "game/ui/UIMgr.h"
#include "game/ui/activities/HerbWindow.h"

namespace tolvarin {

void RegisterActivityUiBindings(engine::LuaState& lua) {
  lua.Table("HerbWindow").Function("Faces", [] {
    auto* window = dynamic_cast<HerbWindow*>(UIMgr::GetWnd(HerbWindow::WndName));
    if (window == nullptr) throw std::runtime_error("no gathering window");
    return window->Faces();
  });
}

}  // namespace tolvarin
