/*
 * Registers both slots of an inventory event, so its record form carries the two together.
 */
#include "game/items/EventInventoryDto.h"

#include "engine/json/Reflect.h"

namespace tolvarin {

void EventInventoryDto::Describe(engine::RecordBuilder<EventInventoryDto>& r) {
  r.Field("itemSlot", &EventInventoryDto::itemSlot);
  r.Field("equipSlot", &EventInventoryDto::equipSlot);
}

}  // namespace tolvarin
