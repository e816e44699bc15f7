/*
 * Lists the two fields that make up a backpack stack's record.
 */
#include "game/items/ItemSlot.h"

#include "engine/json/Reflect.h"

namespace tolvarin {

void ItemSlot::Describe(engine::RecordBuilder<ItemSlot>& r) {
  r.Field("Id", &ItemSlot::Id);
  r.Field("Num", &ItemSlot::Num);
}

}  // namespace tolvarin
