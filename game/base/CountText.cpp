/*
 * Turns typed text into a positive int by trimming blanks at both ends and then reading the digits
 * one by one.
 */
#include "game/base/CountText.h"

#include <cstdint>
#include <limits>

namespace tolvarin {

std::optional<int> ParseCount(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && space(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && space(text.back()))
    text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checked after every digit, so the 64-bit value itself cannot overflow: 2147483648 is refused
    // at its tenth digit.
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
  }
  if (value < 1) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace tolvarin
