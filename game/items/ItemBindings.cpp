/*
 * Exposes item adding, counting and checking to Lua under the table InventoryMgr, each entry
 * passing straight on to the C++ class of that name.
 */
#include <string>

#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"
#include "game/core/ScriptBindings.h"
#include "game/items/InventoryMgr.h"

namespace tolvarin {

void RegisterItemBindings(engine::LuaState& lua) {
  // Lambdas pick one overload each and let the default npcId apply, since a function pointer would
  // lose it; scripts therefore add to the player's backpack.
  lua.Table("InventoryMgr")
      .Function("AddItem",
                [](const std::string& name, bool show) { InventoryMgr::AddItem(name, show); })
      .Function("AddItem", [](const std::string& name, int num,
                              bool show) { InventoryMgr::AddItem(name, num, show); })
      .Function("AddItem", [](int id, int num, bool show) { InventoryMgr::AddItem(id, num, show); })
      .Function("GetItemNum",
                [](const std::string& name) { return InventoryMgr::GetItemNum(name); })
      .Function("GetItemNum", [](int id) { return InventoryMgr::GetItemNum(id); })
      .Function("ItemCheck", [](const std::string& name, int num, bool show) {
        return InventoryMgr::ItemCheck(name, num, show);
      });
}

}  // namespace tolvarin
