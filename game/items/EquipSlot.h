#pragma once

#include "engine/json/Record.h"
#include "game/items/EquipmentBase.h"

namespace tolvarin {

// One piece of equipment in a backpack; the slot owns the piece.
struct EquipSlot {
  EquipmentBase Equip;

  static void Describe(engine::RecordBuilder<EquipSlot>& r);
};

}  // namespace tolvarin
