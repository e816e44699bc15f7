/*
 * Registers the members of each event record under the field names the record builder uses. The
 * shared base has no data members, so every Describe lists all the fields of its record.
 */
#include "game/base/EventData.h"

#include "engine/json/Reflect.h"

namespace tolvarin {

void EventDefaultDto::Describe(engine::RecordBuilder<EventDefaultDto>& r) {
  // Name and member pointer meet only in this call, so renaming the member leaves the field name
  // unchanged.
  r.Field("Message", &EventDefaultDto::Message);
}

void EventCommonDto::Describe(engine::RecordBuilder<EventCommonDto>& r) {
  r.Field("Receiver", &EventCommonDto::Receiver);
  r.Field("Action", &EventCommonDto::Action);
}

void EventPanelDto::Describe(engine::RecordBuilder<EventPanelDto>& r) {
  r.Field("Receiver", &EventPanelDto::Receiver);
  r.Field("Action", &EventPanelDto::Action);
  r.Field("Num", &EventPanelDto::Num);
}

void EventAttributeDto::Describe(engine::RecordBuilder<EventAttributeDto>& r) {
  r.Field("Kind", &EventAttributeDto::Kind);
}

void EventDemageDto::Describe(engine::RecordBuilder<EventDemageDto>& r) {
  r.Field("Kind", &EventDemageDto::Kind);
  r.Field("Num", &EventDemageDto::Num);
  r.Field("UnitId", &EventDemageDto::UnitId);
}

}  // namespace tolvarin
