/*
 * Wraps text in rich-text tags and turns numbers into display text. The style and named-colour
 * methods all end in Tag, which does the line splitting and the handling of missing text; the
 * named ones only supply a ColorBuffer value to Color. GetRichColor stands apart: it builds one
 * colour tag itself and can put a '#' before the colour. No state is kept between calls.
 */
#include "game/base/StringHelper.h"

#include <array>
#include <cmath>

#include "engine/base/NumberText.h"
#include "game/base/ColorBuffer.h"

namespace tolvarin {

std::string StringHelper::Tag(Text obj, std::string_view token,
                              std::optional<std::string_view> attribute) {
  // Only a missing text gives an empty result; a present but empty text still gets one pair, such
  // as "<b></b>".
  if (!obj) return "";
  std::string open = "<";
  open.append(token);
  // An attribute that is present but empty still writes the "=".
  if (attribute) {
    open.append("=");
    open.append(*attribute);
  }
  open.append(">");
  std::string close = "</";
  close.append(token);
  close.append(">");

  // '\n' never occurs inside a multi-byte UTF-8 sequence, so splitting on the byte is safe.
  std::string_view rest = *obj;
  // Bold of "a\nb" runs the loop twice and gives "<b>a</b>\n<b>b</b>". A trailing line break
  // leaves an empty last line, which gets its own empty pair.
  std::string text;
  while (true) {
    size_t end = rest.find('\n');
    text.append(open);
    // On the last line end is npos, and substr then takes everything that remains.
    text.append(rest.substr(0, end));
    text.append(close);
    // Must come before remove_prefix, since npos + 1 wraps to 0 and the loop would never end.
    if (end == std::string_view::npos) break;
    text.append("\n");
    rest.remove_prefix(end + 1);
  }
  return text;
}

std::string StringHelper::Bold(Text obj) {
  return Tag(obj, "b");
}
std::string StringHelper::Italic(Text obj) {
  return Tag(obj, "i");
}
std::string StringHelper::Size(Text obj, int size) {
  return Tag(obj, "size", std::to_string(size));
}
// The colour goes into the tag as given, with no '#' added, so a hex value must bring its own.
std::string StringHelper::Color(Text obj, std::string_view color) {
  return Tag(obj, "color", color);
}

std::string StringHelper::Aqua(Text obj) {
  return Color(obj, ColorBuffer::Aqua);
}
std::string StringHelper::Black(Text obj) {
  return Color(obj, ColorBuffer::Black);
}
std::string StringHelper::Blue(Text obj) {
  return Color(obj, ColorBuffer::Blue);
}
std::string StringHelper::Brown(Text obj) {
  return Color(obj, ColorBuffer::Brown);
}
std::string StringHelper::Cyan(Text obj) {
  return Color(obj, ColorBuffer::Cyan);
}
std::string StringHelper::DarkBlue(Text obj) {
  return Color(obj, ColorBuffer::DarkBlue);
}
std::string StringHelper::Green(Text obj) {
  return Color(obj, ColorBuffer::Green);
}
std::string StringHelper::Grey(Text obj) {
  return Color(obj, ColorBuffer::Grey);
}
std::string StringHelper::LightBlue(Text obj) {
  return Color(obj, ColorBuffer::LightBlue);
}
std::string StringHelper::Lime(Text obj) {
  return Color(obj, ColorBuffer::Lime);
}
std::string StringHelper::Magenta(Text obj) {
  return Color(obj, ColorBuffer::Magenta);
}
std::string StringHelper::Maroon(Text obj) {
  return Color(obj, ColorBuffer::Maroon);
}
std::string StringHelper::Navy(Text obj) {
  return Color(obj, ColorBuffer::Navy);
}
std::string StringHelper::Olive(Text obj) {
  return Color(obj, ColorBuffer::Olive);
}
std::string StringHelper::Orange(Text obj) {
  return Color(obj, ColorBuffer::Orange);
}
std::string StringHelper::Purple(Text obj) {
  return Color(obj, ColorBuffer::Purple);
}
std::string StringHelper::Red(Text obj) {
  return Color(obj, ColorBuffer::Red);
}
std::string StringHelper::Silver(Text obj) {
  return Color(obj, ColorBuffer::Silver);
}
std::string StringHelper::Teal(Text obj) {
  return Color(obj, ColorBuffer::Teal);
}
std::string StringHelper::White(Text obj) {
  return Color(obj, ColorBuffer::White);
}
std::string StringHelper::Yellow(Text obj) {
  return Color(obj, ColorBuffer::Yellow);
}

// Puts one pair of tags around the whole content without splitting it, so it suits single-line
// text; use Color for several lines.
std::string StringHelper::GetRichColor(std::string_view color, std::string_view content,
                                       bool isHex) {
  std::string text = isHex ? "<color=#" : "<color=";
  text.append(color);
  text.append(">");
  text.append(content);
  text.append("</color>");
  return text;
}

std::string StringHelper::ChineseNumber(int a) {
  static constexpr std::array<const char*, 15> kWords = {"零", "一",   "二",   "三",   "四",
                                                         "五", "六",   "七",   "八",   "九",
                                                         "十", "十一", "十二", "十三", "十四"};
  // The lower bound is tested first because a negative number cast to size_t would become a huge
  // index.
  if (a >= 0 && a < static_cast<int>(kWords.size())) return kWords[static_cast<size_t>(a)];
  return std::to_string(a);
}

std::string StringHelper::WholeNumber(float value) {
  // Printed from the float itself, never through an int, so no value overflows.
  return engine::NumberText::Fixed(std::round(value), 0);
}

}  // namespace tolvarin
