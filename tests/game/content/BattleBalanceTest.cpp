#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/content/BattleBalance.h"
#include "game/content/CheckReport.h"
#include "game/content/ContentSet.h"
#include "tests/support/TestSupport.h"

namespace tolvarin::test {
namespace {

class ShippedBalanceTest : public ::testing::Test {
 protected:
  static std::filesystem::path Shipped() { return FixturesDir() / ".." / ".." / "content"; }
  void SetUp() override { content = ContentSet::Load(Shipped(), report); }
  CheckReport report;
  ContentSet content;
};

TEST_F(ShippedBalanceTest, EveryStoryBattleIsFoughtAndRunsRepeat) {
  const std::vector<BalanceCase> cases = ShippedBattleCases(content, Shipped());
  ASSERT_FALSE(cases.empty());
  auto opening = std::find_if(cases.begin(), cases.end(),
                              [](const BalanceCase& c) { return c.Story == "游戏开始"; });
  ASSERT_NE(opening, cases.end());
  EXPECT_EQ(opening->Level, 0) << "a new character fights it";
  EXPECT_FALSE(opening->StartedBy.empty()) << "the opening's conversation starts it";
  const auto a = RunBattleBalance(content, cases, 5, 3);
  const auto b = RunBattleBalance(content, cases, 5, 3);
  ASSERT_EQ(a.size(), cases.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].Wins, b[i].Wins) << a[i].Case.Story;
    EXPECT_DOUBLE_EQ(a[i].MeanTurns, b[i].MeanTurns) << a[i].Case.Story;
    EXPECT_EQ(a[i].Fights, 5);
    EXPECT_GT(a[i].MeanTurns, 0) << a[i].Case.Story;
  }
  const auto openingResult = std::find_if(
      a.begin(), a.end(), [](const BalanceResult& r) { return r.Case.Story == "游戏开始"; });
  EXPECT_GT(openingResult->Wins, 0) << "the opening fight is winnable";
  EXPECT_NE(BalanceTable(a).find("游戏开始 | - | 0 | 主角"), std::string::npos);
}

}  // namespace
}  // namespace tolvarin::test
