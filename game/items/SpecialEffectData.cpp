/*
 * Lists the record fields of a special effect, taking the shared ones from ObjectBase first.
 */
#include "game/items/SpecialEffectData.h"

#include "engine/json/Reflect.h"

namespace tolvarin {

void SpecialEffectData::Describe(engine::RecordBuilder<SpecialEffectData>& r) {
  r.Base<ObjectBase>();
  r.Field("Type", &SpecialEffectData::Type);
  r.Field("Description", &SpecialEffectData::Description);
}

}  // namespace tolvarin
