#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"
#include "game/base/Templates.h"
#include "game/ui/UIMgr.h"
#include "game/ui/UiBindings.h"

namespace tolvarin {
namespace {

const std::string& CheckedName(const std::string& name) {
  if (UIMgr::GetWnd(name) == nullptr && !Templates::Has("Prefabs/" + name)) {
    throw std::runtime_error("UIMgr.OpenWnd: no window named " + name);
  }
  return name;
}

}  // namespace

// Scripts open and close windows by name or by id; whether it worked comes back as a bool.
void RegisterUiBindings(engine::LuaState& lua) {
  lua.Table("UIMgr")
      // A name with no window and no template is a mistake in the script: it raises an error.
      .Function(
          "OpenWnd",
          [](const std::string& name) { return UIMgr::OpenWnd(CheckedName(name)) != nullptr; })
      .Function("OpenWnd",
                [](const std::string& name, std::function<void()> onOpen) {
                  return UIMgr::OpenWnd(CheckedName(name), std::move(onOpen)) != nullptr;
                })
      .Function(
          "OpenWnd",
          [](const std::string& name, std::function<void()> onOpen, std::function<void()> onClose) {
            return UIMgr::OpenWnd(CheckedName(name), std::move(onOpen), std::move(onClose)) !=
                   nullptr;
          })
      .Function("GetWnd", [](const std::string& name) { return UIMgr::GetWnd(name) != nullptr; })
      .Function("OpenWnd",
                [](int id) { return UIMgr::OpenWnd(static_cast<UIPanelEnum>(id)) != nullptr; })
      .Function("CloseWnd", [](const std::string& name) { UIMgr::CloseWnd(name); })
      .Function("CloseWnd", [](int id) { UIMgr::CloseWnd(static_cast<UIPanelEnum>(id)); })
      .Function("IsWndOpen", [](const std::string& name) { return UIMgr::IsWndOpen(name); })
      .Function("IsWndOpen",
                [](int id) { return UIMgr::IsWndOpen(PanelName(static_cast<UIPanelEnum>(id))); });
}

}  // namespace tolvarin
