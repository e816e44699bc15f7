/*
 * Ties the two fields of a learned skill to their record names.
 */
#include "game/skills/SkillSimple.h"

#include "engine/json/Reflect.h"

namespace tolvarin {

void SkillSimple::Describe(engine::RecordBuilder<SkillSimple>& r) {
  r.Field("Id", &SkillSimple::Id);
  r.Field("Level", &SkillSimple::Level);
}

}  // namespace tolvarin
