/*
 * Checks the rules for two games told through conversation scripts: a mystery in three chapters
 * and picture puzzles. The fixture adds a shop that stands for the computer, and its helpers write
 * small scripts into the content folder. Each test then runs the required checks, looks for the
 * lines about what is absent, supplies it and expects those lines to go.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/game/content/BrokenContent.h"

namespace tolvarin::contenttest {
namespace {

class MinigameCheck : public BrokenContent {
 protected:
  // The mystery is asked for only where there is a computer to play it on.
  void SetUp() override {
    // A copy of the first shop under another name is enough to count as the computer.
    Edit("TradeData.json", [](Json& j) {
      Json laptop = j[0];
      laptop["Name"] = "破旧的游戏本";
      j.push_back(laptop);
    });
  }
  void Put(const std::string& file, const std::string& text) const {
    fs::create_directories(Path(file).parent_path());
    WriteText(file, text);
  }
  // Each chapter sets a tag equal to its own file name; existing chapters are overwritten.
  void PutChapters(int upTo) const {
    for (int k = 1; k <= upTo; ++k) {
      const std::string name = "谁是真凶" + std::to_string(k);
      Put("Dialogue/" + name + ".lua", "DialogMgr.AddSpecialTag(\"" + name + "\", 1)\n");
    }
  }
};

TEST_F(MinigameCheck, EveryChapterHasItsConversationAndSetsItsTag) {
  PutChapters(1);
  // Chapter 1 is complete, 2 lacks its tag and 3 does not exist.
  Put("Dialogue/谁是真凶2.lua", "DialogMgr.Narrate(\"没有结尾的一章\")\n");
  const CheckReport report = Check(CheckRequired);
  EXPECT_FALSE(HasLine(report, "Dialogue/谁是真凶1.lua")) << Lines(report);
  EXPECT_TRUE(HasLine(report, "Dialogue/谁是真凶2.lua: the chapter does not set the tag 谁是真凶2"))
      << Lines(report);
  EXPECT_TRUE(
      HasLine(report, "Dialogue/谁是真凶3.lua: chapter 3 of the computer's mystery is missing"))
      << Lines(report);

  PutChapters(3);
  EXPECT_FALSE(HasLine(Check(CheckRequired), "谁是真凶")) << Lines(Check(CheckRequired));
}

TEST_F(BrokenContent, WithoutAComputerNoChaptersAreAskedFor) {
  EXPECT_FALSE(HasLine(Check(CheckRequired), "谁是真凶")) << Lines(Check(CheckRequired));
}

TEST_F(MinigameCheck, EveryLiteralPuzzleHasItsSuccessConversationAndAPicture) {
  PutChapters(3);
  // The first two arguments joined name the puzzle: 旧照片 + 湖边 gives 旧照片湖边.
  Put("Dialogue/旧照片0-小王.lua", "DialogMgr.SetGamePuzzle(\"旧照片\", \"湖边\", 1)\n");
  CheckReport report = Check(CheckRequired);
  EXPECT_TRUE(HasLine(report,
                      "Dialogue/旧照片0-小王.lua: the puzzle 旧照片湖边 has no success "
                      "conversation 旧照片湖边拼图成功"))
      << Lines(report);
  EXPECT_TRUE(HasLine(report, "no picture in Puzzles/ has a name holding 旧照片湖边"))
      << Lines(report);

  Put("Dialogue/旧照片湖边拼图成功.lua", "DialogMgr.CompleteMission(\"旧照片\")\n");
  // The picture's name need only contain the puzzle's, so the ending "-春" does no harm.
  Put("Puzzles/旧照片湖边-春.png", "\x89PNG");
  report = Check(CheckRequired);
  EXPECT_FALSE(HasLine(report, "旧照片")) << Lines(report);
}

}  // namespace
}  // namespace tolvarin::contenttest
