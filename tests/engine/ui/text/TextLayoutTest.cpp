/*
 * Checks how text is broken into lines and how glyphs are placed, aligned and sized inside a box.
 * Build takes tagged text, Rebuild takes parsed runs and reuses a layout, and BestFit tries font
 * sizes from a range. The result is a flat list of glyphs plus lines that point into it by first
 * index and count. Most tests use metrics where a wide character is as wide as the font size and a
 * narrow one half of that, so positions can be worked out by hand.
 */
#include "engine/ui/text/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Text.h"
#include "engine/ui/text/ColorValue.h"
#include "engine/ui/text/MonoMetrics.h"
#include "engine/ui/text/RichText.h"

namespace engine::ui {
namespace {

// At size 10 a CJK character is 10 wide, a Latin one 5, and a line 14 tall.
constexpr float kSize = 10.0f;

// A width or height of 0 means no limit in that direction. Colour, alignment and overflow keep
// their defaults unless a test sets them.
TextLayoutOptions Box(float width, float height = 0.0f) {
  TextLayoutOptions options;
  options.Width = width;
  options.Height = height;
  options.Size = kSize;
  return options;
}

// Rebuilds the text of each line from its slice of the flat glyph list. Line breaks and spaces
// dropped at a wrap belong to no line, so they don't show up here.
std::vector<std::string> LineTexts(const TextLayout& layout) {
  std::vector<std::string> lines;
  for (const LineBox& line : layout.Lines) {
    std::string text;
    for (size_t i = line.First; i < line.First + line.Count; ++i)
      text += Text::FromCodePoint(layout.Glyphs[i].Codepoint);
    lines.push_back(text);
  }
  return lines;
}

struct WrapCase {
  const char* Name;
  const char* Input;
  float Width;
  std::vector<std::string> Lines;
};

class Wrapping : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksLines) {
  const WrapCase& c = GetParam();
  const TextLayout layout = TextLayout::Build(c.Input, MonoMetrics(), Box(c.Width));
  EXPECT_EQ(LineTexts(layout), c.Lines);
}

// In CommaPullsPreviousDown three characters fill the 30 units and the comma would start line two,
// so 三 moves down with it. Where no permitted break exists, as with nothing but closers, the line
// is split at the width anyway. In LatinInsideChinese 20 units of Chinese plus 15 of "C++" exceed
// 30, so the whole word moves down. A word longer than the line is cut by character, 4 to a line
// at width 20, and starts on a line of its own. A glyph wider than the box still gets a line. A
// final line break adds an empty line, but empty text has none.
const WrapCase kWrapCases[] = {
    {"ChineseAtAnyCharacter", "一二三四五六七", 30, {"一二三", "四五六", "七"}},
    {"ChinesePartialRoom", "一二三四五六七", 35, {"一二三", "四五六", "七"}},
    {"FitsExactly", "一二三", 30, {"一二三"}},
    {"CommaPullsPreviousDown", "一二三，四五", 30, {"一二", "三，四", "五"}},
    {"FullStopPullsPreviousDown", "一二三。", 30, {"一二", "三。"}},
    {"ClosingBracketPullsDown", "一二三）", 30, {"一二", "三）"}},
    {"OpenerPushedDown", "一二（三）四", 30, {"一二", "（三）", "四"}},
    {"QuoteOpenerPushedDown", "一二《书》", 30, {"一二", "《书》"}},
    {"OnlyClosersStillBreak", "，，，，，", 20, {"，，", "，，", "，"}},
    {"OnlyOpenersStillBreak", "（（（（", 20, {"（（", "（（"}},
    {"AsciiCommaAfterChinese", "一二三,四", 30, {"一二", "三,四"}},
    {"LatinAtSpaces", "hello world foo", 60, {"hello world", "foo"}},
    {"LatinNarrow", "hello world foo", 40, {"hello", "world", "foo"}},
    {"SpacesDroppedAtBreak", "ab  cd", 20, {"ab", "cd"}},
    {"LongWordByCharacter", "abcdefghij", 20, {"abcd", "efgh", "ij"}},
    {"LongWordAfterShort", "ab cdefghij", 20, {"ab", "cdef", "ghij"}},
    {"LatinInsideChinese", "我爱C++编程", 30, {"我爱", "C++编", "程"}},
    {"WiderGlyphThanLine", "一二", 5, {"一", "二"}},
    {"ExplicitNewline", "一\n二三", 100, {"一", "二三"}},
    {"BlankLine", "a\n\nb", 100, {"a", "", "b"}},
    {"TrailingNewline", "a\n", 100, {"a", ""}},
    {"CarriageReturnIgnored", "a\r\nb", 100, {"a", "b"}},
    {"IndentKeptAfterNewline", "a\n  b", 100, {"a", "  b"}},
    {"UnboundedWidth", "一二三四五六七八九十", 0, {"一二三四五六七八九十"}},
    {"TagsDoNotBreak", "<color=red>一二</color>三四", 30, {"一二三", "四"}},
    {"Empty", "", 100, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Wrapping, testing::ValuesIn(kWrapCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(TextLayout, NoWrapKeepsOneLineAndReportsOverflow) {
  TextLayoutOptions options = Box(20, 100);
  options.Overflow = TextOverflow::NoWrap;
  const TextLayout layout = TextLayout::Build("一二三四五", MonoMetrics(), options);
  EXPECT_EQ(LineTexts(layout), std::vector<std::string>{"一二三四五"});
  EXPECT_FLOAT_EQ(layout.Width, 50.0f);
  // Five characters take 50 units against a width of 20. The height of 100 is ample for one line,
  // so the width alone makes it not fit.
  EXPECT_FALSE(layout.Fits);
}

TEST(TextLayout, PlacesGlyphsOnBaselines) {
  // A width of 20 holds two characters, which gives two lines of two.
  const TextLayout layout = TextLayout::Build("一二三四", MonoMetrics(), Box(20));
  ASSERT_EQ(layout.Glyphs.size(), 4u);
  ASSERT_EQ(layout.Lines.size(), 2u);
  // Line height 14 with the em centred: 2 of leading above, ascent 8.
  const float xs[] = {0, 10, 0, 10};
  // A glyph's Y is its baseline: 2 + 8 = 10 on the first line, and 14 more on the second.
  const float ys[] = {10, 10, 24, 24};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(layout.Glyphs[i].X, xs[i]) << i;
    EXPECT_FLOAT_EQ(layout.Glyphs[i].Y, ys[i]) << i;
  }
  // A line's Y is its top edge, unlike the glyphs' Y.
  EXPECT_FLOAT_EQ(layout.Lines[1].Y, 14.0f);
  EXPECT_FLOAT_EQ(layout.Height, 28.0f);
  EXPECT_FLOAT_EQ(layout.Width, 20.0f);
}

struct AlignCase {
  HAlign Horizontal;
  VAlign Vertical;
  float LineX;
  float LineY;
};

TEST(TextLayout, AlignsWithinTheBox) {
  // The text is 20 wide and 14 tall in a box of 100 by 100, so the centre is at (100 - 20) / 2 =
  // 40 and (100 - 14) / 2 = 43, and the far corner at 80 and 86.
  const AlignCase cases[] = {
      {HAlign::Left, VAlign::Top, 0, 0},
      {HAlign::Center, VAlign::Middle, 40, 43},
      {HAlign::Right, VAlign::Bottom, 80, 86},
  };
  for (const AlignCase& c : cases) {
    TextLayoutOptions options = Box(100, 100);
    options.Horizontal = c.Horizontal;
    options.Vertical = c.Vertical;
    const TextLayout layout = TextLayout::Build("一二", MonoMetrics(), options);
    ASSERT_EQ(layout.Lines.size(), 1u);
    EXPECT_FLOAT_EQ(layout.Lines[0].X, c.LineX);
    EXPECT_FLOAT_EQ(layout.Lines[0].Y, c.LineY);
    EXPECT_FLOAT_EQ(layout.Glyphs[0].X, c.LineX);
    EXPECT_FLOAT_EQ(layout.Glyphs[1].X, c.LineX + 10);
    // Vertical alignment moves the baseline along with the line: it stays 10 below the line's top.
    EXPECT_FLOAT_EQ(layout.Glyphs[0].Y, c.LineY + 10);
  }
}

TEST(TextLayout, CentresEachLineOnItsOwn) {
  TextLayoutOptions options = Box(100);
  options.Horizontal = HAlign::Center;
  const TextLayout layout = TextLayout::Build("一二三\n一", MonoMetrics(), options);
  ASSERT_EQ(layout.Lines.size(), 2u);
  // Each line uses its own width: (100 - 30) / 2 = 35 and (100 - 10) / 2 = 45.
  EXPECT_FLOAT_EQ(layout.Lines[0].X, 35.0f);
  EXPECT_FLOAT_EQ(layout.Lines[1].X, 45.0f);
  // Index 3 is the first glyph of the second line, because the line break produces no glyph.
  EXPECT_FLOAT_EQ(layout.Glyphs[3].X, 45.0f);
}

TEST(TextLayout, RightAlignIgnoresSpacesDroppedAtBreak) {
  TextLayoutOptions options = Box(20);
  options.Horizontal = HAlign::Right;
  const TextLayout layout = TextLayout::Build("ab cdefg", MonoMetrics(), options);
  ASSERT_EQ(LineTexts(layout), (std::vector<std::string>{"ab", "cdef", "g"}));
  // "ab" is 10 wide, so it starts at 20 - 10. Counting the dropped space would make it 15 wide and
  // start it at 5.
  EXPECT_FLOAT_EQ(layout.Lines[0].X, 10.0f);
  EXPECT_FLOAT_EQ(layout.Lines[0].Width, 10.0f);
  EXPECT_FLOAT_EQ(layout.Lines[1].X, 0.0f);
}

TEST(TextLayout, TallestSizeSetsTheLine) {
  const TextLayout layout = TextLayout::Build("<size=20>大</size>小", MonoMetrics(), Box(0));
  ASSERT_EQ(layout.Glyphs.size(), 2u);
  // Size 20: 4 of leading + 16 ascent above, 8 below; size 10 fits inside.
  EXPECT_FLOAT_EQ(layout.Height, 28.0f);
  EXPECT_FLOAT_EQ(layout.Glyphs[0].Y, 20.0f);
  // Both sizes share one baseline, set by the taller glyph; alone on a line the small one would
  // sit at 10.
  EXPECT_FLOAT_EQ(layout.Glyphs[1].Y, 20.0f);
  EXPECT_FLOAT_EQ(layout.Glyphs[0].Size, 20.0f);
  EXPECT_FLOAT_EQ(layout.Glyphs[1].Size, kSize);
  EXPECT_FLOAT_EQ(layout.Glyphs[1].X, 20.0f);
}

TEST(TextLayout, BlankLinesTakeTheirHeight) {
  const TextLayout layout = TextLayout::Build("a\n\nb\n", MonoMetrics(), Box(100));
  // The lines are "a", an empty one, "b" and another empty one after the last break, at 14 each.
  ASSERT_EQ(layout.Lines.size(), 4u);
  EXPECT_FLOAT_EQ(layout.Height, 56.0f);
  // "b" is glyph 1 since line breaks make none, and its line begins below two others.
  EXPECT_FLOAT_EQ(layout.Glyphs[1].Y, 2 * 14.0f + 10.0f);
}

TEST(TextLayout, GlyphsCarryRunStyle) {
  TextLayoutOptions options = Box(0);
  options.Color = ColorFromBytes(1, 2, 3);
  const TextLayout layout =
      TextLayout::Build("a<color=red><b>b</b><i>c</i></color>", MonoMetrics(), options);
  ASSERT_EQ(layout.Glyphs.size(), 3u);
  // Untagged text takes the colour from the options. Red then covers both following glyphs, while
  // bold and italic must each end with their own tag.
  EXPECT_EQ(layout.Glyphs[0].Color, options.Color);
  EXPECT_FALSE(layout.Glyphs[0].Bold);
  EXPECT_EQ(layout.Glyphs[1].Color, ColorFromBytes(255, 0, 0));
  EXPECT_TRUE(layout.Glyphs[1].Bold);
  EXPECT_FALSE(layout.Glyphs[1].Italic);
  EXPECT_TRUE(layout.Glyphs[2].Italic);
  EXPECT_FALSE(layout.Glyphs[2].Bold);
}

// Bold glyphs are wider here, to see that the flag reaches the metrics.
class WideBold final : public FontMetrics {
 public:
  float Advance(char32_t, float size, bool bold) const override { return bold ? size : size / 2; }
};

TEST(TextLayout, MeasuresWithBold) {
  const TextLayout layout = TextLayout::Build("a<b>b</b>c", WideBold(), Box(0));
  ASSERT_EQ(layout.Glyphs.size(), 3u);
  // "a" advances by 5 and the bold "b" by 10, so "c" starts at 15 and ends at 20.
  EXPECT_FLOAT_EQ(layout.Glyphs[2].X, 15.0f);
  EXPECT_FLOAT_EQ(layout.Width, 20.0f);
}

TEST(TextLayout, CountsMultiByteCharactersOnce) {
  // A 4-byte ideograph, ASCII, a 3-byte euro sign, a 2-byte e-acute.
  const TextLayout layout = TextLayout::Build(
      "\xF0\xA0\x80\x80"
      "a€é",
      MonoMetrics(), Box(0));
  ASSERT_EQ(layout.Glyphs.size(), 4u);
  const char32_t cps[] = {0x20000, U'a', 0x20AC, 0xE9};
  // The ideograph is 10 wide and the other characters 5, whatever their length in bytes.
  const float xs[] = {0, 10, 15, 20};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(layout.Glyphs[i].Codepoint, cps[i]) << i;
    EXPECT_FLOAT_EQ(layout.Glyphs[i].X, xs[i]) << i;
  }
}

TEST(TextLayout, BrokenUtf8BecomesReplacementCharacters) {
  // A cut-off sequence, an overlong form, an encoded surrogate and a byte that UTF-8 doesn't use.
  // Each bad byte becomes its own replacement character, so the counts equal the byte lengths.
  const char* inputs[] = {"\xE4\xB8", "\xC0\xAF", "\xED\xA0\x80", "\xFF"};
  const size_t counts[] = {2, 2, 3, 1};
  for (size_t k = 0; k < 4; ++k) {
    const TextLayout layout = TextLayout::Build(inputs[k], MonoMetrics(), Box(0));
    ASSERT_EQ(layout.Glyphs.size(), counts[k]) << k;
    for (const GlyphPlacement& glyph : layout.Glyphs)
      EXPECT_EQ(glyph.Codepoint, 0xFFFDu) << k;
  }
}

TEST(TextLayout, EmptyTextHasNoLines) {
  const TextLayout layout = TextLayout::Build("", MonoMetrics(), Box(100, 100));
  // Empty text has no line at all, so its height is 0 instead of one line's height, and it fits.
  EXPECT_TRUE(layout.Lines.empty());
  EXPECT_FLOAT_EQ(layout.Height, 0.0f);
  EXPECT_TRUE(layout.Fits);
}

TEST(TextLayout, RebuildReplacesThePreviousLayout) {
  TextLayout layout = TextLayout::Build("一二三四五六", MonoMetrics(), Box(20));
  // The object held six glyphs on three lines; the checks below fail if any of them survive the
  // rebuild.
  layout.Rebuild(RichText::Parse("ab").Runs, MonoMetrics(), Box(100));
  EXPECT_EQ(LineTexts(layout), std::vector<std::string>{"ab"});
  EXPECT_EQ(layout.Glyphs.size(), 2u);
}

TEST(TextLayout, TagAcrossLineBreakColoursBothLines) {
  const TextLayout layout =
      TextLayout::Build("<color=red>一\n二</color>三", MonoMetrics(), Box(100));
  ASSERT_EQ(layout.Glyphs.size(), 3u);
  EXPECT_EQ(layout.Glyphs[0].Color, ColorFromBytes(255, 0, 0));
  EXPECT_EQ(layout.Glyphs[1].Color, ColorFromBytes(255, 0, 0));
  // Box leaves the colour at its default, so text after the closing tag goes back to that.
  EXPECT_EQ(layout.Glyphs[2].Color, Color{});
  EXPECT_FLOAT_EQ(layout.Glyphs[1].Y, 24.0f);
}

// Over many widths, a mixed paragraph keeps every character once and in order. Once the box is
// wider than its longest unbreakable group ("步！”Hello", 50), lines stay inside the box and
// never start with closing punctuation or end with an opener.
TEST(TextLayout, MixedParagraphKeepsRulesAtEveryWidth) {
  const std::string text =
      "他说：“江湖路远，（少侠）请留步！”Hello world, this is 《武功秘籍》的 test。"
      "第二段：「天下」『无双』、再见；好吗？";
  // These lists are written out here rather than taken from CharClass, so the layout is checked
  // against an independent statement of the rules.
  const std::u32string forbiddenStart = U"，。！？；：、）》」』";
  const std::u32string forbiddenEnd = U"（《「『";
  std::u32string expected;
  for (char32_t cp : Text::CodePoints(text)) {
    // Spaces may vanish at a wrap, and where that happens depends on the width, so they are left
    // out on both sides of the comparison.
    if (cp != U' ') expected += cp;
  }
  // Starts at 5, narrower than a single wide character, to show that no text is lost even when
  // forced splits are needed.
  for (float width = 5; width <= 400; width += 5) {
    const TextLayout layout = TextLayout::Build(text, MonoMetrics(), Box(width));
    std::u32string seen;
    for (const GlyphPlacement& glyph : layout.Glyphs) {
      if (glyph.Codepoint != U' ') seen += glyph.Codepoint;
    }
    EXPECT_EQ(seen, expected) << width;
    for (size_t k = 0; k < layout.Lines.size(); ++k) {
      const LineBox& line = layout.Lines[k];
      // The paragraph has no line breaks, so an empty line would be a wrapping error. It also
      // guards the lookups of the first and last glyph below.
      ASSERT_GT(line.Count, 0u) << width;
      // Narrower boxes force splits inside unbreakable groups, where the punctuation rules and the
      // width limit can't be kept.
      if (width < 50) continue;
      EXPECT_LE(line.Width, width) << width << " line " << k;
      const char32_t first = layout.Glyphs[line.First].Codepoint;
      const char32_t last = layout.Glyphs[line.First + line.Count - 1].Codepoint;
      // The start of the first line is not a break, and neither is the end of the last one, so
      // both are exempt.
      if (k > 0) {
        EXPECT_EQ(forbiddenStart.find(first), std::u32string::npos) << width;
      }
      if (k + 1 < layout.Lines.size()) {
        EXPECT_EQ(forbiddenEnd.find(last), std::u32string::npos) << width;
      }
    }
  }
}

// Min and Max are the range of sizes to try; Size and Fits are the expected result.
struct BestFitCase {
  const char* Text;
  float Width;
  float Height;
  int Min;
  int Max;
  float Size;
  bool Fits;
};

TEST(TextLayout, BestFitPicksLargestSizeThatFits) {
  // In the first case five characters of 17 take 85 of the 100 units and a sixth would not fit. A
  // reversed range of 40 to 5 still gives 40. When even the smallest size is too big, as 30 is for
  // a height of 10, that size is used and Fits is false.
  const BestFitCase cases[] = {
      // Ten characters, 5 to a line at 17 (h 47.6); at 18 two lines are 50.4 tall.
      {"一二三四五六七八九十", 100, 50, 5, 40, 17, true},
      {"一", 100, 100, 5, 40, 40, true},
      {"一", 100, 100, 40, 5, 40, true},
      {"一二三四五六七八九十", 100, 10, 30, 40, 30, false},
      {"一二三四五六七八九十", 100, 50, 17, 17, 17, true},
  };
  for (const BestFitCase& c : cases) {
    const TextLayout layout = TextLayout::BestFit(RichText::Parse(c.Text).Runs, MonoMetrics(),
                                                  Box(c.Width, c.Height), c.Min, c.Max);
    EXPECT_FLOAT_EQ(layout.Size, c.Size) << c.Text << " " << c.Min << "-" << c.Max;
    EXPECT_EQ(layout.Fits, c.Fits) << c.Text;
    ASSERT_FALSE(layout.Glyphs.empty());
    // Untagged glyphs must be laid out at the size that was chosen, not at the one in the options.
    EXPECT_FLOAT_EQ(layout.Glyphs[0].Size, c.Size);
  }
}

TEST(TextLayout, BestFitKeepsTaggedSizes) {
  const TextLayout layout = TextLayout::BestFit(RichText::Parse("<size=12>甲</size>乙").Runs,
                                                MonoMetrics(), Box(100, 100), 5, 30);
  ASSERT_EQ(layout.Glyphs.size(), 2u);
  // The tagged glyph keeps 12 while the other grows to the maximum of 30. Together they are 42
  // wide and one line is 42 tall, well inside the box.
  EXPECT_FLOAT_EQ(layout.Glyphs[0].Size, 12.0f);
  EXPECT_FLOAT_EQ(layout.Glyphs[1].Size, 30.0f);
}

// Lines holds the text with its trailing spaces, while LineWidths leaves them out; the difference
// between the two is what the test is about.
struct TrailingSpaceCase {
  const char* Name;
  const char* Text;
  float Width;  // the box; 0: unbounded
  HAlign Horizontal;
  std::vector<std::string> Lines;
  std::vector<float> LineWidths;
  float FirstLineX;
  bool Fits;
};

// Spaces that end a line hang outside its measured width (Latin letters are 5 wide here).
TEST(TextLayout, SpacesEndingALineDoNotCount) {
  // "abcde " is 25 wide and fits a box of 25 because the space hangs outside, and a tab is treated
  // the same way. A line of nothing but spaces measures 0. Spaces at the start or between letters
  // do count, so "a b " is 15. In KeptByTheForcedSplit the space stays on the first line, which
  // still measures 20. Alignment uses the measured width too: "ab  " centred in 40 starts at (40 -
  // 10) / 2 = 15.
  const TrailingSpaceCase cases[] = {
      {"EndOfText", "abcde ", 25, HAlign::Left, {"abcde "}, {25}, 0, true},
      {"SeveralAtTheEnd", "ab   ", 10, HAlign::Left, {"ab   "}, {10}, 0, true},
      {"TabAtTheEnd", "ab\t", 10, HAlign::Left, {"ab\t"}, {10}, 0, true},
      {"BeforeALineBreak", "abc \nde", 0, HAlign::Left, {"abc ", "de"}, {15, 10}, 0, true},
      {"KeptByTheForcedSplit", "abcd ，", 25, HAlign::Left, {"abcd ", "，"}, {20, 10}, 0, true},
      {"OnlySpaces", "   ", 10, HAlign::Left, {"   "}, {0}, 0, true},
      {"InnerSpacesCount", "a b ", 0, HAlign::Left, {"a b "}, {15}, 0, true},
      {"LeadingSpacesCount", "  a", 0, HAlign::Left, {"  a"}, {15}, 0, true},
      {"RightAlignedEndsAtTheEdge", "abcde ", 50, HAlign::Right, {"abcde "}, {25}, 25, true},
      {"CentredOnTheLetters", "ab  ", 40, HAlign::Center, {"ab  "}, {10}, 15, true},
      {"StillTooWide", "abcdef ", 25, HAlign::Left, {"abcde", "f "}, {25, 5}, 0, true},
  };
  for (const TrailingSpaceCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TextLayoutOptions options = Box(c.Width);
    options.Horizontal = c.Horizontal;
    const TextLayout layout = TextLayout::Build(c.Text, MonoMetrics(), options);
    EXPECT_EQ(LineTexts(layout), c.Lines);
    // Must stop on a mismatch, since the loop indexes both lists by the expected count.
    ASSERT_EQ(layout.Lines.size(), c.LineWidths.size());
    float widest = 0.0f;
    for (size_t i = 0; i < c.LineWidths.size(); ++i) {
      EXPECT_FLOAT_EQ(layout.Lines[i].Width, c.LineWidths[i]) << "line " << i;
      widest = std::max(widest, c.LineWidths[i]);
    }
    // The layout is as wide as its widest line, again without trailing spaces.
    EXPECT_FLOAT_EQ(layout.Width, widest);
    EXPECT_FLOAT_EQ(layout.Lines[0].X, c.FirstLineX);
    EXPECT_EQ(layout.Fits, c.Fits);
  }
}

TEST(TextLayout, RightAlignedTextEndsAtItsBoxEdge) {
  TextLayoutOptions options = Box(50);
  options.Horizontal = HAlign::Right;
  const TextLayout layout = TextLayout::Build("abc \nde  ", MonoMetrics(), options);
  ASSERT_EQ(LineTexts(layout), (std::vector<std::string>{"abc ", "de  "}));
  // The last letter of each line ends at the edge; its spaces lie past it.
  const GlyphPlacement& c = layout.Glyphs[layout.Lines[0].First + 2];
  // Second glyph of "de  ". Its line is 10 wide and starts at 40, so "e" runs from 45 to 50.
  const GlyphPlacement& e = layout.Glyphs[layout.Lines[1].First + 1];
  EXPECT_FLOAT_EQ(c.X + c.Advance, 50.0f);
  EXPECT_FLOAT_EQ(e.X + e.Advance, 50.0f);
}

TEST(TextLayout, BestFitDoesNotShrinkForTrailingSpaces) {
  // "abcde" is 25 wide at size 10 and one line is 14 tall: size 10 is the largest that fits.
  for (const char* text : {"abcde", "abcde ", "abcde   "}) {
    const TextLayout layout =
        TextLayout::BestFit(RichText::Parse(text).Runs, MonoMetrics(), Box(25, 14), 5, 20);
    EXPECT_FLOAT_EQ(layout.Size, 10.0f) << '"' << text << '"';
    EXPECT_TRUE(layout.Fits) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace engine::ui
