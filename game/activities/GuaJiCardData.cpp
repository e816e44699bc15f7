#include "game/activities/GuaJiCardData.h"

#include "engine/json/Reflect.h"

namespace tolvarin {

void GuaJiCardData::Describe(engine::RecordBuilder<GuaJiCardData>& r) {
  r.Field("Id", &GuaJiCardData::Id);
  r.Field("StartTime", &GuaJiCardData::StartTime);
}

}  // namespace tolvarin
