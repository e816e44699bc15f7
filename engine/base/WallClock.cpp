/*
 * Converts between calendar fields, ticks and Unix milliseconds, formats and parses dates, and
 * gives the current time from the system or a settable fake clock. A tick is 100 ns and tick 0 is
 * the start of 0001-01-01; the day arithmetic underneath counts from 1970-01-01, so conversions
 * shift between the two. Set and Advance switch the fake clock on and UseSystem switches it off,
 * all under one mutex. System time is read as local time, and no conversion here applies a zone
 * offset.
 */
#include "engine/base/WallClock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

constexpr int64_t TicksPerMs = 10'000;
constexpr int64_t TicksPerSecond = 10'000'000;
constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years run from March here, so January and February belong to the year before and a leap day
  // comes last, where it shifts no other month.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are moved down first: year -1 gives -400 /
  // 400 = -1, not 0.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Counts months from March as 0. The formula gives the days before each month: 0 for March, (153
  // + 2) / 5 = 31 for April.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, with the same March-based years and 400-year eras; the two must
// change together.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days passed so far, so that dividing by 365 gives a year from 0 to 399.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Undoes the month formula: day 31 gives (155 + 2) / 153 = 1, which is April, and the next line
  // makes it the 1st.
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

// 719162, the number added to a day count from 1970 to make it count from 0001-01-01.
const int64_t EpochDaysFromYear1 = -DaysFromCivil(1, 1, 1);

struct ClockState {
  std::mutex mutex;
  bool fake = false;
  int64_t fakeTicks = 0;
};

ClockState& Clock() {
  static ClockState state;
  return state;
}

DateTime SystemNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  DateTime dt;
  dt.year = tm.tm_year + 1900;
  dt.month = tm.tm_mon + 1;
  dt.day = tm.tm_mday;
  dt.hour = tm.tm_hour;
  dt.minute = tm.tm_min;
  dt.second = tm.tm_sec > 59 ? 59 : tm.tm_sec;  // a leap second is not a time of day we show
  // Before 1970 the remainder is negative; adding 1000 brings it back into 0 to 999.
  dt.millisecond = static_cast<int>(ms < 0 ? ms + 1000 : ms);
  return dt;
}

std::string Format(const char* pattern, int a, int b, int c) {
  char buf[32];
  std::snprintf(buf, sizeof buf, pattern, a, b, c);
  return buf;
}

// Reads 1..maxDigits digits; advances pos.
bool ReadNumber(std::string_view s, size_t& pos, int minDigits, int maxDigits, int& value) {
  int count = 0;
  int v = 0;
  while (pos < s.size() && count < maxDigits && s[pos] >= '0' && s[pos] <= '9') {
    v = v * 10 + (s[pos] - '0');
    ++pos;
    ++count;
  }
  // On failure value is untouched but pos may have moved, so a caller has to give up rather than
  // retry from pos.
  if (count < minDigits) return false;
  value = v;
  return true;
}

bool Expect(std::string_view s, size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

DateTime WallClock::Now() {
  ClockState& c = Clock();
  std::lock_guard lock(c.mutex);
  if (c.fake) return FromTicks(c.fakeTicks);
  return SystemNow();
}

void WallClock::Set(const DateTime& now) {
  ClockState& c = Clock();
  std::lock_guard lock(c.mutex);
  c.fake = true;
  c.fakeTicks = Ticks(now);
}

void WallClock::Advance(double seconds) {
  ClockState& c = Clock();
  std::lock_guard lock(c.mutex);
  if (!c.fake) {
    // The first Advance freezes the clock at the present system time, even when seconds is zero or
    // not finite.
    c.fake = true;
    c.fakeTicks = Ticks(SystemNow());
  }
  if (!std::isfinite(seconds)) return;
  // The clock stays within the years every date form can show, and the sum cannot overflow.
  static const int64_t maxTicks = Ticks(DateTime{9999, 12, 31, 23, 59, 59, 999});
  const double delta = seconds * TicksPerSecond;
  // Both limits are tested while delta is still a double, so llround only sees amounts that fit
  // between them.
  if (delta >= static_cast<double>(maxTicks - c.fakeTicks)) {
    c.fakeTicks = maxTicks;
  } else if (delta <= -static_cast<double>(c.fakeTicks)) {
    // Tick 0 is the earliest time the clock can show.
    c.fakeTicks = 0;
  } else {
    c.fakeTicks += static_cast<int64_t>(std::llround(delta));
  }
}

void WallClock::UseSystem() {
  ClockState& c = Clock();
  std::lock_guard lock(c.mutex);
  // The old fakeTicks stays behind unused: a later Advance starts again from the system time.
  c.fake = false;
}

bool WallClock::IsFake() {
  ClockState& c = Clock();
  std::lock_guard lock(c.mutex);
  return c.fake;
}

std::string FormatDateTime(const DateTime& dt) {
  return Format("%04d/%02d/%02d", dt.year, dt.month, dt.day) + " " + FormatTimeOfDay(dt);
}

bool ParseDateTime(std::string_view text, DateTime& out) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  DateTime dt;
  size_t pos = 0;
  if (!ReadNumber(text, pos, 4, 4, dt.year)) return false;
  if (pos >= text.size() || (text[pos] != '/' && text[pos] != '-')) return false;
  // The second separator must equal the first: "2024-5-1 7:00:00" parses, "2024/5-1 7:00:00" does
  // not.
  const char sep = text[pos++];
  if (!ReadNumber(text, pos, 1, 2, dt.month) || !Expect(text, pos, sep)) return false;
  if (!ReadNumber(text, pos, 1, 2, dt.day) || !Expect(text, pos, ' ')) return false;
  if (!ReadNumber(text, pos, 1, 2, dt.hour) || !Expect(text, pos, ':')) return false;
  if (!ReadNumber(text, pos, 1, 2, dt.minute) || !Expect(text, pos, ':')) return false;
  if (!ReadNumber(text, pos, 1, 2, dt.second)) return false;
  // Trailing text and impossible dates such as 30 February fail here, before out is written, so a
  // failed parse leaves it as it was.
  if (pos != text.size() || !IsValid(dt)) return false;
  out = dt;
  return true;
}

