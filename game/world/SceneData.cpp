/*
 * Binds places and the entries listed in them to their JSON field names, and turns an entry's type
 * into text.
 */
#include "game/world/SceneData.h"

#include "engine/json/Reflect.h"

namespace tolvarin {

// Looked up through the enumeration's table and copied into a string the caller owns.
std::string SceneGridData::GetTypeName() const {
  return std::string(engine::EnumText(Type));
}

void SceneGridData::Describe(engine::RecordBuilder<SceneGridData>& r) {
  r.Field("Name", &SceneGridData::Name);
  r.Field("Type", &SceneGridData::Type);
  r.Field("Show", &SceneGridData::Show);
  r.Field("ShowTime", &SceneGridData::ShowTime);
}

void SceneData::Describe(engine::RecordBuilder<SceneData>& r) {
  r.Field("Id", &SceneData::Id);
  r.Field("Name", &SceneData::Name);
  r.Field("Description", &SceneData::Description);
  r.Field("PosX", &SceneData::PosX);
  r.Field("PosZ", &SceneData::PosZ);
  r.Field("Unlocked", &SceneData::Unlocked);
  r.List("Contents", &SceneData::Contents);
}

}  // namespace tolvarin
