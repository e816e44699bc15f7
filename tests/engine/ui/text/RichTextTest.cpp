/*
 * Checks how tagged text becomes styled runs, how tags are stripped for plain reading, and how
 * colour values are parsed. Parse cases sit in a table as input and expected runs, written with a
 * small chaining helper, and one parameterised test compares them. A shared rule runs through the
 * cases: markup that isn't valid is kept as literal text instead of being dropped or reported.
 */
#include "engine/ui/text/RichText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/text/ColorValue.h"

namespace engine::ui {
namespace {

// Defined before kParseCases because the table copies these values while it is initialised, and
// initialisation within one source file follows the order of definition.
const Color kRed = ColorFromBytes(255, 0, 0);
const Color kBlue = ColorFromBytes(0, 0, 255);
const Color kGreen = ColorFromBytes(0, 128, 0);

// Runs written as Run("x").Tint(red).Bold() in the tables.
struct Run {
  // Starts with just text; a style the chain doesn't set keeps its default, which is how the table
  // says "no colour" or "no size".
  TextRun Value;
  explicit Run(std::string text) { Value.Text = std::move(text); }
  Run& Tint(Color c) {
    Value.Color = c;
    return *this;
  }
  Run& Bold() {
    Value.Bold = true;
    return *this;
  }
  Run& Italic() {
    Value.Italic = true;
    return *this;
  }
  Run& Size(float s) {
    Value.Size = s;
    return *this;
  }
  // Implicit on purpose: it lets a chain such as Run("x").Bold() stand directly in a list of
  // TextRun, copying Value out before the temporary ends.
  operator TextRun() const { return Value; }
};

// Used for failure messages alone. Colour and size are printed when they are set, so a missing
// style can be told from one with a default-looking value.
std::string Describe(const std::vector<TextRun>& runs) {
  std::string out;
  for (const TextRun& run : runs) {
    out += "[" + run.Text + "|";
    if (run.Color) {
      out += "c=" + std::to_string(run.Color->R) + "," + std::to_string(run.Color->G) + "," +
             std::to_string(run.Color->B) + "," + std::to_string(run.Color->A);
    }
    out += run.Bold ? " b" : "";
    out += run.Italic ? " i" : "";
    out += run.Size ? " s=" + std::to_string(*run.Size) : "";
    out += "]";
  }
  return out;
}

struct ParseCase {
  const char* Name;
  std::string Input;
  std::vector<TextRun> Expected;
};

class RichTextParse : public testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, GivesRuns) {
  const ParseCase& c = GetParam();
  const RichText parsed = RichText::Parse(c.Input);
  // Comparing the whole list also catches text split into too many runs, not just wrong styles.
  EXPECT_EQ(parsed.Runs, c.Expected)
      << "got " << Describe(parsed.Runs) << "\nwanted " << Describe(c.Expected);
}

// Closing a tag returns to the enclosing value: in SizeNested, a is 40, b is 20 and c is 40 again.
// A closer ends its own kind even when tags cross, so in CrossedClosingEndsItsOwnKind y loses
// italic but stays bold. Empty tags leave no trace, and "ab" is a single run. Rejected forms stay
// in the text: colours of 3 or 5 digits, sizes of zero or below or far too large, closers with
// nothing open, and tags that hold a line break or are too long. Braces work for colour alone, yet
// a brace closer may end an angle-bracket colour.
const ParseCase kParseCases[] = {
    {"Plain", "纯文本 plain", {Run("纯文本 plain")}},
    {"Empty", "", {}},
    {"Bold", "<b>粗</b>体", {Run("粗").Bold(), Run("体")}},
    {"Italic", "斜<i>体</i>", {Run("斜"), Run("体").Italic()}},
    {"ColorName", "<color=red>交易</color>", {Run("交易").Tint(kRed)}},
    {"OrangeIsWebOrange",
     "<color=orange>橙</color>",
     {Run("橙").Tint(ColorFromBytes(255, 165, 0))}},
    {"HexRgb", "<color=#112233>x</color>", {Run("x").Tint(ColorFromBytes(0x11, 0x22, 0x33))}},
    {"HexRgba",
     "<color=#11223344>x</color>",
     {Run("x").Tint(ColorFromBytes(0x11, 0x22, 0x33, 0x44))}},
    {"HexMixedCaseUnclosed", "<color=#aaBBcc>x", {Run("x").Tint(ColorFromBytes(0xAA, 0xBB, 0xCC))}},
    {"TagWordsIgnoreCase", "<B>x</B><COLOR=Red>y</Color>", {Run("x").Bold(), Run("y").Tint(kRed)}},
    {"Size", "<size=40>大</size>小", {Run("大").Size(40.0f), Run("小")}},
    {"SizeDecimal", "<size=12.5>a</size>", {Run("a").Size(12.5f)}},
    {"SizeNested",
     "<size=40>a<size=20>b</size>c</size>",
     {Run("a").Size(40.0f), Run("b").Size(20.0f), Run("c").Size(40.0f)}},
    {"Nested",
     "<color=red>a<b>b<i>c</i></b><color=blue>d</color>e</color>f",
     {Run("a").Tint(kRed), Run("b").Tint(kRed).Bold(), Run("c").Tint(kRed).Bold().Italic(),
      Run("d").Tint(kBlue), Run("e").Tint(kRed), Run("f")}},
    {"CrossedClosingEndsItsOwnKind",
     "<i><b>x</i>y</b>z",
     {Run("x").Bold().Italic(), Run("y").Bold(), Run("z")}},
    {"EmptyTagsMerge", "a<b></b>b", {Run("ab")}},
    {"UnknownTag", "<u>x</u>", {Run("<u>x</u>")}},
    {"UnknownColorName", "<color=rose>x</color>", {Run("<color=rose>x</color>")}},
    {"ShortHex", "<color=#123>x", {Run("<color=#123>x")}},
    {"OddHex", "<color=#12345>x", {Run("<color=#12345>x")}},
    {"BadHexDigit", "<color=#12345G>x", {Run("<color=#12345G>x")}},
    {"SizeNotNumber", "<size=abc>x", {Run("<size=abc>x")}},
    {"SizeZero", "<size=0>x", {Run("<size=0>x")}},
    {"SizeNegative", "<size=-3>x", {Run("<size=-3>x")}},
    {"SizeAbsurd", "<size=99999>x", {Run("<size=99999>x")}},
    {"Unterminated", "a<b", {Run("a<b")}},
    {"SpacedAngles", "a < b > c", {Run("a < b > c")}},
    {"LessThanBeforeTag", "<<b>x", {Run("<"), Run("x").Bold()}},
    {"ClosingWithoutOpener", "x</b>y</color></size></i>", {Run("x</b>y</color></size></i>")}},
    {"ExtraClosing", "<b>x</b></b>", {Run("x").Bold(), Run("</b>")}},
    {"TagNotAcrossNewline", "<color=red\n>x", {Run("<color=red\n>x")}},
    {"OverlongTag",
     "<color=" + std::string(60, 'a') + ">x",
     {Run("<color=" + std::string(60, 'a') + ">x")}},
    {"BraceColor",
     "{color=#FF000080}危险{/color}！",
     {Run("危险").Tint(ColorFromBytes(255, 0, 0, 128)), Run("！")}},
    {"BraceOnlyKnowsColor", "{b}x{/b}", {Run("{b}x{/b}")}},
    {"BraceClosingWithoutOpener", "{/color}x", {Run("{/color}x")}},
    {"BraceClosesAngleColor", "<color=red>a{/color}b", {Run("a").Tint(kRed), Run("b")}},
    {"TagAcrossLineBreak",
     "<color=green>第一行\n第二行</color>",
     {Run("第一行\n第二行").Tint(kGreen)}},
    {"InvalidUtf8KeptAsBytes", "\xFF<b>x</b>", {Run("\xFF"), Run("x").Bold()}},
};

// The case name becomes part of the test name, so names must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RichTextParse, testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct StripCase {
  std::string Input;
  std::string Expected;
};

