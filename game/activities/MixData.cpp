/*
 * Binds the recipe fields to the JSON keys with which MixManager::LoadRecipes reads the recipe
 * tables.
 */
#include "game/activities/MixData.h"

#include "engine/json/Reflect.h"

namespace tolvarin {

void MixData::Describe(engine::RecordBuilder<MixData>& r) {
  r.Field("Name", &MixData::Name);
  r.List("Data", &MixData::Data);
  r.Field("MinQuality", &MixData::MinQuality);
  r.Field("MaxQuality", &MixData::MaxQuality);
}

}  // namespace tolvarin
