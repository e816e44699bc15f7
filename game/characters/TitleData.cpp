/*
 * Registers a title's description as a named field on top of the ObjectBase fields.
 */
#include "game/characters/TitleData.h"

#include "engine/json/Reflect.h"

namespace tolvarin {

void TitleData::Describe(engine::RecordBuilder<TitleData>& r) {
  r.Base<ObjectBase>();
  r.Field("Description", &TitleData::Description);
}

}  // namespace tolvarin
