/*
 * Binds usable scene objects and their properties to JSON field names.
 */
#include "game/world/SceneObjectData.h"

#include "engine/json/Reflect.h"

namespace tolvarin {

void SceneObjectProperty::Describe(engine::RecordBuilder<SceneObjectProperty>& r) {
  r.Field("Level", &SceneObjectProperty::Level);
  r.Field("Name", &SceneObjectProperty::Name);
}

void SceneObjectData::Describe(engine::RecordBuilder<SceneObjectData>& r) {
  // Name, by which objects are looked up, comes from ObjectBase, so it is not listed among the
  // fields below.
  r.template Base<ObjectBase>();
  r.Field("IsShow", &SceneObjectData::IsShow);
  r.Field("Value", &SceneObjectData::Value);
  r.Field("Description", &SceneObjectData::Description);
  r.Field("Properties", &SceneObjectData::Properties);
}

}  // namespace tolvarin
