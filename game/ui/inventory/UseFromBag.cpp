#include "game/ui/inventory/UseFromBag.h"

#include "game/items/ItemBase.h"
#include "game/session/ItemUse.h"

namespace tolvarin {

UseFromBag::Result UseFromBag::Use(const ItemBase& item) {
  // The rules show their own messages ("无法使用" among them) and take the unit used.
  return ItemUse::UseItem(item) == ItemUse::Outcome::CannotUse ? Result::CannotUse : Result::Used;
}

}  // namespace tolvarin
