/*
 * Exercises the two gathering games, herbs and fishing, from their chance formulas to what reaches
 * the player. The formulas are static functions checked against worked numbers; a game object is
 * set up with DataInit for a spot, then started, moved on with Update and settled. A find goes to
 * both the backpack and the result list. Stamina, the chosen shovel and bounties live in the
 * session and outlast a game object, while bulk gathering needs no game object at all.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/activities/FishGame.h"
#include "game/activities/HerbGame.h"
#include "game/activities/SpotTools.h"
#include "game/activities/XuanShangBoard.h"
#include "tests/game/activities/ActivityFixture.h"

namespace tolvarin {
namespace {

using test::ActivityFixture;
using Q = ObjectQuality;

class SpotGamesTest : public ActivityFixture {};

std::vector<float> Values(const QualityWalk::Weights& w) {
  std::vector<float> out;
  for (const auto& e : w)
    out.push_back(e.second);
  return out;
}

void ExpectNear(const std::vector<float>& got, const std::vector<float>& want) {
  // Unequal sizes leave this helper before the loop could index past the shorter list; the calling
  // test goes on.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i)
    EXPECT_NEAR(got[i], want[i], 1e-5f) << i;
}

TEST_F(SpotGamesTest, HerbWeightsAndCardChances) {
  // As r grows, weight moves to the later entries. At r 0.2 the first two shrink by a tenth, 0.4
  // to 0.36 and 0.3 to 0.27, and the third gains 0.04 to reach 0.19. The sum isn't held at 1: here
  // it is 1.024. The card chance is 0.04 + 0.2r, so 0.08, and the other 0.015 + 0.1r, so 0.035.
  const struct {
    float r;
    std::vector<float> weights;
    float card, plus;
  } cases[] = {
      {0.0f, {0.4f, 0.3f, 0.15f, 0.1f, 0.05f}, 0.04f, 0.015f},
      {0.05f, {0.39f, 0.2925f, 0.16f, 0.1075f, 0.056f}, 0.05f, 0.02f},
      {0.2f, {0.36f, 0.27f, 0.19f, 0.13f, 0.074f}, 0.08f, 0.035f},
      {0.3f, {0.34f, 0.255f, 0.21f, 0.145f, 0.086f}, 0.1f, 0.045f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.r);
    ExpectNear(Values(HerbGame::Weights(c.r)), c.weights);
    const auto [card, plus] = HerbGame::CardChances(c.r);
    EXPECT_NEAR(card, c.card, 1e-6f);
    EXPECT_NEAR(plus, c.plus, 1e-6f);
  }
}

TEST_F(SpotGamesTest, ToolValuesReadByPosition) {
  // Position 0 is the bonus in percent and position 1 the extra seconds, as the dig below shows:
  // 20.0% and 15 + 5 = 20 seconds.
  EXPECT_EQ(SpotTools::ToolValue("精致的铲子", 0), 20.0f);
  EXPECT_EQ(SpotTools::ToolValue("精致的铲子", 1), 5.0f);
  EXPECT_EQ(SpotTools::ToolValue("神之铲子", 1), 0.0f) << "not a number";
  EXPECT_EQ(SpotTools::ToolValue("老旧的鱼竿", 1), 0.0f) << "missing";
  EXPECT_EQ(SpotTools::ToolValue("没有的铲子", 0), 0.0f);
}

TEST_F(SpotGamesTest, ADigAndItsShovel) {
  HerbGame game;
  game.DataInit(0);
  EXPECT_EQ(game.log.Text(), "<b>欢迎来到雪山，祝你采药愉快！</b>\n");
  EXPECT_EQ(game.CountdownText(), "倒计时:未开始");
  EXPECT_EQ(game.RateText(), "稀有物品几率+0.0%");
  EXPECT_EQ(game.HerbStart(), HerbGame::StartResult::Started);
  EXPECT_EQ(game.CountdownText(), "倒计时:15.00秒");
  EXPECT_EQ(Player().GetTp(), 98.0f);
  // A second press only tells: no stamina.
  EXPECT_EQ(game.HerbStart(), HerbGame::StartResult::AlreadyRunning);
  EXPECT_EQ(Player().GetTp(), 98.0f);
  EXPECT_EQ(game.log.Lines.back().Text, "正在采药中……");
  EXPECT_FALSE(game.Update(14.5f));
  // 14.5 + 0.5 uses up the 15 seconds exactly; Update answers true at the moment the dig ends.
  EXPECT_TRUE(game.Update(0.5f));
  EXPECT_EQ(game.log.Lines.back().Text, "采集失败");
  EXPECT_EQ(game.CountdownText(), "倒计时:未开始");

  game.AddRod("精致的铲子");
  EXPECT_EQ(GameMgr::RtData().ShovelName, "精致的铲子");
  EXPECT_EQ(game.RateText(), "稀有物品几率+20.0%");
  game.HerbStart();
  EXPECT_EQ(game.CountdownText(), "倒计时:20.00秒");
  game.HerbSuccess();
  EXPECT_FALSE(game.isStart);
  ASSERT_EQ(game.resultDict.Entries.size(), 1u);
  EXPECT_EQ(Count(game.resultDict.Entries[0].first), 1);
  EXPECT_EQ(game.resultDict.Text(), "收获:" + game.resultDict.Entries[0].first + "*1");

  // The choice is kept by the game; the next window reads it back.
  HerbGame again;
  again.DataInit(2);
  EXPECT_NEAR(again.RateTotal, 0.2f, 1e-6f);
  EXPECT_EQ(again.log.Lines[0].Text, "欢迎来到森林公园，祝你采药愉快！");

  Player().SetTp(1);
  EXPECT_EQ(again.HerbStart(), HerbGame::StartResult::NoStamina);
  EXPECT_EQ(Lines().back(), "体力不足！");
}

TEST_F(SpotGamesTest, SpotListsBySpot) {
  for (auto [spot, list] : {std::pair{0, HerbGame::Fish0()}, std::pair{1, HerbGame::Fish1()},
                            std::pair{2, HerbGame::Fish1()}, std::pair{0, HerbGame::Fish0()}}) {
    SCOPED_TRACE(spot);
    HerbGame game;
    game.DataInit(spot);
    // Collecting the names of all pools into one set checks that sorting them by quality neither
    // drops nor adds one, whatever their order.
    std::set<std::string> names;
    for (const auto& [q, pool] : game.pools)
      names.insert(pool.begin(), pool.end());
    EXPECT_EQ(names, std::set<std::string>(list.begin(), list.end()));
  }
}

TEST_F(SpotGamesTest, FishingChanceAndWater) {
  FishGame game;
  game.DataInit(0);
  EXPECT_EQ(game.RateText(), "50.00%");
  game.AddRod("神之鱼竿");
  EXPECT_NEAR(game.RateTotal, 0.8f, 1e-6f);
  // A value on a border belongs to the higher band: 0.3499 is still kind 0, 0.35 already kind 1.
  const struct {
    float r;
    int kind;
    const char* line;
  } rows[] = {{0.0f, 0, "水面没有动静……"},     {0.3499f, 0, "水面没有动静……"},
              {0.35f, 1, "水面有一丝波动……"},  {0.5499f, 1, "水面有一丝波动……"},
              {0.55f, 2, "水面有轻微波动……"},  {0.7f, 3, "水面有较大波动……"},
              {0.835f, 4, "水面有很强波动……"}, {0.9499f, 4, "水面有很强波动……"},
              {0.95f, 5, "水面有剧烈波动……"},  {1.0f, 5, "水面有剧烈波动……"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.r);
    EXPECT_EQ(FishGame::WaterFor(row.r).Kind, row.kind);
    EXPECT_STREQ(FishGame::WaterFor(row.r).Line, row.line);
  }
  // The strongest water with the best rod stays within 0.985-1.0.
  EXPECT_GE(0.3f + FishGame::WaterFor(1.0f).Min + 0.5f, 0.985f - 1e-6f);
  EXPECT_LE(0.3f + FishGame::WaterFor(1.0f).Max + 0.5f, 1.0f + 1e-6f);
}

TEST_F(SpotGamesTest, CastingWaterAndPulling) {
  FishGame game;
  game.DataInit(1);
  EXPECT_FALSE(game.FinishFishing());
  EXPECT_EQ(Lines().back(), "请先下杆！");
  ASSERT_TRUE(game.StartFishing());
  EXPECT_EQ(Player().GetTp(), 98.0f);
  EXPECT_FALSE(game.StartFishing());
  EXPECT_EQ(Lines().back(), "已下杆！");
  EXPECT_EQ(Player().GetTp(), 98.0f) << "no stamina for a second cast";
  game.LineOut();
  EXPECT_EQ(game.State, 1);
  // With the line out, 1.4 + 0.1 = 1.5 s passes before Update answers true, and from then on the
  // chance includes the water's part.
  EXPECT_FALSE(game.Update(1.4f));
  EXPECT_TRUE(game.Update(0.1f));
  EXPECT_NEAR(game.RateTotal, 0.5f + game.RateWater, 1e-6f);
  ASSERT_TRUE(game.FinishFishing());
  game.Judge(0.0f);  // always a catch
  EXPECT_EQ(game.State, -1);
  // The water is cleared with the catch, so its bonus doesn't carry over to the next cast.
  EXPECT_EQ(game.WaterKind, 0);
  EXPECT_EQ(game.RateWater, 0.0f);
  ASSERT_EQ(game.resultDict.Entries.size(), 1u);
  const std::string fish = game.resultDict.Entries[0].first;
  EXPECT_EQ(Count(fish), 1);
  EXPECT_EQ(game.log.Lines.back().Text,
            "你钓到了" + ItemCatalogue::Current().FindItem(fish)->ColorName() + "。");
}

TEST_F(SpotGamesTest, ThePartsExampleOfShiftAndWeights) {
  // 崭新的鱼竿 of bonus 16 and water 0.14 (kind 3).
  const float s = FishGame::Shift(0.16f, 1, 0.14f);
  EXPECT_NEAR(s, 0.04f, 1e-6f);
  ExpectNear(Values(FishGame::Weights(s)), {0.36f, 0.264f, 0.186f, 0.132f, 0.074f});
  EXPECT_NEAR(FishGame::PreciousChance(s, 3), 0.05f, 1e-6f);
  EXPECT_NEAR(FishGame::PreciousChance(0.0f, 0), 0.02f, 1e-6f);
  EXPECT_NEAR(FishGame::Shift(0.3f, -1, 0.0f), 0.0f, 1e-6f) << "no rod";
}

TEST_F(SpotGamesTest, MissRowsByV) {
  // Rows that hand out an item have no fixed line, as their text contains the item's coloured name
  // and is checked for that.
  const struct {
    float v;
    const char* line;
    const char* item;
  } cases[] = {
      {0.29f, "你的鱼钩上空无一物。", nullptr},
      {0.36f, "你钓上了一只破鞋。", nullptr},
      {0.43f, "目标力气很大，你使劲拉线，不想手上一滑，到手的目标逃走了，让你懊悔不已。", nullptr},
      {0.5f, "你使劲拉扯，却发现鱼钩被缠在了石头上，你费了好大劲才把它取下来。", nullptr},
      {0.59f, "一只螃蟹扎了你一下，你的手一松鱼竿落进了水中。", nullptr},
      {0.67f, "你钓上了一堆破铜烂铁，你卖给收破烂的换了一点钱。", nullptr},
      {0.74f, "你钓上了一个小包，你打开小包，发现里面有几个硬币。", nullptr},
      {0.81f, nullptr, "木头"},
      {0.91f, nullptr, "小包裹"},
      {0.98f, "你钓上了一个宝箱，你迫不及待地打开却发现里面只剩下沙子……", nullptr},
      {0.995f, nullptr, "彩票"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    Player().SetMoney(0);
    const int before = c.item ? Count(c.item) : 0;
    const std::string line = FishGame::MissLine(c.v);
    if (c.line) {
      EXPECT_EQ(line, c.line);
    }
    if (c.item) {
      EXPECT_EQ(Count(c.item), before + 1);
      EXPECT_NE(line.find(ItemCatalogue::Current().FindItem(c.item)->ColorName()),
                std::string::npos);
    }
  }
  Player().SetMoney(0);
  FishGame::MissLine(0.6f);
  // Money started at 0, so the balance is the payout itself: 5 to 14.
  EXPECT_GE(Player().GetMoney(), 5.0f);
  EXPECT_LE(Player().GetMoney(), 14.0f);
}

// Every bulk range at its ends, for multi 0 and 2.
TEST_F(SpotGamesTest, BulkRangesAreInclusive) {
  for (int multi : {0, 2}) {
    SCOPED_TRACE(multi);
    std::map<Q, std::set<int>> seen;
    // A plain range check would pass even if an end were never drawn. Over 200 rounds both ends
    // are expected to turn up, and the extremes must equal them. For NORMAL and multi 2 that is 5
    // x 3 = 15 and 7 x 3 = 21.
    for (int i = 0; i < 200; ++i) {
      const BattleRewardData reward = HerbGame::MultiGet(0, multi);
      for (const auto& r : reward.itemRewards) {
        const ItemBase* item = ItemCatalogue::Current().FindItem(r.Key);
        seen[item->Quality].insert(r.Value);
      }
    }
    for (const auto& [q, counts] : seen) {
      SCOPED_TRACE(static_cast<int>(q));
      const auto [lo, hi] = SpotTools::BulkRange(q);
      EXPECT_EQ(*counts.begin(), lo * (multi + 1));
      EXPECT_EQ(*counts.rbegin(), hi * (multi + 1));
    }
  }
  const struct {
    Q q;
    int lo, hi;
  } ranges[] = {{Q::NORMAL, 5, 7}, {Q::GOOD, 5, 6},      {Q::NICE, 4, 6},   {Q::RARE, 4, 5},
                {Q::EPIC, 3, 4},   {Q::LEGENDARY, 2, 3}, {Q::PERFECT, 1, 2}};
  for (const auto& r : ranges)
    EXPECT_EQ(SpotTools::BulkRange(r.q), std::make_pair(r.lo, r.hi));
}

TEST_F(SpotGamesTest, BulkCatchAddsThePreciousCatchAboutHalfTheTime) {
  int with = 0;
  for (int i = 0; i < 400; ++i) {
    const BattleRewardData reward = FishGame::MultiGet(1, 0);
    const int id = ItemCatalogue::Current().FindItem("海参")->Id;
    for (const auto& r : reward.itemRewards)
      if (r.Key == id) {
        ++with;
        EXPECT_LE(r.Value, 2);
      }
  }
  // At one half, 400 rounds give about 200 with a standard deviation of 10, so the bounds leave
  // five deviations on either side for chance.
  EXPECT_GT(with, 150);
  EXPECT_LT(with, 250);
}

TEST_F(SpotGamesTest, GatheringCountsForTheHerbBounty) {
  GameMgr::RtData().Time = TimeData::Parse(0);
  XuanShangData x;
  x.Name = "绝命药师";
  x.Data = x.Result = {{"野菜", 30}};
  x.Time = 20;
  XuanShangBoard::Accept(x);
  // The list receives a copy, so Accept has to come first: progress on a bounty that isn't
  // accepted is ignored.
  GameMgr::RtData().XuanShangs = {x};
  HerbGame::MultiGet(0, 0);
  const int left = GameMgr::RtData().XuanShangs[0].Result[0].Value;
  // One gathering brings 5 to 7 野菜, the NORMAL range, so 23 to 25 of the 30 remain.
  EXPECT_GE(left, 30 - 7);
  EXPECT_LE(left, 30 - 5);
}

}  // namespace
}  // namespace tolvarin
