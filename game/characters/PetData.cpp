/*
 * Maps a pet template's members to named record fields, after the ObjectBase fields registered
 * through Base.
 */
#include "game/characters/PetData.h"

#include "engine/json/Reflect.h"

namespace tolvarin {

void PetData::Describe(engine::RecordBuilder<PetData>& r) {
  r.Base<ObjectBase>();
  r.Field("MinGrow", &PetData::MinGrow);
  r.Field("MaxGrow", &PetData::MaxGrow);
  r.Field("Talent", &PetData::Talent);
  r.Field("Description", &PetData::Description);
  r.Field("PetType", &PetData::PetType);
}

}  // namespace tolvarin
