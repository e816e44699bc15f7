/*
 * Registers the slot's piece for the slot's record form.
 */
#include "game/items/EquipSlot.h"

#include "engine/json/Reflect.h"

namespace tolvarin {

void EquipSlot::Describe(engine::RecordBuilder<EquipSlot>& r) {
  r.Field("Equip", &EquipSlot::Equip);
}

}  // namespace tolvarin
