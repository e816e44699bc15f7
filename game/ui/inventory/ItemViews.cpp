/*
 * Opens a detail panel through UIMgr, then fetches it by type and fills it with the given record.
 * The order matters: the panel is looked up after the open call, and if none is found, a debug
 * line is logged and nothing is filled.
 */
#include "game/ui/inventory/ItemViews.h"

#include "engine/base/Log.h"
#include "game/ui/UIMgr.h"
#include "game/ui/inventory/InteractEquip.h"
#include "game/ui/inventory/InteractItem.h"

namespace tolvarin {

void ItemViews::ShowItem(const ItemBase& item) {
  UIMgr::OpenWnd(UIPanelEnum::ViewItem);
  if (auto* panel = UIMgr::GetWnd<InteractItem>()) {
    panel->UIInit(item);
  } else {
    engine::Log::Debug("ItemViews: no item detail panel");
  }
}

void ItemViews::ShowEquip(const EquipmentBase& piece, bool isInternal, ObjectQuality minQuality,
                          ObjectQuality maxQuality) {
  UIMgr::OpenWnd(UIPanelEnum::ViewEquip);
  if (auto* panel = UIMgr::GetWnd<InteractEquip>()) {
    panel->UIInit(piece, isInternal, minQuality, maxQuality);
  } else {
    engine::Log::Debug("ItemViews: no equipment detail panel");
  }
}

}  // namespace tolvarin
