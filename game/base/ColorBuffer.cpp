/*
 * Maps item qualities to colours and parses hex colour text. The enum overloads cast to int and
 * forward, so the switch on the number is the single place where a quality gets its colour.
 * GetQualityColor feeds that hex text through StringToColor, which means a table entry has to stay
 * in a form the parser accepts.
 */
#include "game/base/ColorBuffer.h"

#include <array>
#include <vector>

#include "engine/base/Text.h"

namespace tolvarin {

namespace {

int HexDigit(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
  if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
  return -1;
}

}  // namespace

std::string ColorBuffer::GetQualityHexColor(ObjectQuality quality) {
  return GetQualityHexColor(static_cast<int>(quality));
}

std::string ColorBuffer::GetQualityHexColor(int quality) {
  // The constants' names run one step behind the numbers' start: 0 falls to the default and gets
  // Poor, while 1 gets Common.
  switch (quality) {
    case 1:
      return Common;
    case 2:
      return Uncommon;
    case 3:
      return Rare;
    case 4:
      return Epic;
    case 5:
      return Legendary;
    case 6:
      return Perfect;
    default:
      return Poor;
  }
}

engine::Color ColorBuffer::GetQualityColor(ObjectQuality quality) {
  return GetQualityColor(static_cast<int>(quality));
}

engine::Color ColorBuffer::GetQualityColor(int quality) {
  engine::Color color;
  // The table holds only well-formed values, so this cannot fail.
  StringToColor(GetQualityHexColor(quality), color);
  return color;
}

engine::Status ColorBuffer::StringToColor(std::string_view colorString, engine::Color& color) {
  // Counted by code point so that a stray Chinese character is reported as a bad digit, not as
  // a wrong length.
  std::vector<char32_t> chars = engine::Text::CodePoints(colorString);
  const size_t n = chars.size();
  // A "#" is counted like any other character. "#00ffffff" has 9 and fails here, while "#abc" has
  // 4 and fails later as a bad digit.
  if (n != 8 && n != 6 && n != 4 && n != 3) {
    return engine::Status::Fail("Support only RRGGBBAA, RRGGBB, RGBA, RGB formats");
  }
  std::vector<int> digits;
  digits.reserve(n);
  for (char32_t c : chars) {
    int d = HexDigit(c);
    if (d < 0) {
      return engine::Status::Fail("Not a hex digit in colour \"" + std::string(colorString) + "\"");
    }
    digits.push_back(d);
  }
  // Alpha starts at 255 and stays there when only three or six digits are given.
  std::array<int, 4> bytes = {0, 0, 0, 255};
  if (n == 8 || n == 6) {
    // Two digits make a byte: "0070ff" gives 0, 7 * 16 + 0 = 112 and 255.
    for (size_t i = 0; i < n / 2; ++i)
      bytes[i] = digits[2 * i] * 16 + digits[2 * i + 1];
  } else {
    // Multiplying by 17 repeats the digit, so "f80" gives 255, 136 and 0, the same as "ff8800".
    for (size_t i = 0; i < n; ++i)
      bytes[i] = digits[i] * 17;
  }
  color =
      engine::Color{static_cast<float>(bytes[0]) / 255.0f, static_cast<float>(bytes[1]) / 255.0f,
                    static_cast<float>(bytes[2]) / 255.0f, static_cast<float>(bytes[3]) / 255.0f};
  return engine::Status::Ok();
}

}  // namespace tolvarin
