/*
 * Checks conversions and sums that stop at the ends of the integer range instead of overflowing.
 * Truncation and rounding run over one table, so both results for a value stand side by side;
 * halves round away from zero and NaN becomes 0. In C++ casting an out-of-range double and
 * overflowing a signed sum are undefined, hence the many cases at the limits.
 */
#include "game/base/Saturate.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <vector>

namespace tolvarin {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(SaturateTest, FloatsBecomeIntsWithinRange) {
  struct Case {
    double value;
    int toward;
    int rounded;
  };
  // 2147483646.6 tells the two conversions apart at the edge: cut off it is 2147483646, rounded it
  // is exactly INT_MAX.
  const std::vector<Case> cases = {
      {0, 0, 0},
      {2.5, 2, 3},
      {-2.5, -2, -3},
      {2.4999, 2, 2},
      {-0.5, 0, -1},
      {2147483646.6, 2147483646, INT_MAX},
      {2147483647.0, INT_MAX, INT_MAX},
      {3.4e38, INT_MAX, INT_MAX},
      {1e40, INT_MAX, INT_MAX},
      {-2147483648.0, INT_MIN, INT_MIN},
      {-2147483649.5, INT_MIN, INT_MIN},
      {-1e40, INT_MIN, INT_MIN},
      {kInf, INT_MAX, INT_MAX},
      {-kInf, INT_MIN, INT_MIN},
      {kNan, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClampToInt(c.value), c.toward) << c.value;
    EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
  }
}

TEST(SaturateTest, SixtyFourBitRounding) {
  EXPECT_EQ(RoundToInt64(12.5), 13);
  EXPECT_EQ(RoundToInt64(-12.5), -13);
  EXPECT_EQ(RoundToInt64(9.2e18), 9200000000000000000);
  EXPECT_EQ(RoundToInt64(9223372036854775807.0), INT64_MAX);  // 2^63 once a double
  EXPECT_EQ(RoundToInt64(3.4e38), INT64_MAX);
  EXPECT_EQ(RoundToInt64(-1e40), INT64_MIN);
  EXPECT_EQ(RoundToInt64(kNan), 0);
}

TEST(SaturateTest, SumsHoldAtTheEnds) {
  EXPECT_EQ(SaturatingAdd(1, 2), 3);
  EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
  EXPECT_EQ(SaturatingAdd(INT_MAX, INT_MAX), INT_MAX);
  EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
  // Opposite signs cannot overflow, so the plain sum must come out unclamped.
  EXPECT_EQ(SaturatingAdd(INT_MIN, INT_MAX), -1);
  EXPECT_EQ(SaturatingAdd(-5, 3), -2);
}

}  // namespace
}  // namespace tolvarin
