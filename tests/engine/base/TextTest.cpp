/*
 * Checks the UTF-8 text helpers, which count and cut by code point instead of by byte, so a
 * multi-byte character is never split. The tables mix ASCII, Chinese, an emoji and malformed bytes
 * to cover different encoded lengths.
 */
#include "engine/base/Text.h"

#include <gtest/gtest.h>

namespace {

namespace Text = engine::Text;

TEST(TextTest, LengthCountsCodePoints) {
  struct Case {
    std::string text;
    size_t length;
  };
  // Some literals are split in two because a hex escape would otherwise swallow a following letter
  // such as b or a. The last case is a three-byte character missing its final byte, so its two
  // bytes count separately.
  const Case cases[] = {{"", 0},
                        {"abc", 3},
                        {"自动存档", 4},
                        {"档10", 3},
                        {"a\xF0\x9F\x98\x80"
                         "b",
                         3},  // an emoji is one
                        {"\xFF"
                         "a",
                         2},
                        {"\xE4\xBD", 2}};  // broken bytes count one each
  for (const Case& c : cases)
    EXPECT_EQ(Text::Length(c.text), c.length) << c.text;
}

TEST(TextTest, SubstringWorksInCodePoints) {
  struct Case {
    const char* text;
    size_t start;
    size_t count;
    const char* expected;
  };
  // Start and count are in code points. A count past the end is cut to what is left, and a start
  // at or beyond the length gives an empty result.
  const Case cases[] = {
      {"自动存档", 1, 2, "动存"}, {"自动存档", 0, 100, "自动存档"}, {"自动存档", 4, 1, ""},
      {"自动存档", 10, 1, ""},    {"ab档cd", 2, 1, "档"},           {"ab档cd", 1, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text::Substring(c.text, c.start, c.count), c.expected)
        << c.text << " " << c.start << " " << c.count;
  }
  EXPECT_EQ(Text::Substring("自动存档", 2), "存档");
}

TEST(TextTest, PagesSplitWithoutBreakingCharacters) {
  using Pages = std::vector<std::string>;
  // The last page holds the remainder: five characters in pages of two give 2, 2 and 1.
  EXPECT_EQ(Text::Pages("一二三四五", 2), (Pages{"一二", "三四", "五"}));
  EXPECT_EQ(Text::Pages("一二三四", 2), (Pages{"一二", "三四"}));
  EXPECT_EQ(Text::Pages("ab", 5), (Pages{"ab"}));
  EXPECT_TRUE(Text::Pages("", 3).empty());
}

TEST(TextTest, CodePointsRoundTrip) {
  const std::string text = "a档\xF0\x9F\x98\x80";
  const std::vector<char32_t> cps = Text::CodePoints(text);
  ASSERT_EQ(cps, (std::vector<char32_t>{U'a', U'档', U'\U0001F600'}));
  std::string back;
  for (char32_t cp : cps)
    back += Text::FromCodePoint(cp);
  EXPECT_EQ(back, text);
  // A malformed byte decodes to the replacement character U+FFFD, so the round trip above holds
  // for valid UTF-8 but not for this input.
  EXPECT_EQ(Text::CodePoints("\xFF"), std::vector<char32_t>{0xFFFD});
}

TEST(TextTest, SmallHelpers) {
  EXPECT_EQ(Text::ToLowerAscii("ABC档Def"), "abc档def");
  EXPECT_TRUE(Text::Contains("今天天气很好", "天气"));
  EXPECT_FALSE(Text::Contains("今天", "明天"));
  EXPECT_TRUE(Text::StartsWith("档10", "档"));
  EXPECT_FALSE(Text::StartsWith("档", "档10"));
  EXPECT_TRUE(Text::EndsWith("自动存档", "存档"));
  EXPECT_EQ(Text::ReplaceAll("甲乙甲", "甲", "丙"), "丙乙丙");
}

TEST(TextTest, TrimRemovesAsciiAndWideSpaces) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // The byte escapes are the ideographic space U+3000 and the no-break space U+00A0. Both are
  // trimmed from the ends like ASCII blanks, while spaces inside the text stay.
  const Case cases[] = {
      {"  你好 \n", "你好"},
      {"\xE3\x80\x80你好\xE3\x80\x80", "你好"},
      {"\xC2\xA0 a b \t", "a b"},
      {"", ""},
      {" \t\r\n", ""},
      {"内 部", "内 部"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Text::Trim(c.text), c.expected) << c.text;
}

}  // namespace
