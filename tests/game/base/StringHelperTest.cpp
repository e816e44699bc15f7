/*
 * Checks the text side of the interface: wrapping text in rich-text tags, turning colour strings
 * into colours, and writing numbers as text. The tests are mostly tables of input and exact
 * output, so a change in spelling, such as the case of a hex digit or the place of a line break,
 * shows up as a failure. The calls are static and no state is carried from one test to the next.
 * Tag strings carry colours with a leading "#", while the colour parser takes bare digits, so the
 * two forms are not interchangeable.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Color.h"
#include "game/base/ColorBuffer.h"
#include "game/base/StringHelper.h"

namespace tolvarin {
namespace {

TEST(StringHelperTagTest, WrapsEachLineSeparately) {
  // A tag is closed before a line break and opened again after it, so no tag spans two lines.
  // Empty lines get a pair too: "a\n\nb" has three lines and gives three pairs, and a trailing
  // break adds an empty last pair.
  struct Case {
    std::string text;
    std::string token;
    // Absent and empty differ: nullopt gives "<b>", while an empty attribute still writes the
    // equals sign, as in "<color=>".
    std::optional<std::string> attribute;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"交易", "b", std::nullopt, "<b>交易</b>"},
      {"", "b", std::nullopt, "<b></b>"},
      {"第一行\n第二行", "b", std::nullopt, "<b>第一行</b>\n<b>第二行</b>"},
      {"甲\n乙\n丙", "i", std::nullopt, "<i>甲</i>\n<i>乙</i>\n<i>丙</i>"},
      {"尾\n", "b", std::nullopt, "<b>尾</b>\n<b></b>"},
      {"\n", "b", std::nullopt, "<b></b>\n<b></b>"},
      {"a\n\nb", "b", std::nullopt, "<b>a</b>\n<b></b>\n<b>b</b>"},
      {"金钱", "color", "red", "<color=red>金钱</color>"},
      {"上\n下", "size", "40", "<size=40>上</size>\n<size=40>下</size>"},
      {"空值", "color", "", "<color=>空值</color>"},
  };
  for (const Case& c : cases) {
    std::optional<std::string_view> attribute;
    // The view borrows from the table row, which outlives the call. A view of a temporary string
    // would dangle here.
    if (c.attribute) attribute = *c.attribute;
    EXPECT_EQ(StringHelper::Tag(c.text, c.token, attribute), c.expected) << c.text;
  }
}

TEST(StringHelperTagTest, MissingTextGivesNothing) {
  // Missing text gives no tags at all, unlike empty text, which gives "<b></b>". The styles built
  // on tags have to keep that difference.
  EXPECT_EQ(StringHelper::Tag(std::nullopt, "b"), "");
  EXPECT_EQ(StringHelper::Tag(std::nullopt, "color", "red"), "");
  EXPECT_EQ(StringHelper::Bold(std::nullopt), "");
  EXPECT_EQ(StringHelper::Size(std::nullopt, 30), "");
  EXPECT_EQ(StringHelper::Red(std::nullopt), "");
}

TEST(StringHelperTagTest, AcceptsOwnedAndBorrowedText) {
  std::string owned = "名字";
  // The three calls pass a string, a view and a literal; all must convert to the same parameter
  // type without the caller having to cast.
  EXPECT_EQ(StringHelper::Bold(owned), "<b>名字</b>");
  EXPECT_EQ(StringHelper::Bold(std::string_view(owned)), "<b>名字</b>");
  EXPECT_EQ(StringHelper::Bold("名字"), "<b>名字</b>");
}

TEST(StringHelperStyleTest, StyleOperations) {
  struct Case {
    std::string actual;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {StringHelper::Bold("粗"), "<b>粗</b>"},
      {StringHelper::Italic("斜\n体"), "<i>斜</i>\n<i>体</i>"},
      {StringHelper::Size("大", 48), "<size=48>大</size>"},
      {StringHelper::Size("小", -2), "<size=-2>小</size>"},
      {StringHelper::Color("彩", "#123456ff"), "<color=#123456ff>彩</color>"},
      {StringHelper::Red("暗取失败!"), "<color=#ff0000ff>暗取失败!</color>"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.actual, c.expected);
}

TEST(StringHelperStyleTest, NamedColourOperationsUseTheTable) {
  using Op = std::string (*)(StringHelper::Text);
  // The colour operations share one signature, so a row can name the function itself beside the
  // value it must write. Aqua and Cyan are two names for one value.
  struct Case {
    Op op;
    const char* value;
  };
  const std::vector<Case> cases = {
      {&StringHelper::Aqua, "#00ffffff"},      {&StringHelper::Black, "#000000ff"},
      {&StringHelper::Blue, "#0000ffff"},      {&StringHelper::Brown, "#a52a2aff"},
      {&StringHelper::Cyan, "#00ffffff"},      {&StringHelper::DarkBlue, "#0000a0ff"},
      {&StringHelper::Green, "#008000ff"},     {&StringHelper::Grey, "#808080ff"},
      {&StringHelper::LightBlue, "#add8e6ff"}, {&StringHelper::Lime, "#00ff00ff"},
      {&StringHelper::Magenta, "#ff00ffff"},   {&StringHelper::Maroon, "#800000ff"},
      {&StringHelper::Navy, "#000080ff"},      {&StringHelper::Olive, "#808000ff"},
      {&StringHelper::Orange, "#ffa500ff"},    {&StringHelper::Purple, "#800080ff"},
      {&StringHelper::Red, "#ff0000ff"},       {&StringHelper::Silver, "#c0c0c0ff"},
      {&StringHelper::Teal, "#008080ff"},      {&StringHelper::White, "#ffffffff"},
      {&StringHelper::Yellow, "#ffff00ff"},
  };
  for (const Case& c : cases) {
    // Two lines of input also prove that a named colour goes through the same line-by-line
    // wrapping as a plain tag.
    EXPECT_EQ(c.op("一\n二"),
              std::string("<color=") + c.value + ">一</color>\n<color=" + c.value + ">二</color>");
  }
}

TEST(ColorBufferTest, NamedColourConstants) {
  EXPECT_STREQ(ColorBuffer::LightGrey, "#A0A0A0ff");
  EXPECT_STREQ(ColorBuffer::MediumGrey, "#949494ff");
  EXPECT_STREQ(ColorBuffer::DarkGrey, "#404040ff");
  EXPECT_STREQ(ColorBuffer::Lime, "#00ff00ff");
  EXPECT_STREQ(ColorBuffer::Brown, "#a52a2aff");
}

TEST(StringHelperNumberTest, ChineseNumber) {
  struct Case {
    int value;
    std::string expected;
  };
  // Words exist for 0 to 14. From 15 on, and for negative values, the plain digits come back, so
  // 14 gives "十四" but 15 gives "15".
  const std::vector<Case> cases = {
      {0, "零"},
      {1, "一"},
      {2, "二"},
      {3, "三"},
      {4, "四"},
      {5, "五"},
      {6, "六"},
      {7, "七"},
      {8, "八"},
      {9, "九"},
      {10, "十"},
      {11, "十一"},
      {12, "十二"},
      {13, "十三"},
      {14, "十四"},
      {15, "15"},
      {-1, "-1"},
      {100, "100"},
      {2147483647, "2147483647"},
      {-2147483647 - 1, "-2147483648"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StringHelper::ChineseNumber(c.value), c.expected) << c.value;
}

// Scales byte channels to the 0 to 1 range of the colour type, so the tables can be written in the
// same hex digits as the text: 0x33 is 51, and 51 / 255 is 0.2.
engine::Color Bytes(int r, int g, int b, int a) {
  return engine::Color{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                       static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
}

void ExpectColor(const engine::Color& actual, const engine::Color& expected,
                 const std::string& what) {
  // Float comparison with a small tolerance, because the parser may reach the same channel by a
  // different order of operations than the division above.
  EXPECT_FLOAT_EQ(actual.R, expected.R) << what;
  EXPECT_FLOAT_EQ(actual.G, expected.G) << what;
  EXPECT_FLOAT_EQ(actual.B, expected.B) << what;
  EXPECT_FLOAT_EQ(actual.A, expected.A) << what;
}

TEST(ColorBufferTest, StringToColorForms) {
  struct Case {
    std::string text;
    engine::Color expected;
  };
  // In the short forms a digit is doubled, so "1234" reads as 11 22 33 44. Three and six digits
  // carry no alpha and get 255, fully opaque. Upper and lower case are equal.
  const std::vector<Case> cases = {
      {"F00", Bytes(255, 0, 0, 255)},
      {"f00", Bytes(255, 0, 0, 255)},
      {"1234", Bytes(0x11, 0x22, 0x33, 0x44)},
      {"abc", Bytes(0xaa, 0xbb, 0xcc, 255)},
      {"0070ff", Bytes(0x00, 0x70, 0xff, 255)},
      {"a335eeff", Bytes(0xa3, 0x35, 0xee, 0xff)},
      {"EC37BE80", Bytes(0xec, 0x37, 0xbe, 0x80)},
      {"00000000", Bytes(0, 0, 0, 0)},
  };
  for (const Case& c : cases) {
    engine::Color color;
    // Stops the test on failure, since the colour would then hold nothing worth comparing.
    ASSERT_TRUE(ColorBuffer::StringToColor(c.text, color).IsOk()) << c.text;
    ExpectColor(color, c.expected, c.text);
  }
}

TEST(ColorBufferTest, StringToColorRejectsOtherLengthsAndLeavesTheColour) {
  // The lengths are 0, 1, 2, 5, 7 and 9, the gaps around the accepted 3, 4, 6 and 8. A full tag
  // colour such as "#ff0000ff" has nine characters and fails here because of its "#".
  const std::vector<std::string> badLengths = {"",        "F",         "F0",       "F0000",
                                               "F000000", "F00000000", "#ff0000ff"};
  for (const std::string& text : badLengths) {
    // An unlikely starting colour, so that a partly written result would be noticed after the
    // refusal.
    engine::Color color = Bytes(1, 2, 3, 4);
    engine::Status status = ColorBuffer::StringToColor(text, color);
    EXPECT_FALSE(status.IsOk()) << text;
    EXPECT_EQ(status.Error(), "Support only RRGGBBAA, RRGGBB, RGBA, RGB formats") << text;
    ExpectColor(color, Bytes(1, 2, 3, 4), text);
  }
}

TEST(ColorBufferTest, StringToColorRejectsBadDigits) {
  // "红00" is five bytes but three code points: a bad digit, not a bad length.
  const std::vector<std::string> badDigits = {"GGG", "12x4", "红00", "ff 000",
                                              "+f0", "-123", "#f00"};
  // These have an accepted length, so the error must be a different one. "+f0" and "-123" guard
  // against a number parser that would take a sign, and "#f00" passes as four characters until its
  // first digit is read.
  for (const std::string& text : badDigits) {
    engine::Color color = Bytes(1, 2, 3, 4);
    engine::Status status = ColorBuffer::StringToColor(text, color);
    EXPECT_FALSE(status.IsOk()) << text;
    EXPECT_NE(status.Error(), "Support only RRGGBBAA, RRGGBB, RGBA, RGB formats") << text;
    ExpectColor(color, Bytes(1, 2, 3, 4), text);
  }
}

TEST(ColorBufferTest, QualityColours) {
  struct Case {
    int quality;
    engine::Color expected;
  };
  // Qualities 1 to 6 have colours of their own. 0 and the values just outside, -1 and 7, share the
  // same grey, so an unknown quality still gives a usable colour.
  const std::vector<Case> cases = {
      {-1, Bytes(0x6d, 0x6d, 0x6d, 255)}, {0, Bytes(0x6d, 0x6d, 0x6d, 255)},
      {1, Bytes(0x13, 0x9a, 0x00, 255)},  {2, Bytes(0x00, 0x70, 0xff, 255)},
      {3, Bytes(0xa3, 0x35, 0xee, 255)},  {4, Bytes(0xf8, 0x29, 0x19, 255)},
      {5, Bytes(0xff, 0x80, 0x00, 255)},  {6, Bytes(0xec, 0x37, 0xbe, 255)},
      {7, Bytes(0x6d, 0x6d, 0x6d, 255)},
  };
  for (const Case& c : cases) {
    ExpectColor(ColorBuffer::GetQualityColor(c.quality), c.expected, std::to_string(c.quality));
    // The overload for the enum has to agree with the one for plain integers, even for values that
    // lie outside the named range.
    ExpectColor(ColorBuffer::GetQualityColor(static_cast<ObjectQuality>(c.quality)), c.expected,
                std::to_string(c.quality));
  }
}

TEST(StringHelperWholeNumberTest, RoundsHalfAwayFromZeroAndNeverOverflows) {
  struct Case {
    float value;
    std::string text;
  };
  // 12.5 gives 13, where rounding halves to even would give 12. -0.4 must give "0" without a minus
  // sign. 1e20 is past the 64-bit range, so its text cannot come from an integer conversion; the
  // digits are the exact value of the nearest float. Infinity and NaN give "0".
  const std::vector<Case> cases = {
      {12.5f, "13"},
      {13.5f, "14"},
      {0.5f, "1"},
      {-0.5f, "-1"},
      {-12.5f, "-13"},
      {12.4999f, "12"},
      {0.4f, "0"},
      {-0.4f, "0"},
      {100.0f, "100"},
      {1e20f, "100000002004087734272"},
      {3.4e38f, "339999995214436424907732413799364296704"},
      {std::numeric_limits<float>::infinity(), "0"},
      {std::numeric_limits<float>::quiet_NaN(), "0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StringHelper::WholeNumber(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace tolvarin
