#include <string>
#include "engine/base/Log.h"

#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"
#include "game/activities/MixManager.h"
#include "game/items/InventoryMgr.h"
#include "game/session/ScriptBindings.h"

namespace tolvarin {
namespace {

// Runs `learn` on the catalogue item of that name; false (logged) without one.
template <class Learn>
bool WithItem(const std::string& name, Learn learn) {
  const ItemBase* item = InventoryMgr::GetItem(name);
  if (item == nullptr) {
    engine::Log::Debug("MixManager: no item " + name);
    return false;
  }
  return learn(*item);
}

}  // namespace

void RegisterMixBindings(engine::LuaState& lua) {
  // Each returns true when the recipe was new (the recipe item is then used up).
  lua.Table("MixManager")
      .Function("AddCook",
                [](const std::string& name) {
                  return WithItem(name, [](const ItemBase& i) { return MixManager::AddCook(i); });
                })
      .Function("AddMedicine",
                [](const std::string& name) {
                  return WithItem(name,
                                  [](const ItemBase& i) { return MixManager::AddMedicine(i); });
                })
      .Function("AddMake",
                [](const std::string& name, bool isSuit) {
                  return WithItem(
                      name, [isSuit](const ItemBase& i) { return MixManager::AddMake(i, isSuit); });
                })
      .Function("LearnFromItem", [](const std::string& name) {
        return WithItem(name, [](const ItemBase& i) { return MixManager::LearnFromItem(i); });
      });
}

}  // namespace tolvarin
