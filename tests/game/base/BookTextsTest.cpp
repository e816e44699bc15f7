/*
 * Covers how a book is cut into pages, how a typed page number is judged and how a title becomes a
 * file. The first two work on plain strings; the third needs a content folder, which a fixture
 * builds in a temporary place. Opening a book is only tried without a screen.
 */
#include "game/base/BookTexts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "tests/support/TestSupport.h"

namespace tolvarin {
namespace {

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i)
    out += piece;
  return out;
}

TEST(BookPages, CountCodePointsNotBytes) {
  // Chinese characters are three bytes each; pages are cut by characters.
  const std::vector<std::string> pages = BookTexts::Pages(Repeat("书", 2500));
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0], Repeat("书", 1000));
  EXPECT_EQ(pages[1], Repeat("书", 1000));
  EXPECT_EQ(pages[2], Repeat("书", 500));
}

TEST(BookPages, EdgeLengths) {
  struct Case {
    int Length;
    std::vector<int> Pages;
  };
  // Empty text still gives one empty page, so a reader has a page to show. A full page of 1000
  // does not start another, while 1001 leaves a single character over.
  for (const Case& c : std::vector<Case>{{0, {0}}, {1, {1}}, {1000, {1000}}, {1001, {1000, 1}}}) {
    const std::vector<std::string> pages = BookTexts::Pages(Repeat("a", c.Length));
    ASSERT_EQ(pages.size(), c.Pages.size()) << c.Length;
    for (std::size_t i = 0; i < pages.size(); ++i)
      EXPECT_EQ(static_cast<int>(pages[i].size()), c.Pages[i]) << c.Length << " page " << i;
  }
}

TEST(BookPages, MixedAndBrokenTextNeverSplitsACharacter) {
  // Two ASCII letters, a four-byte character and a stray byte: four characters.
  const std::string text = std::string("ab") + "\xF0\x9F\x93\x96" + "\xFF";
  // With three characters to a page, the cut falls after the four-byte character, and the stray
  // byte counts as a character of its own.
  const std::vector<std::string> pages = BookTexts::Pages(text, 3);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], std::string("ab") + "\xF0\x9F\x93\x96");
  EXPECT_EQ(pages[1], "\xFF");
}

TEST(BookPageJump, TypedNumbers) {
  using K = BookTexts::JumpKind;
  struct Case {
    const char* Text;
    K Kind;
    int Page;
  };
  // The book has three pages, and Page is 0 unless the jump succeeds. A number too long for an int
  // is still judged by its sign: the positive one is too large, the negative one invalid.
  const Case cases[] = {
      {"1", K::Page, 1},
      {"3", K::Page, 3},
      {"4", K::TooLarge, 0},
      {"0", K::Invalid, 0},
      {"-2", K::Invalid, 0},
      {"-0", K::Invalid, 0},
      {"abc", K::NotANumber, 0},
      {"", K::NotANumber, 0},
      {"1.5", K::NotANumber, 0},
      {" 2", K::NotANumber, 0},
      {"-", K::NotANumber, 0},
      {"+2", K::Page, 2},
      {"99999999999", K::TooLarge, 0},
      {"-99999999999", K::Invalid, 0},
      {"00002", K::Page, 2},
  };
  for (const Case& c : cases) {
    const BookTexts::Jump jump = BookTexts::ParseJump(c.Text, 3);
    EXPECT_EQ(jump.Kind, c.Kind) << '"' << c.Text << '"';
    EXPECT_EQ(jump.Page, c.Page) << '"' << c.Text << '"';
  }
}

class BookFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(content.Path() / "Books");
    std::ofstream(content.Path() / "Books" / "校史.txt") << "第一页";
    // This file really exists, so a title that climbs out of Books is refused for its path and not
    // for a missing file.
    std::ofstream(content.Path() / "outside.txt") << "not a book";
    engine::Resources::SetContentFolder(content.Path());
  }
  // The content folder is shared by the whole process, so it is reset before the temporary folder
  // goes away.
  void TearDown() override { engine::Resources::SetContentFolder({}); }
  test::TempFolder content;
};

TEST_F(BookFolder, TitlesStayInsideTheBooksFolder) {
  EXPECT_TRUE(BookTexts::Have("校史"));
  std::string text;
  EXPECT_TRUE(BookTexts::Read("校史", text).IsOk());
  EXPECT_EQ(text, "第一页");
  // Covers an empty title, climbing out directly or through a subfolder, an absolute path and a
  // plain unknown name.
  for (const char* title : {"", "../outside", "../x", "/etc/passwd", "a/../../outside", "无此书"}) {
    EXPECT_FALSE(BookTexts::Have(title)) << title;
    EXPECT_FALSE(BookTexts::Read(title, text).IsOk()) << title;
  }
  EXPECT_FALSE(BookTexts::PathOf("../x").has_value());
}

TEST(BookOpen, WithoutAScreenNothingOpens) {
  EXPECT_FALSE(BookTexts::Open("校史"));
}

}  // namespace
}  // namespace tolvarin
