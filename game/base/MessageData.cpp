/*
 * Registers the fields of a phone message, and the list that holds such messages, under the names
 * the record builder uses.
 */
#include "game/base/MessageData.h"

#include "engine/json/Reflect.h"

namespace tolvarin {

void MessageGridData::Describe(engine::RecordBuilder<MessageGridData>& r) {
  r.Field("isNew", &MessageGridData::isNew);
  r.Field("Sender", &MessageGridData::Sender);
  r.Field("Message", &MessageGridData::Message);
  r.Field("Time", &MessageGridData::Time);
}

void MessageData::Describe(engine::RecordBuilder<MessageData>& r) {
  r.List("DataList", &MessageData::DataList);
}

}  // namespace tolvarin
