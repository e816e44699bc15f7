#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvarin {

// Rich-text helpers for player-visible text. A missing text (std::nullopt) gives "" so callers
// can pass a name that may be absent without checking first.
class StringHelper {
 public:
  using Text = std::optional<std::string_view>;

  // Every line of obj wrapped separately as "<token[=attribute]>line</token>", lines joined with
  // "\n"; a tag may not span a line break in the text widgets.
  static std::string Tag(Text obj, std::string_view token,
                         std::optional<std::string_view> attribute = std::nullopt);

  static std::string Bold(Text obj);
  static std::string Italic(Text obj);
  static std::string Size(Text obj, int size);
  static std::string Color(Text obj, std::string_view color);

  static std::string Aqua(Text obj);
  static std::string Black(Text obj);
  static std::string Blue(Text obj);
  static std::string Brown(Text obj);
  static std::string Cyan(Text obj);
  static std::string DarkBlue(Text obj);
  static std::string Green(Text obj);
  static std::string Grey(Text obj);
  static std::string LightBlue(Text obj);
  static std::string Lime(Text obj);
  static std::string Magenta(Text obj);
  static std::string Maroon(Text obj);
  static std::string Navy(Text obj);
  static std::string Olive(Text obj);
  static std::string Orange(Text obj);
  static std::string Purple(Text obj);
  static std::string Red(Text obj);
  static std::string Silver(Text obj);
  static std::string Teal(Text obj);
  static std::string White(Text obj);
  static std::string Yellow(Text obj);

  // "<color=#color>content</color>" when isHex, else "<color=color>content</color>".
  static std::string GetRichColor(std::string_view color, std::string_view content,
                                  bool isHex = true);

  // 0..14 as Chinese words ("零" .. "十四"); any other value in decimal digits.
  static std::string ChineseNumber(int a);

  // A whole number as texts show it (percentages of skills and items): rounded half away from
  // zero, so 12.5 -> "13" and -12.5 -> "-13"; any float, however large, has its digits;
  // non-finite reads as "0".
  static std::string WholeNumber(float value);
};

}  // namespace tolvarin
