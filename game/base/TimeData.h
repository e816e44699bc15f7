#pragma once

#include <string>

#include "engine/json/Record.h"

namespace tolvarin {

// A point or a span of game time in whole hours. Hour is 0-23 in a well-formed value.
struct TimeData {
  // The last day the game clock reaches (over 2700 years of play); day and hour sums stay far
  // inside an int.
  static constexpr int MaxDay = 1'000'000;

  int Day = 0;
  int Hour = 0;

  void Set(int day, int hour);
  int TotalHour() const;
  // Integer division and remainder truncate toward zero, so negative hours give negative parts.
  static TimeData Parse(int hours);
  // For example "3天18时".
  std::string ToString() const;
  // A new value: this one plus Parse(hours).
  TimeData AddHour(int hours) const;

  static void Describe(engine::RecordBuilder<TimeData>& r);
};

// Field sum with at most one carry from Hour into Day.
TimeData operator+(const TimeData& a, const TimeData& b);
// The non-negative distance between the two, whichever comes first.
TimeData operator-(const TimeData& a, const TimeData& b);
bool operator==(const TimeData& a, const TimeData& b);
bool operator!=(const TimeData& a, const TimeData& b);
bool operator>(const TimeData& a, const TimeData& b);
// Not strict on the hour: two equal times are each "less" than the other. The game's timers rely
// on this, so it is kept; never use it as an ordering for sorting.
bool operator<(const TimeData& a, const TimeData& b);
bool operator>=(const TimeData& a, const TimeData& b);
bool operator<=(const TimeData& a, const TimeData& b);

}  // namespace tolvarin
