/*
 * Binds a mission record to its JSON field names, so that its step, state, counters and hours
 * since completion are kept in saves.
 */
#include "game/world/MissionSave.h"

#include "engine/json/Reflect.h"

namespace tolvarin {

void MissionSave::Describe(engine::RecordBuilder<MissionSave>& r) {
  r.Field("Id", &MissionSave::Id);
  r.Field("Name", &MissionSave::Name);
  r.Field("Step", &MissionSave::Step);
  r.Field("MissionState", &MissionSave::MissionState);
  r.List("Triggers", &MissionSave::Triggers);
  r.Field("CompleteTime", &MissionSave::CompleteTime);
}

}  // namespace tolvarin
