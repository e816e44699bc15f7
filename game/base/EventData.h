#pragma once

#include <string>

#include "engine/json/Record.h"

namespace tolvarin {

// Marker base of everything passed along the event bus. Listeners receive a pointer that may be
// null and must not keep it: a raiser may reuse one object for many dispatches.
struct ISFEventData {
  virtual ~ISFEventData() = default;
};

// The data of an event as a concrete record, or null when it is absent or of another type.
template <class T>
T* EventDataAs(ISFEventData* data) {
  return dynamic_cast<T*>(data);
}

struct EventDefaultDto : ISFEventData {
  std::string Message;
  static void Describe(engine::RecordBuilder<EventDefaultDto>& r);
};

struct EventCommonDto : ISFEventData {
  std::string Receiver;
  std::string Action;
  static void Describe(engine::RecordBuilder<EventCommonDto>& r);
};

struct EventPanelDto : ISFEventData {
  std::string Receiver;
  std::string Action;
  float Num = 0;
  static void Describe(engine::RecordBuilder<EventPanelDto>& r);
};

struct EventAttributeDto : ISFEventData {
  std::string Kind;
  static void Describe(engine::RecordBuilder<EventAttributeDto>& r);
};

// Passed between battle components directly, not along the bus.
struct EventDemageDto : ISFEventData {
  std::string Kind;
  float Num = 0;
  int UnitId = 0;
  static void Describe(engine::RecordBuilder<EventDemageDto>& r);
};

}  // namespace tolvarin
