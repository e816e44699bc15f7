/*
 * Does day-and-hour arithmetic and comparison on game time. Addition and subtraction work field by
 * field and then carry or borrow one day, which relies on hours from 0 to 23.
 */
#include "game/base/TimeData.h"

#include "engine/json/Reflect.h"

namespace tolvarin {

void TimeData::Set(int day, int hour) {
  Day = day;
  Hour = hour;
}

// Day 3, hour 18 gives 3 * 24 + 18 = 90; Parse(90) turns it back.
int TimeData::TotalHour() const {
  return Day * 24 + Hour;
}

TimeData TimeData::Parse(int hours) {
  TimeData t;
  t.Day = hours / 24;
  t.Hour = hours % 24;
  return t;
}

std::string TimeData::ToString() const {
  return std::to_string(Day) + "天" + std::to_string(Hour) + "时";
}

TimeData TimeData::AddHour(int hours) const {
  return *this + Parse(hours);
}

void TimeData::Describe(engine::RecordBuilder<TimeData>& r) {
  r.Field("Day", &TimeData::Day);
  r.Field("Hour", &TimeData::Hour);
}

TimeData operator+(const TimeData& a, const TimeData& b) {
  TimeData t;
  t.Day = a.Day + b.Day;
  t.Hour = a.Hour + b.Hour;
  // Hours 20 + 10 make 30, which becomes one more day and hour 6.
  if (t.Hour > 23) {
    t.Day += 1;
    t.Hour -= 24;
  }
  return t;
}

TimeData operator-(const TimeData& a, const TimeData& b) {
  // Ordering the operands first keeps the result from depending on their order.
  const TimeData& later = a >= b ? a : b;
  const TimeData& earlier = a >= b ? b : a;
  TimeData t;
  t.Hour = later.Hour - earlier.Hour;
  t.Day = later.Day - earlier.Day;
  // Day 3 hour 2 minus day 1 hour 20 gives 2 days and -18 hours, then 1 day and 6 hours.
  if (t.Hour < 0) {
    t.Hour += 24;
    t.Day -= 1;
  }
  if (t.Day < 0) t.Day = 0;
  return t;
}

bool operator==(const TimeData& a, const TimeData& b) {
  return a.Day == b.Day && a.Hour == b.Hour;
}

bool operator!=(const TimeData& a, const TimeData& b) {
  return !(a == b);
}

bool operator>(const TimeData& a, const TimeData& b) {
  return a.Day > b.Day || (a.Day == b.Day && a.Hour > b.Hour);
}

bool operator<(const TimeData& a, const TimeData& b) {
  return a.Day < b.Day || (a.Day == b.Day && a.Hour <= b.Hour);
}

bool operator>=(const TimeData& a, const TimeData& b) {
  return a > b || a == b;
}

bool operator<=(const TimeData& a, const TimeData& b) {
  return a < b || a == b;
}

}  // namespace tolvarin
