#pragma once

#include "engine/json/Record.h"

namespace tolvarin {

// A learned inner art: the art's id and its level (levels start at 0).
struct GFSimple {
  int Id = 0;
  int Level = 0;

  static void Describe(engine::RecordBuilder<GFSimple>& r);
};

}  // namespace tolvarin
