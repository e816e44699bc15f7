/*
 * Checks the date arithmetic around engine::DateTime and the shared WallClock that gives the
 * current time. Conversions to text, ticks and Unix milliseconds are free functions tried on fixed
 * dates, mostly as round trips that must give back the same DateTime. The clock is static state:
 * Set freezes it at a date, Advance moves it, and UseSystem goes back to real time. Since that
 * state outlives a test, the fixture resets it afterwards.
 */
#include "engine/base/WallClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::DateTime;
using engine::WallClock;

// Parts left out are zero, so At(2026, 2, 1) means midnight at the start of that day.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return DateTime{y, mo, d, h, mi, s, ms};
}

class WallClockTest : public ::testing::Test {
 protected:
  // Runs even when an ASSERT ends the test early, so a frozen clock does not reach the next test.
  void TearDown() override { WallClock::UseSystem(); }
};

TEST_F(WallClockTest, FormatAndParseRoundTrip) {
  // The text carries no milliseconds, so these cases keep them at 0; any other value would be lost
  // and the comparison would fail.
  const DateTime cases[] = {At(2026, 12, 23, 10, 0, 0), At(1, 1, 1), At(9999, 12, 31, 23, 59, 59),
                            At(2024, 2, 29, 7, 5, 9), At(2000, 1, 1, 0, 0, 1)};
  for (const DateTime& dt : cases) {
    const std::string text = engine::FormatDateTime(dt);
    DateTime back;
    ASSERT_TRUE(engine::ParseDateTime(text, back)) << text;
    EXPECT_EQ(back, dt) << text;
  }
  EXPECT_EQ(engine::FormatDateTime(At(2026, 3, 4, 5, 6, 7)), "2026/03/04 05:06:07");
}

TEST_F(WallClockTest, ParseAcceptsBothDateForms) {
  struct Case {
    const char* text;
    DateTime expected;
  };
  // Spaces around the text and fields without a leading zero are accepted. Either separator will
  // do, but both must be the same: "2026/12-23" is refused in the next test.
  const Case cases[] = {
      {"2026-12-23 10:00:00", At(2026, 12, 23, 10)},
      {"2026/12/23 10:00:00", At(2026, 12, 23, 10)},
      {"  2024-02-29 23:59:59 ", At(2024, 2, 29, 23, 59, 59)},
      {"2024/1/2 3:4:5", At(2024, 1, 2, 3, 4, 5)},
  };
  for (const Case& c : cases) {
    DateTime dt;
    ASSERT_TRUE(engine::ParseDateTime(c.text, dt)) << c.text;
    EXPECT_EQ(dt, c.expected) << c.text;
  }
}

TEST_F(WallClockTest, ParseRefusesMalformedOrImpossibleDates) {
  // Shape and calendar are both checked: 2023/02/29 is well formed but 2023 has no leap day, and
  // hour 24 is refused rather than carried into the next day.
  const char* cases[] = {"",
                         "2026/12/23",
                         "2026/12-23 10:00:00",
                         "2023/02/29 00:00:00",
                         "2026/13/01 00:00:00",
                         "2026/04/31 00:00:00",
                         "2026/01/01 24:00:00",
                         "2026/01/01 10:60:00",
                         "2026/01/01 10:00:00x",
                         "26/01/01 10:00:00",
                         "2026/01/01T10:00:00",
                         "abcd/ef/gh ij:kl:mn"};
  for (const char* text : cases) {
    // A recognisable old value shows that a failed parse leaves the output alone, even when the
    // leading fields were readable.
    DateTime dt = At(1999, 9, 9);
    EXPECT_FALSE(engine::ParseDateTime(text, dt)) << text;
    EXPECT_EQ(dt, At(1999, 9, 9)) << "untouched on failure: " << text;
  }
}

