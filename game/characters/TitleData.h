#pragma once

#include <string>

#include "engine/json/Record.h"
#include "game/base/ObjectBase.h"

namespace tolvarin {

// A title a person can wear (NpcData::TitleId).
struct TitleData : ObjectBase {
  std::string Description;

  static void Describe(engine::RecordBuilder<TitleData>& r);
};

}  // namespace tolvarin
