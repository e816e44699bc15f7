/*
 * Checks the regex helpers: finding brace runs, literal replacement, splitting by a pattern, and
 * matching. The tables pin down the edge cases, including multi-byte text and patterns that do not
 * compile.
 */
#include "engine/base/Regex.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

TEST(RegexTest, FindLazyBracesTakesEachShortestRun) {
  struct Case {
    const char* text;
    Strings runs;
  };
  // A run goes from an opening brace to the nearest closing one, so {a{b}c} yields a{b with the
  // inner brace kept. Runs may cross line breaks, and stray or unclosed braces yield nothing.
  const Case cases[] = {
      {"no braces here", {}},
      {"a{x}b{y}c", {"x", "y"}},
      {"{first\nsecond}", {"first\nsecond"}},
      {"{a{b}c}", {"a{b"}},
      {"{}", {""}},
      {"}{", {}},
      {"{unclosed", {}},
      {"{x}{x}", {"x", "x"}},
      {"你好{名字}，今天{天气\n晴}", {"名字", "天气\n晴"}},
      {"{a}}{b}", {"a", "b"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::Regex::FindLazyBraces(c.text), c.runs) << c.text;
}

TEST(RegexTest, FindLazyBracesCopesWithLongRuns) {
  // A matcher that recurses once per character could exhaust the stack on a run this long.
  const std::string text = "{" + std::string(200000, 'x') + "}";
  const Strings runs = engine::Regex::FindLazyBraces(text);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].size(), 200000u);
}

TEST(RegexTest, ReplaceAllIsLiteral) {
  struct Case {
    const char* text;
    const char* from;
    const char* to;
    const char* expected;
  };
  // Matches are taken from left to right without overlap, so aaa becomes ba. Replaced text is not
  // searched again, or x to xx would never end, and $1 is plain text.
  const Case cases[] = {
      {"a.b.c", ".", "-", "a-b-c"}, {"{名字}说{名字}", "{名字}", "小明", "小明说小明"},
      {"aaa", "aa", "b", "ba"},     {"abc", "", "x", "abc"},
      {"abc", "b", "", "ac"},       {"x", "x", "xx", "xx"},
      {"(.*)", "(.*)", "$1", "$1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::Regex::ReplaceAll(c.text, c.from, c.to), c.expected) << c.text;
  }
}

TEST(RegexTest, SplitByPattern) {
  struct Case {
    const char* text;
    const char* pattern;
    Strings pieces;
  };
  // Two separators in a row keep the empty piece between them.
  const Case cases[] = {
      {"a, b,c", ",\\s*", {"a", "b", "c"}},
      {"a||b", "\\|", {"a", "", "b"}},
      {"剑|刀|枪", "\\|", {"剑", "刀", "枪"}},
      {"one", ",", {"one"}},
      {"", ",", {""}},
      {"1\r\n2\n3", "\\r?\\n", {"1", "2", "3"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::Regex::Split(c.text, c.pattern), c.pieces) << c.text << " / " << c.pattern;
  }
}

TEST(RegexTest, BadPatternDoesNotThrow) {
  // A pattern that does not compile leaves the text whole when splitting and counts as no match.
  // The last check shows that a match may cover just part of the text.
  EXPECT_EQ(engine::Regex::Split("a(b", "("), Strings{"a(b"});
  EXPECT_FALSE(engine::Regex::IsMatch("abc", "[a"));
  EXPECT_TRUE(engine::Regex::IsMatch("档10", "\\d+"));
}

}  // namespace