TEST_F(WallClockTest, ShortForms) {
  EXPECT_EQ(engine::FormatMonthDayTime(At(2026, 3, 4, 5, 6, 7)), "03/04 05:06");
  EXPECT_EQ(engine::FormatTimeOfDay(At(2026, 3, 4, 5, 6, 7)), "05:06:07");
}

TEST_F(WallClockTest, SpanDropsWholeDays) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Fractions are cut, not rounded, so 59.9 stays at 59. 90061 is 86400 + 3661, so it reads the
  // same as 3661. The sign of a negative span goes in front of the text.
  const Case cases[] = {{0, "00:00:00"},     {59.9, "00:00:59"},  {3661, "01:01:01"},
                        {86399, "23:59:59"}, {86400, "00:00:00"}, {90061, "01:01:01"},
                        {-3661, "-01:01:01"}};
  for (const Case& c : cases)
    EXPECT_EQ(engine::FormatSpan(c.seconds), c.text) << c.seconds;
}

// A span read from outside (a play time up to the largest float) has a defined text: the whole
// days are dropped exactly, whatever the size.
TEST_F(WallClockTest, SpanOfAHugeValueIsDefined) {
  struct Case {
    double seconds;
    const char* text;
  };
  // 9.3e18 is just above the largest 64-bit signed integer (about 9.22e18), so the days must be
  // removed before any conversion to an integer. Infinity has no remainder and reads as zero.
  const Case cases[] = {{1e40, "23:25:52"},
                        {-1e40, "-23:25:52"},
                        {static_cast<double>(std::numeric_limits<float>::max()), "06:24:00"},
                        {1e300, "17:36:00"},
                        {9.3e18, "21:20:00"},
                        {std::numeric_limits<double>::infinity(), "00:00:00"}};
  for (const Case& c : cases)
    EXPECT_EQ(engine::FormatSpan(c.seconds), c.text) << c.seconds;
}

