/*
 * Binds a daily activity to its JSON field names, including the Limit and Effect pairs that
 * ScheduleMgr reads to judge and describe it.
 */
#include "game/world/ScheduleData.h"

#include "engine/json/Reflect.h"

namespace tolvarin {

void ScheduleData::Describe(engine::RecordBuilder<ScheduleData>& r) {
  r.Field("Name", &ScheduleData::Name);
  r.Field("Quality", &ScheduleData::Quality);
  r.Field("Type", &ScheduleData::Type);
  r.Field("Value", &ScheduleData::Value);
  r.Field("Limit", &ScheduleData::Limit);
  r.Field("Description", &ScheduleData::Description);
  r.Field("Effect", &ScheduleData::Effect);
}

}  // namespace tolvarin
