/*
 * Checks a game time made of a day and an hour: comparing, adding, taking distances, converting
 * from and to hours, and its text and JSON forms. The tables hold whole times, built by one small
 * helper, and compare results mostly by field. Some rows use hours outside 0 to 23 on purpose,
 * because the arithmetic has to behave predictably for them too.
 */
#include "game/base/TimeData.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/json/Reflect.h"

namespace tolvarin {
namespace {

TimeData At(int day, int hour) {
  TimeData t;
  t.Set(day, hour);
  return t;
}

struct CompareCase {
  TimeData a;
  TimeData b;
  // All six results are listed since they do not follow from one another. For equal times "<" and
  // ">=" are both true, so one is not the negation of the other, while ">" and "<=" do stay
  // opposites.
  bool eq, ne, gt, lt, ge, le;
};

TEST(TimeDataTest, ComparisonTable) {
  const CompareCase cases[] = {
      // Equal times: "<" is not strict on the hour, ">" is.
      {At(2, 5), At(2, 5), true, false, false, true, true, true},
      {At(2, 6), At(2, 5), false, true, true, false, true, false},
      {At(2, 4), At(2, 5), false, true, false, true, false, true},
      {At(3, 0), At(2, 23), false, true, true, false, true, false},
      {At(1, 23), At(2, 0), false, true, false, true, false, true},
      {At(0, 0), At(0, 0), true, false, false, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a.ToString() + " vs " + c.b.ToString());
    EXPECT_EQ(c.a == c.b, c.eq);
    EXPECT_EQ(c.a != c.b, c.ne);
    EXPECT_EQ(c.a > c.b, c.gt);
    EXPECT_EQ(c.a < c.b, c.lt);
    EXPECT_EQ(c.a >= c.b, c.ge);
    EXPECT_EQ(c.a <= c.b, c.le);
  }
}

struct ArithmeticCase {
  TimeData a;
  TimeData b;
  TimeData expected;
};

TEST(TimeDataTest, SumCarriesOnceIntoTheDay) {
  // In the second row 20 + 6 is 26, which leaves hour 2 and carries one day: 1 + 1 + 1 is 3. In
  // the fourth, 50 less one day leaves 26.
  const ArithmeticCase cases[] = {
      {At(1, 5), At(2, 6), At(3, 11)},
      {At(1, 20), At(1, 6), At(3, 2)},
      {At(0, 23), At(0, 1), At(1, 0)},
      // Only one carry: an out-of-range hour sum above 47 keeps the rest in Hour.
      {At(0, 30), At(0, 20), At(1, 26)},
      {At(0, 0), At(0, 0), At(0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a.ToString() + " + " + c.b.ToString());
    TimeData sum = c.a + c.b;
    EXPECT_EQ(sum.Day, c.expected.Day);
    EXPECT_EQ(sum.Hour, c.expected.Hour);
  }
}

TEST(TimeDataTest, DifferenceIsTheDistanceEitherWay) {
  // Swapping the operands gives the same result. Day 3 hour 2 is 74 hours and day 1 hour 20 is 44,
  // so both orders give 30 hours, or 1 day and 6 hours.
  const ArithmeticCase cases[] = {
      {At(3, 2), At(1, 20), At(1, 6)}, {At(1, 20), At(3, 2), At(1, 6)},
      {At(2, 5), At(2, 5), At(0, 0)},  {At(5, 10), At(2, 4), At(3, 6)},
      {At(0, 23), At(1, 0), At(0, 1)}, {At(4, 0), At(3, 23), At(0, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a.ToString() + " - " + c.b.ToString());
    TimeData diff = c.a - c.b;
    EXPECT_EQ(diff.Day, c.expected.Day);
    EXPECT_EQ(diff.Hour, c.expected.Hour);
  }
}

TEST(TimeDataTest, DistanceNeverHasANegativeDay) {
  // Malformed hours (outside 0-23) still give a distance with a day of 0 or more.
  const TimeData values[] = {At(0, -40), At(0, 30), At(1, -5), At(1, 50), At(0, 0), At(2, -30)};
  for (const auto& a : values) {
    // Pairs every value with every other and with itself, so both operand orders are covered.
    for (const auto& b : values) {
      SCOPED_TRACE(a.ToString() + " - " + b.ToString());
      EXPECT_GE((a - b).Day, 0);
    }
  }
}

TEST(TimeDataTest, ParseSplitsHoursTowardZero) {
  const struct {
    int hours;
    int day;
    int hour;
  } cases[] = {{50, 2, 2}, {0, 0, 0}, {23, 0, 23}, {24, 1, 0}, {-25, -1, -1}};
  // For -25 both parts are negative: -1 day and -1 hour, which still add up to -25. Rounding down
  // would give day -2 and hour 23.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hours);
    TimeData t = TimeData::Parse(c.hours);
    EXPECT_EQ(t.Day, c.day);
    EXPECT_EQ(t.Hour, c.hour);
  }
}

TEST(TimeDataTest, AddHourReturnsANewValueAndLeavesTheOriginal) {
  TimeData start = At(1, 20);
  TimeData later = start.AddHour(30);
  // 44 hours plus 30 is 74, which crosses midnight twice.
  EXPECT_EQ(later, At(3, 2));
  EXPECT_EQ(start, At(1, 20));
}

TEST(TimeDataTest, TotalHourAndText) {
  EXPECT_EQ(At(3, 18).TotalHour(), 90);
  EXPECT_EQ(At(0, 18).ToString(), "0天18时");
  EXPECT_EQ(At(3, 18).ToString(), "3天18时");
  EXPECT_EQ(TimeData().ToString(), "0天0时");
}

TEST(TimeDataTest, JsonUsesDayAndHourKeys) {
  EXPECT_EQ(engine::json::Write(At(4, 7)), R"({"Day":4,"Hour":7})");
  TimeData read;
  // Reading ignores the case of the keys, while writing uses exactly "Day" and "Hour", in that
  // order.
  ASSERT_TRUE(engine::json::Read(R"({"day":2,"HOUR":9})", read).IsOk());
  EXPECT_EQ(read, At(2, 9));
}

}  // namespace
}  // namespace tolvarin