// Stripping must agree with parsing on what counts as a tag: unknown tags, stray closers and lone
// angle signs stay, and a line break inside a tag pair is kept.
TEST(StripTags, KeepsWhatThePlayerReads) {
  const StripCase cases[] = {
      {"<color=red>交易</color>成功", "交易成功"},
      {"<size=30><b><i>大</i></b></size>", "大"},
      {"{color=#FFFFFFFF}白{/color}字", "白字"},
      {"<u>下划线</u>", "<u>下划线</u>"},
      {"</b>无", "</b>无"},
      {"<color=nope>x</color>", "<color=nope>x</color>"},
      {"a<b>\n</b>c", "a\nc"},
      {"", ""},
      {"1 < 2 > 0", "1 < 2 > 0"},
  };
  for (const StripCase& c : cases) {
    EXPECT_EQ(StripTags(c.Input), c.Expected) << c.Input;
  }
}

TEST(ColorValue, NamesAreWebColors) {
  // Each value is packed as 0xRRGGBB and unpacked below.
  const std::pair<const char*, int> names[] = {
      {"red", 0xFF0000},
      {"green", 0x008000},
      {"blue", 0x0000FF},
      {"orange", 0xFFA500},
      {"purple", 0x800080},
      {"cyan", 0x00FFFF},
      {"white", 0xFFFFFF},
      {"black", 0x000000},
      {"yellow", 0xFFFF00},
      {"grey", 0x808080},
      {"gray", 0x808080},
      {"brown", 0xA52A2A},
      {"magenta", 0xFF00FF},
      {"lime", 0x00FF00},
      {"navy", 0x000080},
      {"teal", 0x008080},
      {"silver", 0xC0C0C0},
      {"maroon", 0x800000},
      {"olive", 0x808000},
      // The game's own palette names, which are not all web colours.
      {"aqua", 0x00FFFF},
      {"darkblue", 0x0000A0},
      {"lightblue", 0xADD8E6},
      {"lightgrey", 0xA0A0A0},
      {"mediumgrey", 0x949494},
      {"darkgrey", 0x404040},
  };
  for (const auto& [name, rgb] : names) {
    const std::optional<Color> color = ParseColorValue(name);
    // Must stop here on failure, since the next line dereferences the optional.
    ASSERT_TRUE(color.has_value()) << name;
    // Shifting and masking splits the value: 0xFFA500 gives 255, 165 and 0.
    EXPECT_EQ(*color, ColorFromBytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF)) << name;
  }
}

TEST(ColorValue, RejectsMalformedValues) {
  // Covers digit counts other than 6 or 8, a digit outside hex, digits without the leading sign, a
  // space among the digits, and a word that merely begins with a known name.
  for (const char* text : {"", "#", "#12", "#1234567", "#GGGGGG", "reds", "123456", "#12 456"}) {
    EXPECT_FALSE(ParseColorValue(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace engine::ui
