/*
 * Turns colour text into a Color with float channels. A leading '#' selects the hex path, and
 * anything else is looked up by exact match in a small table. Both paths end in ColorFromBytes,
 * which scales 0..255 to 0..1 without clamping.
 */
#include "engine/ui/text/ColorValue.h"

#include <array>
#include <cstdint>

namespace engine::ui {
namespace {

struct NamedColor {
  std::string_view Name;
  // Packed as 0xRRGGBB; there is no alpha, so named colours come out opaque.
  uint32_t Rgb;
};

// Names must be in lower case here, because the lookup does not fold case; the rich text parser
// lowers a tag before asking.
constexpr std::array kNamedColors{
    NamedColor{"red", 0xFF0000},       NamedColor{"green", 0x008000},
    NamedColor{"blue", 0x0000FF},      NamedColor{"orange", 0xFFA500},
    NamedColor{"purple", 0x800080},    NamedColor{"cyan", 0x00FFFF},
    NamedColor{"white", 0xFFFFFF},     NamedColor{"black", 0x000000},
    NamedColor{"yellow", 0xFFFF00},    NamedColor{"grey", 0x808080},
    NamedColor{"gray", 0x808080},      NamedColor{"brown", 0xA52A2A},
    NamedColor{"magenta", 0xFF00FF},   NamedColor{"lime", 0x00FF00},
    NamedColor{"navy", 0x000080},      NamedColor{"teal", 0x008080},
    NamedColor{"silver", 0xC0C0C0},    NamedColor{"maroon", 0x800000},
    NamedColor{"olive", 0x808000},     NamedColor{"aqua", 0x00FFFF},
    NamedColor{"darkblue", 0x0000A0},  NamedColor{"lightblue", 0xADD8E6},
    NamedColor{"lightgrey", 0xA0A0A0}, NamedColor{"mediumgrey", 0x949494},
    NamedColor{"darkgrey", 0x404040},
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The byte written as two hex digits at text[at], -1 when they are not hex.
int HexByte(std::string_view text, size_t at) {
  // Reads two characters without a bounds check; the length test in ParseColorValue keeps both
  // inside the text.
  const int high = HexDigit(text[at]);
  const int low = HexDigit(text[at + 1]);
  if (high < 0 || low < 0) return -1;
  return high * 16 + low;
}

}  // namespace

Color ColorFromBytes(int r, int g, int b, int a) {
  return Color{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
               static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
}

std::optional<Color> ParseColorValue(std::string_view text) {
  if (text.starts_with('#')) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    std::array<int, 4> channels{0, 0, 0, 255};
    // Seven characters give i = 0..2 and leave alpha at its preset 255; nine give i = 0..3 and
    // overwrite it.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
      channels[i] = HexByte(text, 1 + i * 2);
      if (channels[i] < 0) return std::nullopt;
    }
    return ColorFromBytes(channels[0], channels[1], channels[2], channels[3]);
  }
  for (const NamedColor& named : kNamedColors) {
    if (named.Name == text) {
      // For orange, 0xFFA500, the shifts give 255, 165 and 0.
      return ColorFromBytes((named.Rgb >> 16) & 0xFF, (named.Rgb >> 8) & 0xFF, named.Rgb & 0xFF);
    }
  }
  return std::nullopt;
}

}  // namespace engine::ui
