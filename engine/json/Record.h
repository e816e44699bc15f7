#pragma once

// The light half of the reflection layer: what a record's header needs to declare its field
// list. The field list itself is written in the record's .cpp, which includes
// "engine/json/Reflect.h".
//
//   struct TimeData {
//     int Day = 0;
//     int Hour = 0;
//     static void Describe(engine::RecordBuilder<TimeData>& r);
//   };
//
//   void TimeData::Describe(engine::RecordBuilder<TimeData>& r) {
//     r.Field("Day", &TimeData::Day);
//     r.Field("Hour", &TimeData::Hour);
//   }

namespace engine {

template <class T>
class RecordBuilder;

}  // namespace engine
