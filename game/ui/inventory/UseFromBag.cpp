#include "game/ui/inventory/UseFromBag.h"

#include "engine/base/Log.h"
#include "game/base/MessageHelper.h"
#include "game/items/ItemBase.h"

namespace tolvarin {

// The item use rules are not in the game yet: until they are, nothing can be used from the
// bag. With them this becomes ItemUse::UseItem(item), CannotUse mapping to CannotUse and every
// other outcome to Used (the rules take the unit themselves).
UseFromBag::Result UseFromBag::Use(const ItemBase& item) {
  engine::Log::Debug("UseFromBag: no item use rules for " + item.Name);
  MessageHelper::ShowInfo("无法使用", 1.5f);
  return Result::CannotUse;
}

}  // namespace tolvarin
