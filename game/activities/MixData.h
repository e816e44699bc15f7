#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/base/ObjectQuality.h"
#include "game/base/Pairs.h"

namespace tolvarin {

// One cooking, medicine or making recipe.
struct MixData {
  // "食谱：" / "配方：" / "图纸：" followed by the product's name.
  std::string Name;
  // Materials (item name, count) in display and consumption order.
  std::vector<StringToInt> Data;
  // Making only: bounds of the rolled quality.
  ObjectQuality MinQuality = ObjectQuality::NORMAL;
  ObjectQuality MaxQuality = ObjectQuality::NORMAL;

  static void Describe(engine::RecordBuilder<MixData>& r);
};

}  // namespace tolvarin