TEST_F(WallClockTest, TicksMatchTheYearOneEpoch) {
  EXPECT_EQ(engine::Ticks(At(1, 1, 1)), 0);
  // A tick is 100 nanoseconds: 86,400 seconds times 10,000,000 gives the ticks of one day, and one
  // millisecond is 10,000 ticks.
  EXPECT_EQ(engine::Ticks(At(1, 1, 2)), 864'000'000'000LL);
  EXPECT_EQ(engine::Ticks(At(1970, 1, 1)), 621'355'968'000'000'000LL);
  EXPECT_EQ(engine::Ticks(At(1970, 1, 1, 0, 0, 0, 1)), 621'355'968'000'010'000LL);
  const DateTime cases[] = {At(1, 1, 1), At(1600, 2, 29, 12), At(1969, 12, 31, 23, 59, 59, 999),
                            At(2024, 2, 29, 13, 14, 15, 16), At(9999, 12, 31, 23, 59, 59, 999)};
  for (const DateTime& dt : cases) {
    EXPECT_EQ(engine::FromTicks(engine::Ticks(dt)), dt) << engine::FormatDateTime(dt);
  }
}

TEST_F(WallClockTest, UnixMillisecondsRoundTrip) {
  EXPECT_EQ(engine::UnixMs(At(1970, 1, 1)), 0);
  EXPECT_EQ(engine::UnixMs(At(2000, 1, 1)), 946'684'800'000LL);
  // Times before 1970 count downwards, so the way back must round towards the earlier day: -1
  // belongs to the last millisecond of 1969, not to 1970.
  EXPECT_EQ(engine::UnixMs(At(1969, 12, 31, 23, 59, 59, 999)), -1);
  const DateTime cases[] = {At(1970, 1, 1), At(1969, 12, 31, 23, 59, 59, 999),
                            At(2038, 1, 19, 3, 14, 8, 1), At(2026, 12, 23, 10, 0, 0, 500)};
  for (const DateTime& dt : cases) {
    EXPECT_EQ(engine::FromUnixMs(engine::UnixMs(dt)), dt) << engine::FormatDateTime(dt);
  }
}

TEST_F(WallClockTest, CalendarRules) {
  EXPECT_TRUE(engine::IsLeapYear(2024));
  EXPECT_TRUE(engine::IsLeapYear(2000));
  EXPECT_FALSE(engine::IsLeapYear(1900));
  EXPECT_FALSE(engine::IsLeapYear(2023));
  EXPECT_EQ(engine::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(engine::DaysInMonth(2100, 2), 28);
  EXPECT_EQ(engine::DayOfWeek(At(2024, 1, 1)), 1);  // a Monday
  EXPECT_EQ(engine::DayOfWeek(At(1970, 1, 1)), 4);  // a Thursday
  // Sunday is 0. This date lies four days before Thursday 1970/01/01, so the weekday must also
  // come out right for a negative day count.
  EXPECT_EQ(engine::DayOfWeek(At(1969, 12, 28)), 0);
}

TEST_F(WallClockTest, FakeClockStandsStillUntilAdvanced) {
  WallClock::Set(At(2026, 12, 23, 10, 0, 0));
  EXPECT_TRUE(WallClock::IsFake());
  EXPECT_EQ(WallClock::Now(), At(2026, 12, 23, 10, 0, 0));
  EXPECT_EQ(WallClock::Now(), At(2026, 12, 23, 10, 0, 0));
  WallClock::Advance(1.5);
  EXPECT_EQ(WallClock::Now(), At(2026, 12, 23, 10, 0, 1, 500));
  WallClock::UseSystem();
  EXPECT_FALSE(WallClock::IsFake());
}

TEST_F(WallClockTest, AdvanceCarriesAcrossCalendarBoundaries) {
  struct Case {
    DateTime start;
    double seconds;
    DateTime expected;
  };
  // Covers carries over day, month and year ends. In 2100, which is no leap year, one day after
  // February 28 is March 1; 40 days after January 1 is February 10.
  const Case cases[] = {
      {At(2026, 5, 1, 23, 59, 59, 500), 1.0, At(2026, 5, 2, 0, 0, 0, 500)},
      {At(2026, 1, 31, 23, 0), 3600, At(2026, 2, 1)},
      {At(2026, 12, 31, 23, 59, 59), 1, At(2027, 1, 1)},
      {At(2024, 2, 28, 23, 0), 3600, At(2024, 2, 29)},
      {At(2023, 2, 28, 23, 0), 3600, At(2023, 3, 1)},
      {At(2100, 2, 28, 12), 86400, At(2100, 3, 1, 12)},
      {At(2024, 3, 1), -1, At(2024, 2, 29, 23, 59, 59)},
      {At(2026, 1, 1), 40 * 86400.0, At(2026, 2, 10)},
      // The clock stops at the ends of the years it can show, however far it is moved.
      {At(9999, 12, 31, 23, 59, 59), 5, At(9999, 12, 31, 23, 59, 59, 999)},
      {At(1, 1, 1, 0, 0, 1), -5, At(1, 1, 1)},
      {At(2026, 1, 1), 1e300, At(9999, 12, 31, 23, 59, 59, 999)},
      {At(2026, 1, 1), -1e300, At(1, 1, 1)},
      {At(2026, 1, 1), HUGE_VAL, At(2026, 1, 1)},  // not a time: ignored
      {At(2026, 1, 1), NAN, At(2026, 1, 1)},
  };
  for (const Case& c : cases) {
    // Set replaces whatever the previous case left, so the cases do not build on each other.
    WallClock::Set(c.start);
    WallClock::Advance(c.seconds);
    EXPECT_EQ(WallClock::Now(), c.expected) << engine::FormatDateTime(c.start) << " + " << c.seconds
                                            << " -> " << engine::FormatDateTime(WallClock::Now());
  }
}

TEST_F(WallClockTest, SystemClockGivesAValidDate) {
  WallClock::UseSystem();
  // The real time differs on each run, so only its validity can be checked.
  EXPECT_TRUE(engine::IsValid(WallClock::Now()));
}

}  // namespace
