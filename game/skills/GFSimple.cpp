/*
 * Names the fields of a learned inner art for JSON.
 */
#include "game/skills/GFSimple.h"

#include "engine/json/Reflect.h"

namespace tolvarin {

void GFSimple::Describe(engine::RecordBuilder<GFSimple>& r) {
  r.Field("Id", &GFSimple::Id);
  r.Field("Level", &GFSimple::Level);
}

}  // namespace tolvarin
