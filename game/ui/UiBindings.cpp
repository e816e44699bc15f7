#include <string>

#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"
#include "game/ui/UIMgr.h"
#include "game/ui/UiBindings.h"

namespace tolvarin {

// Scripts open and close windows by name or by id; whether it worked comes back as a bool.
void RegisterUiBindings(engine::LuaState& lua) {
  lua.Table("UIMgr")
      .Function("OpenWnd", [](const std::string& name) { return UIMgr::OpenWnd(name) != nullptr; })
      .Function("OpenWnd",
                [](int id) { return UIMgr::OpenWnd(static_cast<UIPanelEnum>(id)) != nullptr; })
      .Function("CloseWnd", [](const std::string& name) { UIMgr::CloseWnd(name); })
      .Function("CloseWnd", [](int id) { UIMgr::CloseWnd(static_cast<UIPanelEnum>(id)); })
      .Function("IsWndOpen", [](const std::string& name) { return UIMgr::IsWndOpen(name); })
      .Function("IsWndOpen",
                [](int id) { return UIMgr::IsWndOpen(PanelName(static_cast<UIPanelEnum>(id))); });
}

}  // namespace tolvarin
