/*
 * Checks that typed text becomes a count from 1 to 2147483647, or nothing.
 */
#include "game/base/CountText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tolvarin {
namespace {

TEST(CountTextTest, OnlyWholeNumbersOfAtLeastOneWithin32Bits) {
  struct Case {
    const char* Typed;
    std::optional<int> Count;
  };
  // Spaces around the number are dropped, but one inside it is refused, as are signs, exponents
  // and full-width digits. 2147483648 is one more than an int holds.
  const Case cases[] = {
      {"1", 1},
      {"300", 300},
      {" 12 ", 12},
      {"2147483647", 2147483647},
      {"0", std::nullopt},
      {"-100", std::nullopt},
      {"+5", std::nullopt},
      {"1.5", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"1e3", std::nullopt},
      {"99999999999", std::nullopt},
      {"2147483648", std::nullopt},
      {"１２", std::nullopt},
      {"1 2", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseCount(c.Typed), c.Count) << '"' << c.Typed << '"';
  }
}

}  // namespace
}  // namespace tolvarin
