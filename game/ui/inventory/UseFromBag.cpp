#include "game/ui/inventory/UseFromBag.h"

#include "engine/base/Log.h"
#include "game/base/MessageHelper.h"
#include "game/items/ItemBase.h"

#if __has_include("game/session/ItemUse.h")
#include "game/session/ItemUse.h"
#define TOLVARIN_HAVE_ITEM_USE 1
#endif

namespace tolvarin {

UseFromBag::Result UseFromBag::Use(const ItemBase& item) {
#ifdef TOLVARIN_HAVE_ITEM_USE
  switch (ItemUse::UseItem(item)) {
    case ItemUse::Outcome::CannotUse:
      return Result::CannotUse;
    case ItemUse::Outcome::Used:
    case ItemUse::Outcome::Kept:
    case ItemUse::Outcome::Choosing:
      return Result::Used;
  }
  return Result::Used;
#else
  engine::Log::Debug("UseFromBag: no item use rules for " + item.Name);
  MessageHelper::ShowInfo("无法使用", 1.5f);
  return Result::CannotUse;
#endif
}

}  // namespace tolvarin