std::string FormatMonthDayTime(const DateTime& dt) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d %02d:%02d", dt.month, dt.day, dt.hour, dt.minute);
  return buf;
}

std::string FormatTimeOfDay(const DateTime& dt) {
  return Format("%02d:%02d:%02d", dt.hour, dt.minute, dt.second);
}

std::string FormatSpan(double seconds) {
  if (!std::isfinite(seconds)) seconds = 0;
  const bool negative = seconds < 0;
  // The whole days are dropped before converting: a span of 1e40 s has no int64 form, but its
  // remainder of a day has an exact one.
  const auto inDay = static_cast<int64_t>(std::fmod(std::floor(std::fabs(seconds)), 86'400.0));
  // A span of 90061 s leaves 3661 s after the whole day and reads "01:01:01".
  std::string text = Format("%02d:%02d:%02d", static_cast<int>(inDay / 3600),
                            static_cast<int>(inDay / 60 % 60), static_cast<int>(inDay % 60));
  // A remainder of zero gets no minus sign, so -0.5 s and exactly minus one day both read
  // "00:00:00".
  return negative && inDay != 0 ? "-" + text : text;
}

bool IsLeapYear(int year) {
  // Century years count only when divisible by 400: 2000 is a leap year, 1900 is not.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Keeps the table index in range; no day is valid in a month of 0 days.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool IsValid(const DateTime& dt) {
  return dt.year >= 1 && dt.year <= 9999 && dt.month >= 1 && dt.month <= 12 && dt.day >= 1 &&
         dt.day <= DaysInMonth(dt.year, dt.month) && dt.hour >= 0 && dt.hour < 24 &&
         dt.minute >= 0 && dt.minute < 60 && dt.second >= 0 && dt.second < 60 &&
         dt.millisecond >= 0 && dt.millisecond < 1000;
}

int DayOfWeek(const DateTime& dt) {
  // Sunday is 0. Day 0 gives 4, Thursday; the added 7 keeps earlier dates from going negative, so
  // day -1 gives 3, Wednesday.
  const int64_t days =
      DaysFromCivil(dt.year, static_cast<unsigned>(dt.month), static_cast<unsigned>(dt.day));
  // 1970-01-01 was a Thursday.
  return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

int64_t Ticks(const DateTime& dt) {
  const int64_t days =
      DaysFromCivil(dt.year, static_cast<unsigned>(dt.month), static_cast<unsigned>(dt.day)) +
      EpochDaysFromYear1;
  const int64_t ms =
      ((static_cast<int64_t>(dt.hour) * 60 + dt.minute) * 60 + dt.second) * 1000 + dt.millisecond;
  return days * TicksPerDay + ms * TicksPerMs;
}

DateTime FromTicks(int64_t ticks) {
  int64_t days = ticks / TicksPerDay;
  int64_t rest = ticks % TicksPerDay;
  // Rounds the day down for negative ticks: tick -1 belongs to the end of the day before, not to
  // day 0.
  if (rest < 0) {
    rest += TicksPerDay;
    --days;
  }
  DateTime dt;
  CivilFromDays(days - EpochDaysFromYear1, dt.year, dt.month, dt.day);
  // Ticks below a millisecond are dropped, so a round trip through DateTime is exact only to the
  // millisecond.
  const int64_t ms = rest / TicksPerMs;
  // 3723004 ms splits into 4 ms, 3 s, 2 min and 1 h.
  dt.millisecond = static_cast<int>(ms % 1000);
  dt.second = static_cast<int>(ms / 1000 % 60);
  dt.minute = static_cast<int>(ms / 60'000 % 60);
  dt.hour = static_cast<int>(ms / 3'600'000);
  return dt;
}

int64_t UnixMs(const DateTime& dt) {
  // Ticks gives whole milliseconds, so the division is exact for dates before 1970 too.
  return (Ticks(dt) - EpochDaysFromYear1 * TicksPerDay) / TicksPerMs;
}

DateTime FromUnixMs(int64_t ms) {
  return FromTicks(ms * TicksPerMs + EpochDaysFromYear1 * TicksPerDay);
}

}  // namespace engine
