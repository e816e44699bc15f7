/*
 * Checks the conversions between numbers and text: shortest, fixed-decimal and seven-digit float
 * text, two-digit padding, and strict integer parsing. Most tests run a table of inputs against
 * exact strings, and the float text is also parsed back to show that no precision is lost.
 */
#include "engine/base/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

namespace NT = engine::NumberText;

// The value stays 0 if the text cannot be parsed, so bad text shows up as a mismatch for nonzero
// inputs.
float ReadBack(const std::string& text) {
  float value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

struct FloatCase {
  float value;
  const char* text;
};

TEST(NumberTextTest, FloatTextIsShortestPlainDecimal) {
  // Shortest means the fewest digits that still read back as the same float: 1.1f * 3 needs
  // 3.3000002, since 3.3 is a different float. Small values are written out without an exponent,
  // and negative zero loses its sign.
  const FloatCase cases[] = {
      {3000.f, "3000"},
      {12.5f, "12.5"},
      {0.11f, "0.11"},
      {-5.f, "-5"},
      {0.1f + 0.2f, "0.3"},
      {1e-7f, "0.0000001"},
      {16777216.f, "16777216"},
      {-0.0f, "0"},
      {0.f, "0"},
      {1.1f * 3, "3.3000002"},
      {-0.5f, "-0.5"},
      {std::numeric_limits<float>::quiet_NaN(), "0"},
      {std::numeric_limits<float>::infinity(), "0"},
      {-std::numeric_limits<float>::infinity(), "0"},
  };
  for (const FloatCase& c : cases) {
    const std::string text = NT::FloatText(c.value);
    EXPECT_EQ(text, c.text) << c.value;
    // NaN and the infinities are written as 0, so they cannot read back as themselves.
    if (std::isfinite(c.value)) {
      EXPECT_EQ(ReadBack(text), c.value) << text;
    }
  }
}

TEST(NumberTextTest, FloatTextReadsBackForManyValues) {
  for (float v = -1000.f; v < 1000.f; v += 0.37f) {
    const std::string text = NT::FloatText(v);
    ASSERT_EQ(ReadBack(text), v == 0.f ? 0.f : v) << text;
    ASSERT_EQ(text.find('e'), std::string::npos) << text;
  }
}

TEST(NumberTextTest, FixedRoundsTheExactBinaryValue) {
  struct Case {
    float value;
    int decimals;
    const char* text;
  };
  // Rounding works on the float's stored value. -1.25 is an exact half and goes to the even digit,
  // giving -1.2. A negative value that rounds to zero drops its minus sign, as -0.001 does.
  const Case cases[] = {
      {2.5f, 0, "2"},       {3.5f, 0, "4"},
      {0.125f, 2, "0.12"},  // exact halves go to even
      {1.005f, 2, "1.00"},  // 1.005f is slightly below 1.005
      {12.5f, 1, "12.5"},   {3000.f, 2, "3000.00"},
      {-0.001f, 2, "0.00"}, {-1.25f, 1, "-1.2"},
      {0.1f, 3, "0.100"},   {std::numeric_limits<float>::quiet_NaN(), 1, "0.0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NT::Fixed(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
  }
}

TEST(NumberTextTest, GeneralHasSevenDigitsAndNoTrailingZeros) {
  // Seven significant digits hide the float noise that FloatText shows: 1.1f * 3 is 3.3 here.
  // 123456.78f keeps one decimal, as six digits come before the point.
  const FloatCase cases[] = {
      {2.f, "2"},
      {1.5f, "1.5"},
      {0.1f + 0.2f, "0.3"},
      {1.1f * 3, "3.3"},
      {9.9999999f, "10"},
      {123456.78f, "123456.8"},
      {1e30f, "1000000000000000000000000000000"},
      {-0.25f, "-0.25"},
      {0.000123456789f, "0.0001234568"},
      {-0.0f, "0"},
      {std::numeric_limits<float>::infinity(), "0"},
  };
  for (const FloatCase& c : cases)
    EXPECT_EQ(NT::General(c.value), c.text) << c.value;
}

TEST(NumberTextTest, D2PadsToTwoDigits) {
  struct Case {
    int value;
    const char* text;
  };
  // The sign does not count toward the two digits, so -5 becomes -05. The smallest int is included
  // because its magnitude does not fit in an int.
  const Case cases[] = {{0, "00"},   {5, "05"},
                        {59, "59"},  {123, "123"},
                        {-5, "-05"}, {std::numeric_limits<int>::min(), "-2147483648"}};
  for (const Case& c : cases)
    EXPECT_EQ(NT::D2(c.value), c.text) << c.value;
}

TEST(NumberTextTest, ParseInt32LikeATypedNumber) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  };
  const Case cases[] = {
      {" 12 ", true, 12},
      {"+5", true, 5},
      {"-0", true, 0},
      {"\t7\n", true, 7},
      {"007", true, 7},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"1.5", false, 0},
      {"12a", false, 0},
      {"", false, 0},
      {"   ", false, 0},
      {"+", false, 0},
      {"--5", false, 0},
      {"- 5", false, 0},
      {"1 2", false, 0},
      {"0x10", false, 0},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
      {"１２", false, 0},  // full-width digits are not digits here
  };
  for (const Case& c : cases) {
    // A marker that no case expects as a result: finding it unchanged proves that a failed parse
    // leaves the output alone.
    int out = -77;
    EXPECT_EQ(NT::ParseInt32(c.text, out), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(out, c.ok ? c.value : -77) << '"' << c.text << '"';
  }
}

}  // namespace
