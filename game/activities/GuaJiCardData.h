#pragma once

#include <cstdint>

#include "engine/json/Record.h"

namespace tolvarin {

// An idle card placed on the board.
struct GuaJiCardData {
  // Item id of the card.
  int Id = 0;
  // When it was placed, in 100-nanosecond ticks since the year 1.
  int64_t StartTime = 0;

  static void Describe(engine::RecordBuilder<GuaJiCardData>& r);
};

}  // namespace tolvarin
