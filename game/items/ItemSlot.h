#pragma once

#include "engine/json/Record.h"

namespace tolvarin {

// A stack of one catalogue item in a backpack.
struct ItemSlot {
  int Id = 0;   // ItemBase id
  int Num = 0;  // 1 to 9999 while the slot exists

  static void Describe(engine::RecordBuilder<ItemSlot>& r);
};

}  // namespace tolvarin
