#pragma once

#include <string>

#include "engine/json/Record.h"
#include "game/base/ObjectBase.h"

namespace tolvarin {

// A special effect equipment and skills can name by id; Description may hold game markup.
struct SpecialEffectData : ObjectBase {
  int Type = 0;
  std::string Description;

  static void Describe(engine::RecordBuilder<SpecialEffectData>& r);
};

}  // namespace tolvarin
