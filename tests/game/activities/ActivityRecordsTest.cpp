/*
 * Exercises the records behind timed activities: bounties, idle cards and recipes, as JSON and in
 * play. A bounty holds its targets in Data and what is still open in Result, which counts down to
 * 0 as progress is reported. The record judges completion against a time passed in, while
 * XuanShangProgress takes the time from the session clock and queues the message for the player.
 * Clock and pending messages are shared state outside the records, so the tests set the one and
 * reset the other first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Reflect.h"
#include "game/activities/GuaJiCardData.h"
#include "game/activities/MixData.h"
#include "game/activities/XuanShangData.h"
#include "game/activities/XuanShangProgress.h"
#include "game/base/MessageHelper.h"
#include "game/session/GameMgr.h"
#include "tests/support/BareSession.h"

namespace tolvarin {
namespace {

TEST(XuanShangDataTest, TypeNames) {
  // A value of -1 expects the same text as 4, so a type below the known range still gets a name.
  const struct {
    int type;
    const char* name;
  } cases[] = {{0, "战斗"}, {1, "委托"}, {2, "历练"}, {3, "特殊"}, {4, "其他"}, {-1, "其他"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    XuanShangData x;
    x.Type = static_cast<XuanShangType>(c.type);
    EXPECT_EQ(x.GetTypeStr(), c.name);
  }
}

TEST(XuanShangDataTest, ProgressIsIgnoredUnlessAccepted) {
  for (MissionState state :
       {MissionState::UNACCEPTED, MissionState::COMPLETED, MissionState::FAILD}) {
    SCOPED_TRACE(static_cast<int>(state));
    XuanShangData x;
    x.State = state;
    x.Data = {{"混混", 5}};
    x.Result = x.Data;
    // Both ways of reporting are tried, by index and by name. If either counted here, the 5 still
    // open would drop to 2 or to 4.
    EXPECT_FALSE(x.UpdateResult(0, 3, TimeData{}));
    EXPECT_FALSE(x.UpdateResult("混混", 1, TimeData{}));
    EXPECT_EQ(x.Result[0].Value, 5);
    EXPECT_EQ(x.State, state);
  }
}

TEST(XuanShangDataTest, JsonShapeAfterTheBaseRecord) {
  XuanShangData x;
  x.Name = "捕鱼达人";
  x.Type = XuanShangType::Adventure;
  x.Data = {{"鲫鱼", 4}};
  x.Result = {{"鲫鱼", 4}};
  x.Time = 24;
  const std::string text = engine::json::Write(x);
  // Searching backwards from position 0 can match there alone, so this is a prefix test: the base
  // fields come first, in this order, and the enum is written as its number, 2.
  EXPECT_EQ(text.rfind(R"({"Id":0,"Name":"捕鱼达人","Quality":0,"Type":2,"Data":[)", 0), 0u)
      << text;
  XuanShangData read;
  ASSERT_TRUE(engine::json::Read(text, read).IsOk());
  EXPECT_EQ(engine::json::Write(read), text);
  EXPECT_EQ(read.State, MissionState::UNACCEPTED);
}

// The record on its own: the time is given, and nothing is shown.
TEST(XuanShangDataTest, CompletionIsJudgedAtTheTimeGiven) {
  const struct {
    const char* what;
    int day;
    int hour;
    bool completes;
  } cases[] = {
      {"a day early", 2, 10, true},
      {"the deadline hour itself has passed", 3, 10, false},
      {"an hour before the deadline", 3, 9, true},
      {"one hour late", 3, 11, false},
      {"a day late", 4, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MessageHelper::Reset();
    XuanShangData x;
    x.Name = "捕鱼达人";
    x.State = MissionState::ACCEPTED;
    x.Data = {{"鲫鱼", 2}};
    // The report of 2 below brings what is left to exactly 0, so the time alone decides whether
    // the bounty completes.
    x.Result = x.Data;
    x.EndTime.Set(3, 10);
    TimeData now;
    now.Set(c.day, c.hour);
    EXPECT_EQ(x.UpdateResult("鲫鱼", 2, now), c.completes);
    EXPECT_EQ(x.State, c.completes ? MissionState::COMPLETED : MissionState::ACCEPTED);
    // For a finished bounty the state has already left ACCEPTED; for a late one the targets are
    // met but the same time is still too late. Both answer false.
    EXPECT_FALSE(x.CheckState(now)) << "completes once, and never when late";
    EXPECT_TRUE(MessageHelper::PendingInfo().empty()) << "telling the player is the caller's";
  }
  MessageHelper::Reset();
}

// A game manager that skips loading: it only makes the clock reachable.
class XuanShangProgressTest : public ::testing::Test {
 protected:
  // Day 3, hour 10 is the present moment for this fixture; the end times given to Accepted are
  // measured against it.
  void SetUp() override {
    MessageHelper::Reset();
    GameMgr::RtData().Time.Set(3, 10);
  }
  void TearDown() override { MessageHelper::Reset(); }

  // Builds a bounty already taken on, with nothing done yet. The list is copied into Data before
  // it is moved into Result, because a moved-from vector can't be relied on to hold its entries.
  static XuanShangData Accepted(std::vector<StringToInt> data, int endDay, int endHour) {
    XuanShangData x;
    x.Name = "捕鱼达人";
    x.State = MissionState::ACCEPTED;
    x.Data = data;
    x.Result = std::move(data);
    x.EndTime.Set(endDay, endHour);
    return x;
  }
  static std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (const auto& line : MessageHelper::PendingInfo())
      out.push_back(line.Text);
    return out;
  }

  test::BareSession game;
};

TEST_F(XuanShangProgressTest, CompletesOnlyWhenEveryTargetIsMetInTime) {
  const struct {
    const char* what;
    std::vector<StringToInt> data;
    int endDay;
    int endHour;
    int index;
    int value;
    bool completes;
  } cases[] = {
      {"last target met", {{"鲫鱼", 2}}, 4, 0, 0, 2, true},
      {"more than needed stops at 0", {{"鲫鱼", 2}}, 4, 0, 0, 9, true},
      {"a target of 0 needs nothing", {{"鲫鱼", 2}, {"草鱼", 0}}, 4, 0, 0, 2, true},
      {"the deadline hour still counts", {{"鲫鱼", 2}}, 3, 10, 0, 2, false},
      {"one hour late", {{"鲫鱼", 2}}, 3, 9, 0, 2, false},
      {"another target still open", {{"鲫鱼", 2}, {"草鱼", 1}}, 4, 0, 0, 2, false},
      {"partly met", {{"鲫鱼", 2}}, 4, 0, 0, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MessageHelper::Reset();
    XuanShangData x = Accepted(c.data, c.endDay, c.endHour);
    EXPECT_EQ(XuanShangProgress::UpdateResult(x, c.index, c.value), c.completes);
    // With 2 open and 9 reported, plain subtraction would leave -7; the count has to stop at 0.
    EXPECT_GE(x.Result[0].Value, 0);
    EXPECT_EQ(x.State, c.completes ? MissionState::COMPLETED : MissionState::ACCEPTED);
    if (c.completes) {
      EXPECT_EQ(Lines(), std::vector<std::string>{"完成委托:捕鱼达人"});
    } else {
      EXPECT_TRUE(Lines().empty());
    }
  }
}

TEST_F(XuanShangProgressTest, ProgressByNameTakesTheFirstMatchAndAlwaysChecks) {
  XuanShangData x = Accepted({{"鲫鱼", 3}, {"鲫鱼", 3}}, 4, 0);
  // Of the two entries with the same name, the first falls from 3 to 1 and the second keeps its 3,
  // so one report isn't counted twice.
  XuanShangProgress::UpdateResult(x, "鲫鱼", 2);
  EXPECT_EQ(x.Result[0].Value, 1);
  EXPECT_EQ(x.Result[1].Value, 3);

  // Targets met by other means complete on the next report, even one that matches nothing.
  x.Result[0].Value = 0;
  x.Result[1].Value = 0;
  XuanShangProgress::UpdateResult(x, "草鱼", 1);
  EXPECT_EQ(x.State, MissionState::COMPLETED);

  // An index outside the list changes nothing but still checks.
  XuanShangData y = Accepted({{"混混", 1}}, 4, 0);
  y.Result[0].Value = 0;
  XuanShangProgress::UpdateResult(y, 5, 1);
  EXPECT_EQ(y.State, MissionState::COMPLETED);

  // A completed bounty completes once: no second message.
  MessageHelper::Reset();
  EXPECT_FALSE(XuanShangProgress::CheckState(y));
  EXPECT_TRUE(Lines().empty());
}

TEST_F(XuanShangProgressTest, EventsOfPlayCountForTheirOwnBounties) {
  std::vector<XuanShangData> board = {Accepted({{"在线时间", 2}}, 4, 0),
                                      Accepted({{"林青", 100}}, 4, 0),
                                      Accepted({{"唐小糖", 100}}, 4, 0)};
  board[0].Name = "游历世界";
  board[1].Name = "习武之人";
  board[2].Name = "习武之人";

  XuanShangProgress::Tick(board);
  EXPECT_EQ(board[0].Result[0].Value, 1);
  EXPECT_EQ(board[1].Result[0].Value, 100) << "a tick counts for play time only";
  XuanShangProgress::ExpGained(board, "林青", 40);
  EXPECT_EQ(board[0].Result[0].Value, 1);
  EXPECT_EQ(board[1].Result[0].Value, 60);
  EXPECT_EQ(board[2].Result[0].Value, 100) << "only the bounty of the person who trained";

  // The first tick took play time from 2 to 1; this one reaches 0 and completes the bounty, with
  // the deadline of day 4 still ahead.
  XuanShangProgress::Tick(board);
  EXPECT_EQ(board[0].State, MissionState::COMPLETED);
  EXPECT_EQ(Lines(), std::vector<std::string>{"完成委托:游历世界"});
}

TEST(GuaJiCardDataTest, StartTimeKeepsAll64Bits) {
  // The start lies above 2^53, where a double can no longer hold every integer. Passing through
  // one would round this value to a multiple of 128, so the number has to stay an integer both
  // when written and when read.
  GuaJiCardData card{41, 638512345678901234LL};
  const std::string text = engine::json::Write(card);
  EXPECT_EQ(text, R"({"Id":41,"StartTime":638512345678901234})");
  GuaJiCardData read;
  ASSERT_TRUE(engine::json::Read(text, read).IsOk());
  EXPECT_EQ(read.StartTime, 638512345678901234LL);
}

TEST(MixDataTest, ReadsARecipeTableEntry) {
  std::vector<MixData> table;
  ASSERT_TRUE(engine::json::Read(R"([{"Name":"图纸：江湖衣","Data":[{"Key":"铁矿","Value":3},
      {"Key":"布料","Value":2}],"MinQuality":1,"MaxQuality":3},{"Name":"食谱：蛋炒饭"}])",
                                 table)
                  .IsOk());
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].Data.size(), 2u);
  EXPECT_EQ(table[0].Data[1].Key, "布料");
  EXPECT_EQ(table[0].MinQuality, ObjectQuality::GOOD);
  EXPECT_EQ(table[0].MaxQuality, ObjectQuality::RARE);
  // The second entry names no materials and no qualities, so the fields keep their defaults: an
  // empty list and NORMAL.
  EXPECT_TRUE(table[1].Data.empty());
  EXPECT_EQ(table[1].MinQuality, ObjectQuality::NORMAL);
}

}  // namespace
}  // namespace tolvarin
