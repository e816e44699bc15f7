/*
 * Turns floats and ints into plain decimal text and reads ints back, with std::to_chars or
 * hand-written digit loops, so the C locale plays no part. The float formatters treat non-finite
 * input as zero, and none of them lets a negative zero out. The functions share no state.
 */
#include "engine/base/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine::NumberText {
namespace {

bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string DropNegativeZero(std::string text) {
  // "-0.00" has only zeros and a point after the sign and becomes "0.00"; "-0.01" keeps its sign
  // because of the 1.
  if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos) {
    text.erase(0, 1);
  }
  return text;
}

}  // namespace

std::string FloatText(float value) {
  // The comparison also catches -0.0f, which to_chars would write as "-0".
  if (!std::isfinite(value) || value == 0.0f) return "0";
  char buf[64];
  const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  if (result.ec != std::errc()) return "0";
  return std::string(buf, result.ptr);
}

std::string Fixed(float value, int decimals) {
  if (decimals < 0) decimals = 0;
  // Keeps the result inside buf: a sign, at most 39 whole digits, a point and 60 decimals take 101
  // characters.
  if (decimals > 60) decimals = 60;
  if (!std::isfinite(value)) value = 0.0f;
  char buf[128];
  const auto result =
      std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return "0";
  return DropNegativeZero(std::string(buf, result.ptr));
}

std::string General(float value) {
  if (!std::isfinite(value) || value == 0.0f) return "0";
  // Rounded to 7 significant digits in scientific form, then the digits are placed by hand:
  // exact, free of the C locale, and never an exponent.
  char sci[64];
  const auto rounded = std::to_chars(sci, sci + sizeof sci, static_cast<double>(value),
                                     std::chars_format::scientific, 6);
  const std::string_view text(sci, static_cast<size_t>(rounded.ptr - sci));
  const size_t e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e)) {
    if (c >= '0' && c <= '9') digits += c;
  }
  int exponent = 0;
  std::string_view exp = text.substr(e + 1);
  // from_chars accepts a minus but no plus, so "+03" would fail and leave the exponent at 0.
  if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
  std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
  while (digits.size() > 1 && digits.back() == '0')
    digits.pop_back();

  std::string out = value < 0 ? "-" : "";
  if (exponent >= 0) {
    // 1234.5 has digits "12345" and exponent 3, so four digits go before the point. 3000 is left
    // with the digit "3" and gets three zeros back.
    const size_t whole = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      out += digits;
      out.append(whole - digits.size(), '0');
    } else {
      out += digits.substr(0, whole);
      out += '.';
      out += digits.substr(whole);
    }
  } else {
    out += "0.";
    // 0.05 has exponent -2, which puts one zero between the point and the 5.
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out += digits;
  }
  return out;
}

std::string D2(int value) {
  // Widened before negating, since the lowest int has no positive counterpart.
  const int64_t magnitude = value < 0 ? -static_cast<int64_t>(value) : value;
  char buf[16];
  char* p = buf;
  if (value < 0) *p++ = '-';
  if (magnitude < 10) *p++ = '0';
  p = std::to_chars(p, buf + sizeof buf, magnitude).ptr;
  return std::string(buf, p);
}

bool ParseInt32(std::string_view text, int& out) {
  while (!text.empty() && IsSpace(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back()))
    text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    // Checked after each digit, so a long text cannot overflow value. 2147483648 itself passes
    // here because it is valid with a minus sign; the range check below rejects it without one.
    if (value > 2147483648LL) return false;
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return false;
  out = static_cast<int>(value);
  return true;
}

}  // namespace engine::NumberText
