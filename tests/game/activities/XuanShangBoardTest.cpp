/*
 * Exercises the bounty board from the drawing of random bounties through accepting, progress,
 * hand-in and refresh. Draws are random, so these tests sample hundreds of them and check ranges
 * and the set of values seen rather than single results. The later tests build bounties by hand,
 * set the clock, accept, and then follow state, money and items. Clock, board, world level and
 * enemies live in the running data of GameMgr, and the board code reads them there, so a test has
 * to set the hour before it accepts or refreshes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/json/Reflect.h"
#include "game/activities/ActivityState.h"
#include "game/activities/FishGame.h"
#include "game/activities/HerbGame.h"
#include "game/activities/XuanShangBoard.h"
#include "game/activities/XuanShangProgress.h"
#include "game/items/EquipSlot.h"
#include "game/items/EquipmentBase.h"
#include "game/world/WorldMgr.h"
#include "tests/game/activities/ActivityFixture.h"

namespace tolvarin {
namespace {

using test::ActivityFixture;

class XuanShangBoardTest : public ActivityFixture {
 protected:
  // Many bounties at a world level, by template name.
  static std::map<std::string, std::vector<XuanShangData>> Draw(int w, int n = 600) {
    // A name that was never drawn has no entry, so the tests' later at(name) throws instead of
    // looping over nothing and passing. Each draw gets an empty board, so earlier draws exclude
    // nothing.
    std::map<std::string, std::vector<XuanShangData>> out;
    for (int i = 0; i < n; ++i)
      if (auto x = XuanShangBoard::GetRandomThing(w, {})) out[x->Name].push_back(*x);
    return out;
  }
  // Moves the game clock to an absolute hour, backwards too. Limits are not touched, so one
  // accepted bounty can be looked at before and after its deadline.
  static int Time(int hours) {
    TimeData t = TimeData::Parse(hours);
    GameMgr::RtData().Time = t;
    return hours;
  }
  static const XuanShangBoard::Template& TemplateOf(const std::string& name) {
    for (const auto& t : XuanShangBoard::Templates())
      if (t.Name == name) return t;
    // An unknown name ends the test with an exception, since there is no template to return a
    // reference to.
    throw std::logic_error(name);
  }
  // Rewards are keyed by item id, so the name is looked up first. An item missing from the
  // catalogue and a reward that is not there both give 0.
  static int ItemCount(const XuanShangData& x, const std::string& name) {
    const ItemBase* item = ItemCatalogue::Current().FindItem(name);
    for (const auto& r : x.Reward.itemRewards)
      if (item && r.Key == item->Id) return r.Value;
    return 0;
  }
};

TEST_F(XuanShangBoardTest, CountByWorldLevel) {
  const struct {
    // Both ends are included. The rows sit on the edges of the bands 0-4, 5-9, 10-19 and 20
    // upward, so a shifted threshold shows up in one of them.
    int w, lo, hi;
  } cases[] = {{0, 5, 7},  {4, 5, 7},  {5, 6, 7},  {9, 6, 7},
               {10, 6, 8}, {19, 6, 8}, {20, 7, 8}, {60, 7, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.w);
    // The set is sorted, so its first and last elements are the least and greatest count drawn.
    // Its size then shows there is no gap: for 5 to 7 it must hold 7 - 5 + 1 = 3 values.
    std::set<int> seen;
    for (int i = 0; i < 300; ++i)
      seen.insert(XuanShangBoard::GetXuanShangCount(c.w));
    EXPECT_EQ(*seen.begin(), c.lo);
    EXPECT_EQ(*seen.rbegin(), c.hi);
    EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo + 1);
  }
}

// Every drawn bounty against its template: quality, type, doubled limit, fame, a copy of the
// targets, and only templates below RARE.
TEST_F(XuanShangBoardTest, EveryBountyFollowsItsTemplate) {
  for (int w : {0, 20}) {
    SCOPED_TRACE(w);
    const auto drawn = Draw(w);
    EXPECT_EQ(drawn.size(), 10u) << "the ten templates below RARE, each drawn";
    for (const auto& [name, list] : drawn) {
      SCOPED_TRACE(name);
      const auto& tpl = TemplateOf(name);
      EXPECT_LT(static_cast<int>(tpl.Quality), static_cast<int>(ObjectQuality::RARE));
      for (const XuanShangData& x : list) {
        EXPECT_EQ(x.Quality, tpl.Quality);
        EXPECT_EQ(x.Type, tpl.Type);
        // The limit is twice a whole number taken from TimeMin up to but not including TimeMax. A
        // template with 10 and 20 would give even limits from 20 to 38.
        EXPECT_EQ(x.Time % 2, 0);
        EXPECT_GE(x.Time / 2, tpl.TimeMin);
        EXPECT_LT(x.Time / 2, tpl.TimeMax);
        // Result holds what is still missing and Data the full target, so on a new bounty they are
        // equal. Comparing the JSON text covers the whole list at once.
        EXPECT_EQ(engine::json::Write(x.Result), engine::json::Write(x.Data));
        EXPECT_EQ(x.State, MissionState::UNACCEPTED);
        // Battle bounties add fame for the enemies on top of this base, which the next test
        // checks.
        if (tpl.Type != XuanShangType::Battle) {
          EXPECT_EQ(x.Reward.fame, static_cast<int>(x.Quality) + 4);
        }
      }
    }
  }
}

TEST_F(XuanShangBoardTest, BattleTargetsAndRewards) {
  // Only 野狼 (level 8) is near the player's level 10; it may fill both targets.
  const struct {
    const char* name;
    // The upper bounds are exclusive: a row with 4 and 9 allows 4 to 8 enemies per target, and 24
    // and 30 allows 24 to 29 experience before doubling.
    int cMin, cMax, eMin, eMax;
  } cases[] = {
      {"小试牛刀", 4, 9, 24, 30}, {"初出江湖", 5, 11, 24, 31}, {"风起云涌", 6, 12, 25, 32}};
  const auto drawn = Draw(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<size_t> sizes;
    for (const XuanShangData& x : drawn.at(c.name)) {
      sizes.insert(x.Data.size());
      // Sums the enemies over all targets, because experience and fame are paid for the bounty as
      // a whole.
      int total = 0;
      for (const auto& t : x.Data) {
        EXPECT_EQ(t.Key, "野狼");
        EXPECT_GE(t.Value, c.cMin);
        EXPECT_LT(t.Value, c.cMax);
        total += t.Value;
      }
      // Experience per defeat: the draw times clamp(8 / 4, 1, 8) = 2; fame clamp(8 / 20) = 1.
      EXPECT_GE(x.Reward.exp, total * c.eMin * 2);
      // For 小试牛刀 with targets of 4 and 5 the total is 9, so experience lies between 9 * 24 * 2 =
      // 432 and 9 * 29 * 2 = 522.
      EXPECT_LE(x.Reward.exp, total * (c.eMax - 1) * 2);
      // One fame per enemy plus the base: a total of 9 at quality 0 gives 9 + 0 + 4 = 13.
      EXPECT_EQ(x.Reward.fame, total + static_cast<int>(x.Quality) + 4);
    }
    // Both sizes have to turn up in the sample, and no other.
    EXPECT_EQ(sizes, (std::set<size_t>{2, 3}));
  }
}

TEST_F(XuanShangBoardTest, GoodsBountiesPayByQuality) {
  // Pay per piece, indexed by the numeric quality of the item, as is the experience below.
  const int money[] = {40, 75, 100, 150, 600, 1500, 2500};
  const int exp[] = {10, 15, 20, 25, 35, 50, 80};
  const auto drawn = Draw(0);
  for (const char* name : {"绝命药师", "捕鱼达人"}) {
    SCOPED_TRACE(name);
    const bool herbs = std::string(name) == "绝命药师";
    // A target may come from either list of the matching game, so both are joined into one pool.
    std::vector<std::string> pool = herbs ? HerbGame::Fish0() : FishGame::Fish0();
    for (const auto& n : herbs ? HerbGame::Fish1() : FishGame::Fish1())
      pool.push_back(n);
    for (const XuanShangData& x : drawn.at(name)) {
      EXPECT_GE(x.Data.size(), 2u);
      EXPECT_LE(x.Data.size(), 4u);
      int m = 0, e = 0;
      std::set<std::string> keys;
      for (const auto& t : x.Data) {
        EXPECT_NE(std::find(pool.begin(), pool.end(), t.Key), pool.end()) << t.Key;
        keys.insert(t.Key);
        const int q = static_cast<int>(ItemCatalogue::Current().FindItem(t.Key)->Quality);
        // The pay is fixed, not drawn: 4 pieces of quality 0 and 3 of quality 1 give 4 * 40 + 3 *
        // 75 = 385 money and 4 * 10 + 3 * 15 = 85 experience.
        m += t.Value * money[q];
        e += t.Value * exp[q];
        // Amounts shrink as quality rises, both ends included: 4 or 5 pieces at quality 0, 1 to 3
        // at quality 4.
        const int lo[] = {4, 3, 3, 2, 1, 1, 1};
        const int hi[] = {5, 5, 4, 4, 3, 2, 2};
        EXPECT_GE(t.Value, lo[q]);
        EXPECT_LE(t.Value, hi[q]);
      }
      EXPECT_EQ(keys.size(), x.Data.size()) << "no name twice";
      EXPECT_EQ(x.Reward.money, m);
      EXPECT_EQ(x.Reward.exp, e);
    }
  }
}

TEST_F(XuanShangBoardTest, CharityAtWorldLevelZeroAndTwenty) {
  const struct {
    int w;
    float divisor;
    // The tier, which enters the amount squared. At 1 the sum asked for runs from 349 to 718, at 4
    // from 3994 to 6223.
    int t;
  } cases[] = {{0, 5.0f, 1}, {20, 4.2f, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.w);
    // The level is set in the running data as well as passed to the draw, so both sources agree.
    GameMgr::RtData().SetWorldLevel(c.w);
    const auto drawn = Draw(c.w);
    for (const XuanShangData& x : drawn.at("慈善事业")) {
      ASSERT_EQ(x.Data.size(), 1u);
      EXPECT_EQ(x.Data[0].Key, "金钱");
      const int v = x.Data[0].Value;
      EXPECT_GE(v, 106 + 243 * c.t * c.t);
      EXPECT_LE(v, 351 + 367 * c.t * c.t);
      // The cast cuts off the fraction before the random 50 to 149 is added: 500 money at divisor
      // 5 gives 100, so experience from 150 to 249.
      const int base = static_cast<int>(static_cast<float>(v) / c.divisor);
      EXPECT_GE(x.Reward.exp - base, 50);
      EXPECT_LT(x.Reward.exp - base, 150);
      const int small = ItemCount(x, "小包裹");
      const int plain = ItemCount(x, "普通的包裹");
      // Parcels of the plain kind may be absent, but at least one small one is present and both
      // kinds together stay within five.
      EXPECT_GE(small, 1);
      EXPECT_LE(small + plain, 5);
    }
  }
}

// Here a target's key is a quality written as a digit, not an item name, and the world level
// decides which digits may occur.
TEST_F(XuanShangBoardTest, EquipmentPoolsByWorldLevel) {
  const struct {
    int w;
    std::set<std::string> pool;
  } cases[] = {{9, {"0", "1"}}, {19, {"0", "1", "2"}}, {20, {"0", "1", "2", "3"}}};
  const int moneyLo[] = {150, 220, 550, 1400}, moneyHi[] = {199, 259, 599, 1499};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.w);
    std::set<std::string> seen;
    const auto drawn = Draw(c.w);
    for (const XuanShangData& x : drawn.at("工欲善其事")) {
      EXPECT_GE(x.Data.size(), 2u);
      EXPECT_LE(x.Data.size(), 3u);
      int lo = 0, hi = 0;
      for (const auto& t : x.Data) {
        EXPECT_TRUE(c.pool.count(t.Key)) << t.Key;
        seen.insert(t.Key);
        const int q = std::stoi(t.Key);
        // Each piece is priced within the range of its quality, so the bounds add up. Two of
        // quality 0 and one of quality 1 pay from 2 * 150 + 220 = 520 to 2 * 199 + 259 = 657.
        lo += t.Value * moneyLo[q];
        hi += t.Value * moneyHi[q];
      }
      EXPECT_GE(x.Reward.money, lo);
      EXPECT_LE(x.Reward.money, hi);
    }
    // The check inside the loop rules out foreign qualities; this one shows that every quality of
    // the pool is really drawn.
    EXPECT_EQ(seen, c.pool);
  }
}

TEST_F(XuanShangBoardTest, TrainingWanderAndFood) {
  const auto drawn = Draw(10);  // T = 2
  for (const XuanShangData& x : drawn.at("习武之人")) {
    ASSERT_EQ(x.Data.size(), 1u);
    EXPECT_EQ(x.Data[0].Key, "主角");
    const int v = x.Data[0].Value;
    // The amount grows with the square of T, so at T = 2 it runs from 1941 to 2954.
    EXPECT_GE(v, 257 + 421 * 4);
    EXPECT_LE(v, 486 + 617 * 4);
    EXPECT_GE(x.Reward.money, 6 * v);
    EXPECT_LE(x.Reward.money, 7 * v);
  }
  for (const XuanShangData& x : drawn.at("游历世界")) {
    ASSERT_EQ(x.Data.size(), 1u);
    EXPECT_EQ(x.Data[0].Key, "在线时间");
    // Online time grows with T itself, not its square: 110 to 141 at T = 2.
    EXPECT_GE(x.Data[0].Value, 10 + 50 * 2);
    EXPECT_LE(x.Data[0].Value, 23 + 59 * 2);
    EXPECT_GE(ItemCount(x, "钱包"), 2);
  }
  std::set<std::string> goods;
  for (const XuanShangData& x : drawn.at("民以食为天")) {
    ASSERT_EQ(x.Data.size(), 2u);
    EXPECT_TRUE(x.Data[0].Key == "王伯" || x.Data[0].Key == "李婶") << x.Data[0].Key;
    // The first entry only names the giver, so it has nothing to count; the goods and their amount
    // are in the second.
    EXPECT_EQ(x.Data[0].Value, 0);
    goods.insert(x.Data[1].Key);
    const bool wine = x.Data[1].Key == "黄酒";  // NICE: 800-899 each
    EXPECT_GE(x.Reward.money, x.Data[1].Value * (wine ? 800 : 250));
    EXPECT_LE(x.Reward.money, x.Data[1].Value * (wine ? 899 : 299));
  }
  EXPECT_EQ(goods, (std::set<std::string>{"馒头", "黄酒"})) << "food and wine priced in money";
}

// Givers stay distinct on one board; with none free, and with no enemies, nothing is made.
TEST_F(XuanShangBoardTest, UnfillableTemplatesAreNotMade) {
  std::vector<XuanShangData> board;
  // Collects a food bounty from each of the two givers. The cap on draws lets the assertion below
  // fail instead of the loop running on if a second one never comes.
  for (int i = 0; i < 2000 && board.size() < 2; ++i) {
    auto x = XuanShangBoard::GetRandomThing(0, board);
    if (x && x->Name == "民以食为天") board.push_back(*x);
  }
  ASSERT_EQ(board.size(), 2u);
  EXPECT_NE(board[0].Data[0].Key, board[1].Data[0].Key);
  // With both givers on the board, a draw may come back empty but must not yield a third food
  // bounty.
  for (int i = 0; i < 300; ++i) {
    auto x = XuanShangBoard::GetRandomThing(0, board);
    if (x) {
      EXPECT_NE(x->Name, "民以食为天");
    }
  }
  // Battle targets are picked from the enemies in the running data, so clearing the flag leaves
  // that type without candidates.
  for (NpcData& npc : GameMgr::RtData().Npcs)
    npc.IsEnemy = false;
  for (int i = 0; i < 300; ++i) {
    auto x = XuanShangBoard::GetRandomThing(0, {});
    if (x) {
      EXPECT_NE(x->Type, XuanShangType::Battle);
    }
  }
  // A refresh still ends, with a board of what could be made.
  XuanShangBoard::RefreshXuanShang();
  EXPECT_FALSE(GameMgr::RtData().XuanShangs.empty());
}

TEST_F(XuanShangBoardTest, RefreshCostsFameForEveryBountyStillAccepted) {
  Time(100);
  Player().Fame = 50;
  // A reference to the live list, so the same name shows the new board after the refresh.
  auto& board = GameMgr::RtData().XuanShangs;
  // The open one keeps its default state. At hour 100 one accepted bounty has ten hours left and
  // the other has been overdue for ten.
  XuanShangData open, accepted, overdue, done;
  accepted.State = MissionState::ACCEPTED;
  accepted.EndTime = TimeData::Parse(110);
  overdue.State = MissionState::ACCEPTED;
  overdue.EndTime = TimeData::Parse(90);
  done.State = MissionState::COMPLETED;
  board = {open, accepted, overdue, done};
  XuanShangBoard::RefreshXuanShang();
  // The two accepted bounties cost 10 fame together, the overdue one included; the open and the
  // completed one add nothing.
  EXPECT_EQ(Player().Fame, 40);
  EXPECT_GE(board.size(), 5u);
  for (const auto& x : board)
    EXPECT_EQ(x.State, MissionState::UNACCEPTED) << "every refresh discards all";
  // The next refresh is due 48 hours after this one: 100 + 48.
  EXPECT_EQ(GameMgr::RtData().XuanShangTime.TotalHour(), 148);
  const auto lines = Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "委托已刷新"), lines.end());
}

TEST_F(XuanShangBoardTest, TitleCountsDownAndTheBoardStays) {
  Time(0);
  EXPECT_TRUE(XuanShangBoard::RefreshIfDue()) << "a new game refreshes at the first opening";
  // A copy, so the loop can show that asking again before the due hour leaves the board exactly as
  // it was.
  const auto first = GameMgr::RtData().XuanShangs;
  const struct {
    int hour;
    const char* title;
  } cases[] = {{0, "委托板(刷新时间:48小时)"},
               {1, "委托板(刷新时间:47小时)"},
               {47, "委托板(刷新时间:1小时)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hour);
    Time(c.hour);
    EXPECT_FALSE(XuanShangBoard::RefreshIfDue());
    EXPECT_EQ(XuanShangBoard::Title(), c.title);
    EXPECT_EQ(engine::json::Write(GameMgr::RtData().XuanShangs), engine::json::Write(first));
  }
  // The due hour itself already counts. The countdown then starts again from 48, so the following
  // refresh falls at hour 96.
  Time(48);
  EXPECT_TRUE(XuanShangBoard::RefreshIfDue());
  EXPECT_EQ(XuanShangBoard::Title(), "委托板(刷新时间:48小时)");
}

// A 24-hour limit accepted at hour 0: met at hour 23 it pays; the deadline hour has passed.
TEST_F(XuanShangBoardTest, DeadlineOfADayLimit) {
  const struct {
    int hour;
    bool completes;
    const char* remain;
  } cases[] = {{23, true, "已完成"},
               {24, false, "<color=red>已超时</color>"},
               {25, false, "<color=red>已超时</color>"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hour);
    // Each row starts from hour 0 with no messages and no money, so no row depends on the one
    // before it.
    MessageHelper::Reset();
    Time(0);
    Player().SetMoney(0);
    XuanShangData x;
    x.Name = "捕鱼达人";
    x.Data = x.Result = {{"草鱼", 1}};
    x.Time = 24;
    x.Reward.money = 300;
    // Accepting fixes the deadline from the current clock, here 0 + 24, so the hour has to be set
    // first.
    XuanShangBoard::Accept(x);
    EXPECT_EQ(XuanShangBoard::RemainText(x), "1天0时");
    Time(c.hour);
    // One fish is all that is missing, so the result depends on the hour alone. An overdue bounty
    // refuses progress, pays nothing and stays ACCEPTED.
    EXPECT_EQ(XuanShangProgress::UpdateResult(x, "草鱼", 1), c.completes);
    EXPECT_EQ(XuanShangBoard::RemainText(x), c.remain);
    EXPECT_EQ(Player().GetMoney(), c.completes ? 300.0f : 0.0f);
    EXPECT_EQ(x.State, c.completes ? MissionState::COMPLETED : MissionState::ACCEPTED);
  }
}

TEST_F(XuanShangBoardTest, MoneyHandIn) {
  Time(0);
  XuanShangData x;
  x.Name = "慈善事业";
  x.Type = XuanShangType::Other;
  x.Data = x.Result = {{"金钱", 500}};
  x.Time = 40;
  x.Reward.RewardAdd("小包裹", 2);
  // Nothing can be handed in before the bounty is accepted.
  EXPECT_FALSE(XuanShangBoard::HasHandIn(x));
  XuanShangBoard::Accept(x);
  EXPECT_TRUE(XuanShangBoard::HasHandIn(x));
  // One short of the 500 asked for: a donation is all or nothing, so both money and the open
  // amount stay.
  Player().SetMoney(499);
  EXPECT_FALSE(XuanShangBoard::DonateMoney(x));
  EXPECT_EQ(Player().GetMoney(), 499.0f);
  EXPECT_EQ(x.Result[0].Value, 500);
  Player().SetMoney(650);
  MessageHelper::Reset();
  EXPECT_TRUE(XuanShangBoard::DonateMoney(x));
  // Only the amount asked for is taken: 650 - 500 = 150.
  EXPECT_EQ(Player().GetMoney(), 150.0f);
  EXPECT_EQ(x.State, MissionState::COMPLETED);
  EXPECT_EQ(Count("小包裹"), 2);
  const auto lines = Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "完成委托:慈善事业"), lines.end());

  // Past the deadline nothing is taken.
  XuanShangData late = x;
  // The copy is of a finished bounty, so its state and open amount are put back. It keeps the
  // deadline at hour 40 and is refused at 41 for being late alone.
  late.State = MissionState::ACCEPTED;
  late.Result = late.Data;
  Time(41);
  EXPECT_FALSE(XuanShangBoard::DonateMoney(late));
  EXPECT_EQ(Player().GetMoney(), 150.0f);
}

TEST_F(XuanShangBoardTest, OnlyUnwornPiecesOfAWantedQualityCanBeHandedIn) {
  Time(0);
  auto& bag = Player().Backpack.EquipSlots;
  // A wearer of -1 means nobody wears the piece.
  auto piece = [](int id, int quality, int wearer) {
    EquipSlot slot;
    slot.Equip.Id = id;
    slot.Equip.Name = "布衣" + std::to_string(id);
    slot.Equip.Quality = static_cast<ObjectQuality>(quality);
    slot.Equip.EquipNpcId = wearer;
    return slot;
  };
  // Pieces 1, 2 and 5 qualify. Piece 3 has a wanted quality but is worn, and piece 4 is unworn but
  // of quality 2, which is not asked for.
  bag = {piece(1, 0, -1), piece(2, 1, -1), piece(3, 1, 1), piece(4, 2, -1), piece(5, 0, -1)};
  XuanShangData x;
  x.Name = "工欲善其事";
  x.Data = x.Result = {{"0", 2}, {"1", 1}};
  XuanShangBoard::Accept(x);
  // Accept ran before a limit was set, so limit and deadline are filled in by hand; otherwise the
  // deadline would not be hour 30.
  x.Time = 30;
  x.EndTime = TimeData::Parse(30);
  // Asks the board afresh at each call and keeps ids instead of pointers, because every hand-in
  // changes the bag.
  auto ids = [&] {
    std::vector<int> out;
    for (const EquipmentBase* e : XuanShangBoard::DonatableEquips(x))
      out.push_back(e->Id);
    return out;
  };
  EXPECT_EQ(ids(), (std::vector<int>{1, 2, 5})) << "no worn piece, no unwanted quality";
  // GOOD is the quality with key "1". Piece 2 goes, and piece 3 stays out of the list because it
  // is worn.
  XuanShangBoard::DonateEquip(x, ObjectQuality::GOOD);
  EXPECT_EQ(ids(), (std::vector<int>{1, 5}));
  // Each call hands in one piece, so the target of two at quality 0 takes two calls.
  XuanShangBoard::DonateEquip(x, ObjectQuality::NORMAL);
  XuanShangBoard::DonateEquip(x, ObjectQuality::NORMAL);
  EXPECT_EQ(x.State, MissionState::COMPLETED);
  EXPECT_TRUE(ids().empty());
}

TEST_F(XuanShangBoardTest, Descriptions) {
  XuanShangData battle;
  battle.Name = "小试牛刀";
  battle.Data = {{"野狼", 5}, {"野狼", 4}};
  // The text shows Data minus Result, the part already done: 5 - 2 = 3 and 4 - 4 = 0. Entries with
  // the same name are listed separately.
  battle.Result = {{"野狼", 2}, {"野狼", 4}};
  EXPECT_EQ(XuanShangBoard::GetDescription(battle), "野狼:3/5,野狼:0/4");
  XuanShangData fish;
  fish.Name = "捕鱼达人";
  fish.Type = XuanShangType::Adventure;
  fish.Data = fish.Result = {{"草鱼", 3}};
  EXPECT_EQ(XuanShangBoard::GetDescription(fish), "钓鱼获得:草鱼(0/3)");
  XuanShangData wander;
  wander.Name = "游历世界";
  wander.Type = XuanShangType::Other;
  wander.Data = {{"在线时间", 120}};
  wander.Result = {{"在线时间", 20}};
  // 120 asked for and 20 still open give 100 done.
  EXPECT_EQ(XuanShangBoard::GetDescription(wander), "在线时间(秒):100/120");
  XuanShangData charity;
  charity.Name = "慈善事业";
  charity.Type = XuanShangType::Other;
  charity.Data = charity.Result = {{"金钱", 500}};
  EXPECT_EQ(XuanShangBoard::GetDescription(charity), "捐赠金钱:(0/500)");
  XuanShangData other;
  other.Name = "经验宝宝";
  other.Type = XuanShangType::Adventure;
  // A name without a text of its own yields an empty string, even with no targets at all.
  EXPECT_EQ(XuanShangBoard::GetDescription(other), "");
}

// Two targets of one enemy: the second is worked off once the first is met.
TEST_F(XuanShangBoardTest, ProgressByNameMovesToTheNextOpenEntry) {
  Time(0);
  XuanShangData x;
  x.Name = "小试牛刀";
  x.Data = x.Result = {{"野狼", 2}, {"野狼", 1}};
  x.Time = 24;
  XuanShangBoard::Accept(x);
  // Two calls bring the first entry from 2 to 0 and the third goes to the second entry. Staying on
  // the first match would leave the bounty open forever.
  for (int i = 0; i < 3; ++i)
    XuanShangProgress::UpdateResult(x, "野狼", 1);
  EXPECT_EQ(x.State, MissionState::COMPLETED);
}

TEST_F(XuanShangBoardTest, FoodHandInOnlyForAnOpenBountyOfTheGiver) {
  Time(0);
  InventoryMgr::AddItem("馒头", 5, false);
  auto& board = GameMgr::RtData().XuanShangs;
  XuanShangData x;
  x.Name = "民以食为天";
  x.Type = XuanShangType::Require;
  x.Data = x.Result = {{"王伯", 0}, {"馒头", 3}};
  x.Time = 10;
  XuanShangBoard::Accept(x);
  // The board holds a copy. The hand-in searches the board, so the outcome is read from board[0]
  // and not from x.
  board = {x};
  EXPECT_FALSE(XuanShangBoard::XuanShangMin("馒头", 3, "李婶")) << "another giver";
  EXPECT_EQ(Count("馒头"), 5);
  Time(10);
  EXPECT_FALSE(XuanShangBoard::XuanShangMin("馒头", 3, "王伯")) << "overdue: no food is taken";
  EXPECT_EQ(Count("馒头"), 5);
  // Being overdue is worked out from the clock and not stored, so turning it back an hour makes
  // the same bounty payable again.
  Time(9);
  EXPECT_TRUE(XuanShangBoard::XuanShangMin("馒头", 3, "王伯"));
  EXPECT_EQ(Count("馒头"), 2);
  EXPECT_EQ(board[0].State, MissionState::COMPLETED);
}

}  // namespace
}  // namespace tolvarin
