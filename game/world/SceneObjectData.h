#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/base/ObjectBase.h"

namespace tolvarin {

// One function of a scene object (sleeping, cooking, ...), acted on by Name.
struct SceneObjectProperty {
  int Level = 0;
  std::string Name;
  static void Describe(engine::RecordBuilder<SceneObjectProperty>& r);
};

// A usable object placed in scenes; content only, never saved.
struct SceneObjectData : ObjectBase {
  bool IsShow = true;
  float Value = 0.0f;
  std::string Description;
  std::vector<SceneObjectProperty> Properties;

  float GetSellPrice() const { return Value * 0.5f; }

  static void Describe(engine::RecordBuilder<SceneObjectData>& r);
};

}  // namespace tolvarin
