/*
 * Checks how readable books depend on their text files. Each test appends one book to the item
 * table, writes its text under Books or leaves it out, then runs the structural checks and looks
 * for the matching problem line. The book starts as a copy of the first item, so members not set
 * here keep the values of the valid base.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/game/content/BrokenContent.h"

namespace tolvarin {
namespace {

using namespace contenttest;

// The fixture with one more item: a book of no sub-type (readable) or one that teaches.
class BookContent : public BrokenContent {
 protected:
  void AddBook(const std::string& name, int subType) {
    Edit("InternalData.json", [&](Json& j) {
      Json book = j["Items"][0];
      book["Id"] = 4242;
      book["Name"] = name;
      book["ItemType"] = 2;
      book["SubType"] = subType;
      book["Effect"] = Json::array();
      j["Items"].push_back(book);
    });
  }
  void WriteBook(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(Path("Books"));
    std::ofstream(Path("Books/" + name + ".txt")) << text;
  }
};

TEST_F(BookContent, AReadableBookNeedsItsText) {
  AddBook("校史读本", 0);
  const CheckReport report = Check();
  EXPECT_TRUE(HasLine(report, "a readable book needs its text \"Books/校史读本\""))
      << Lines(report);
}

TEST_F(BookContent, APlainTextIsEnough) {
  AddBook("校史读本", 0);
  WriteBook("校史读本", "望川大学的前身，是江湾镇码头边上的一间武馆。");
  const CheckReport report = Check();
  EXPECT_TRUE(report.Clean()) << Lines(report);
}

TEST_F(BookContent, MarkupInABookIsAProblem) {
  AddBook("校史读本", 0);
  for (const char* text : {"<b>粗体</b>", "{color=red}红{/color}"}) {
    // Opening the stream truncates the file, so each round replaces the previous text and is
    // checked alone.
    WriteBook("校史读本", text);
    const CheckReport report = Check();
    EXPECT_TRUE(HasLine(report, "books are plain text")) << text << "\n" << Lines(report);
  }
}

TEST_F(BookContent, BooksThatTeachNeedNoText) {
  AddBook("拳谱", 30);
  const CheckReport report = Check();
  EXPECT_FALSE(HasLine(report, "a readable book")) << Lines(report);
}

TEST_F(BookContent, ATitleLeavingTheFolderIsNoText) {
  // The title becomes part of the path, and this one would step out of Books; it is reported like
  // a missing text.
  AddBook("../InternalData", 0);
  const CheckReport report = Check();
  EXPECT_TRUE(HasLine(report, "a readable book needs its text")) << Lines(report);
}

}  // namespace
}  // namespace tolvarin
