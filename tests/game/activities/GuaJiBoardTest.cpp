/*
 * Exercises the board of idle cards from placing to collecting. A card stores an item id and a
 * start time in ticks; its end, the remaining time and whether it is due are worked out from these
 * and the wall clock, so a test moves time by setting the clock. The board's calls work on one
 * list in the session, by index, and collecting or cancelling a card removes it from there.
 */
#include <gtest/gtest.h>

#include "engine/base/WallClock.h"
#include "game/activities/GuaJiBoard.h"
#include "tests/game/activities/ActivityFixture.h"

namespace tolvarin {
namespace {

using test::ActivityFixture;

class GuaJiBoardTest : public ActivityFixture {
 protected:
  void SetUp() override {
    ActivityFixture::SetUp();
    engine::WallClock::Set({2026, 12, 25, 10, 0, 0, 0});
  }
  void TearDown() override {
    // The clock is global: left fixed, it would give later tests the same frozen time.
    engine::WallClock::UseSystem();
    ActivityFixture::TearDown();
  }
  static int Id(const std::string& name) { return ItemCatalogue::Current().FindItem(name)->Id; }
  static std::vector<GuaJiCardData>& Cards() { return GameMgr::RtData().GuaJiCards; }
  static std::string Remain(size_t i) {
    return GuaJiBoard::RemainText(Cards()[i], GuaJiBoard::NowTicks());
  }
};

TEST_F(GuaJiBoardTest, ACardIsDueAfterItsHoursOfWallClock) {
  GuaJiBoard::Place(Id("采集卡:雪山"));  // 1.5 h
  ASSERT_EQ(Cards().size(), 1u);
  EXPECT_EQ(Remain(0), "01:30:00");
  engine::WallClock::Set({2026, 12, 25, 11, 29, 59, 0});
  EXPECT_EQ(Remain(0), "00:00:01");
  EXPECT_FALSE(GuaJiBoard::Collect(0)) << "not due yet";
  // The end is inclusive: 10:00 plus 1.5 hours is 11:30:00, and at that very second the card is
  // due.
  engine::WallClock::Set({2026, 12, 25, 11, 30, 0, 0});
  EXPECT_EQ(Remain(0), "00:00:00");
  EXPECT_TRUE(GuaJiBoard::IsDue(Cards()[0], GuaJiBoard::NowTicks()));
}

TEST_F(GuaJiBoardTest, DaysAreNotShown) {
  GuaJiBoard::Place(Id("战斗卡:野狼"));  // 30 h
  // 30 hours are one day and 6 hours; the text carries just the part below a day.
  EXPECT_EQ(Remain(0), "06:00:00");
}

TEST_F(GuaJiBoardTest, SpeedUpAndCompletionCards) {
  GuaJiBoard::Place(Id("钓鱼卡:海上公园垂钓台"));  // 6 h
  const int64_t placed = Cards()[0].StartTime;
  // Each speed-up moves the start 4 hours earlier: 2 hours left after one, due after two.
  EXPECT_TRUE(GuaJiBoard::SpeedUp(0, 710));
  EXPECT_EQ(Remain(0), "02:00:00");
  EXPECT_EQ(GuaJiBoard::EndTicks(Cards()[0]), placed + 2LL * 3600 * GuaJiBoard::TicksPerSecond);
  EXPECT_TRUE(GuaJiBoard::SpeedUp(0, 710));
  EXPECT_EQ(Remain(0), "00:00:00");
  // The start is now 8 hours back, so a 6-hour card ended 2 hours ago. The end may lie in the
  // past, while the text stops at zero.
  EXPECT_EQ(GuaJiBoard::EndTicks(Cards()[0]), placed - 2LL * 3600 * GuaJiBoard::TicksPerSecond);
  EXPECT_FALSE(GuaJiBoard::SpeedUp(0, 100)) << "other items change nothing";
  // Item 709 sets the end to this moment, which here moves it 2 hours later rather than earlier.
  EXPECT_TRUE(GuaJiBoard::SpeedUp(0, 709));
  EXPECT_EQ(GuaJiBoard::EndTicks(Cards()[0]), GuaJiBoard::NowTicks());
  EXPECT_EQ(Remain(0), "00:00:00");
}

TEST_F(GuaJiBoardTest, EightSlotsAndNoAddSlot) {
  for (int i = 0; i < 7; ++i)
    GuaJiBoard::Place(Id("采集卡:雪山"));
  EXPECT_TRUE(GuaJiBoard::HasAddSlot());
  GuaJiBoard::Place(Id("采集卡:雪山"));
  EXPECT_FALSE(GuaJiBoard::HasAddSlot());
  // Place doesn't refuse when the slots are full, so a caller that wants to respect them asks
  // HasAddSlot first.
  GuaJiBoard::Place(Id("采集卡:雪山"));
  EXPECT_EQ(Cards().size(), 9u) << "a ninth card is kept without a slot";
  EXPECT_EQ(GuaJiBoard::ShownCount(), 8);
}

TEST_F(GuaJiBoardTest, CancelReturnsTheCardOnly) {
  GuaJiBoard::Place(Id("采集卡:雪山"));
  EXPECT_TRUE(GuaJiBoard::Cancel(0));
  EXPECT_TRUE(Cards().empty());
  EXPECT_EQ(Count("采集卡:雪山"), 1);
  EXPECT_EQ(Count("野菜"), 0);
}

TEST_F(GuaJiBoardTest, CollectPaysOnceAndLeavesTheList) {
  GuaJiBoard::Place(Id("采集卡:雪山"));
  GuaJiBoard::SpeedUp(0, 709);
  const auto notice = GuaJiBoard::Collect(0);
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->rfind("挂机奖励：\n", 0), 0u);
  EXPECT_TRUE(Cards().empty());
  EXPECT_GE(Count("野菜"), 5);
  EXPECT_LE(Count("野菜"), 7);
  // The list is empty by now, so index 0 is out of range and has to give no notice and no second
  // payout.
  EXPECT_FALSE(GuaJiBoard::Collect(0));
  EXPECT_LE(Count("野菜"), 7);
}

TEST_F(GuaJiBoardTest, BattleCardsRollSixtyOrThirtyTimes) {
  EXPECT_EQ(GuaJiCardData::BattleRolls("1"), 60);
  EXPECT_EQ(GuaJiCardData::BattleRolls("0"), 30);
  // 野狼 is level 8: each roll pays 18-44 money.
  for (auto [name, rolls] : {std::pair{"战斗卡:野狼", 60}, std::pair{"战斗卡:山贼", 30}}) {
    SCOPED_TRACE(name);
    GuaJiCardData card{Id(name), 0};
    const auto payout = card.GetReward();
    ASSERT_TRUE(payout);
    const int level = std::string(name) == "战斗卡:野狼" ? 8 : 44;
    // For 野狼 this is 60 x 2 x 9 = 1080 up to, but not including, 60 x 5 x 9 = 2700.
    EXPECT_GE(payout->Reward.money, rolls * 2 * (level + 1));
    EXPECT_LT(payout->Reward.money, rolls * 5 * (level + 1));
    for (const auto& r : payout->Reward.itemRewards)
      EXPECT_NE(r.Key, card.Id) << "the card itself is excluded";
  }
}

TEST_F(GuaJiBoardTest, ACardWhoseEnemyIsGoneIsKept) {
  GameMgr::RtData().Npcs.clear();
  GuaJiBoard::Place(Id("战斗卡:山贼"));
  // The card is made due first, so the missing enemy is what holds back the payout.
  GuaJiBoard::SpeedUp(0, 709);
  EXPECT_FALSE(GuaJiBoard::Collect(0));
  EXPECT_EQ(Cards().size(), 1u);
}

TEST_F(GuaJiBoardTest, HelpListsTheBattleCards) {
  const std::string help = GuaJiBoard::HelpText();
  EXPECT_NE(help.find("现版本可获得的战斗卡："), std::string::npos);
  EXPECT_NE(help.find(ItemCatalogue::Current().FindItem("战斗卡:野狼")->ColorName() + "、"),
            std::string::npos);
  // The full stop takes three bytes in UTF-8, hence the 3.
  EXPECT_EQ(help.substr(help.size() - 3), "。");
}

}  // namespace
}  // namespace tolvarin
