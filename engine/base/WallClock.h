#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A local calendar date and time of day. No time zone: the game only ever shows and stores
// local time, so conversions below treat it as if it were UTC.
struct DateTime {
  int year = 1;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  bool operator==(const DateTime&) const = default;
};

// The date and time of day where the game wants it (save stamps, idle cards). Tests replace it
// with a fake that stands still unless advanced.
class WallClock {
 public:
  static DateTime Now();
  static void Set(const DateTime& now);
  static void Advance(double seconds);  // starts the fake at the current system time if unset
  static void UseSystem();
  static bool IsFake();
};

// "yyyy/MM/dd HH:mm:ss" - the one form of save stamps.
std::string FormatDateTime(const DateTime& dt);
// Reads "yyyy/MM/dd HH:mm:ss" or "yyyy-MM-dd HH:mm:ss" (surrounding spaces allowed); false and
// `out` untouched on anything else, including impossible dates like 02/30.
bool ParseDateTime(std::string_view text, DateTime& out);
// "MM/dd HH:mm"
std::string FormatMonthDayTime(const DateTime& dt);
// "HH:mm:ss"
std::string FormatTimeOfDay(const DateTime& dt);
// A span as "hh:mm:ss", two digits each; whole days are dropped (26 h -> "02:00:00").
std::string FormatSpan(double seconds);

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValid(const DateTime& dt);
// 0 = Sunday .. 6 = Saturday.
int DayOfWeek(const DateTime& dt);

// 100 ns units since 0001-01-01 00:00:00.
int64_t Ticks(const DateTime& dt);
DateTime FromTicks(int64_t ticks);
// Milliseconds since 1970-01-01 00:00:00, the local time read as UTC.
int64_t UnixMs(const DateTime& dt);
DateTime FromUnixMs(int64_t ms);

}  // namespace engine
