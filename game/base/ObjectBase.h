#pragma once

#include <string>

#include "engine/json/Record.h"
#include "game/base/ObjectQuality.h"

namespace tolvarin {

// Base record of every named game object (people, items, skills, scene objects, bounties, ...).
struct ObjectBase {
  int Id = 0;
  std::string Name;
  ObjectQuality Quality = ObjectQuality::NORMAL;

  // Name as rich text in the quality colour.
  std::string ColorName() const;
  // Display name of the quality; "" for a value outside the scale.
  std::string QualityName() const;
  // QualityName() as rich text in the quality colour.
  std::string QualityColorName() const;

  static void Describe(engine::RecordBuilder<ObjectBase>& r);
};

}  // namespace tolvarin
