#pragma once

#include "engine/json/Record.h"
#include "game/base/EventData.h"
#include "game/items/EquipSlot.h"
#include "game/items/ItemSlot.h"

namespace tolvarin {

// An inventory change: the item slot as it is now, or the equipment added (empty on removal).
struct EventInventoryDto : ISFEventData {
  ItemSlot itemSlot;
  EquipSlot equipSlot;
  static void Describe(engine::RecordBuilder<EventInventoryDto>& r);
};

}  // namespace tolvarin
