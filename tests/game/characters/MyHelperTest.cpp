/*
 * Exercises the MyHelper calls that change or test money, stamina, fame, leaning, feeling and
 * experience, along with the chance roll and number text. The fixture puts one person in the
 * party, whom GameMgr::Player() returns, and counts money and stamina events through two
 * subscriptions. A call is therefore judged by the stored number, the lines queued in
 * MessageHelper and, for money and stamina, the events sent. The queue and counters outlive a
 * single call, so tables that check them clear them for each row. engine::Random is reseeded where
 * a sequence of draws has to repeat.
 */
#include "game/characters/MyHelper.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "game/activities/XuanShangData.h"
#include "game/base/EventManager.h"
#include "game/base/MessageHelper.h"
#include "game/characters/CompanionData.h"
#include "game/characters/NpcData.h"
#include "game/session/GameMgr.h"
#include "tests/support/BareSession.h"

namespace tolvarin {
namespace {

// A game manager that skips loading: it only makes the records reachable.
class MyHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MessageHelper::Reset();
    CompanionData player;
    player.Npc.Name = "林青";
    // SetTp clamps to MaxTp, which starts at 0. Without this line the positive stamina values used
    // below would all be cut to 0.
    player.Npc.MaxTp = 100;
    GameMgr::RtData().Companion.push_back(player);
    moneyEvents = EventSubscription(
        EventManager::Listener::Make(this, 1, [this](ISFEventData*) { ++moneyCount; }),
        {EventCode::EVENT_MONEY});
    tpEvents = EventSubscription(
        EventManager::Listener::Make(this, 2, [this](ISFEventData*) { ++tpCount; }),
        {EventCode::EVENT_TP});
  }
  void TearDown() override { MessageHelper::Reset(); }

  static std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (const auto& line : MessageHelper::PendingInfo())
      out.push_back(line.Text);
    return out;
  }

  test::BareSession game;
  int moneyCount = 0;
  int tpCount = 0;
  // Declared after the counters and the session, so the subscriptions are destroyed before the
  // things their listeners touch.
  EventSubscription moneyEvents;
  EventSubscription tpEvents;
};

TEST_F(MyHelperTest, AddMoneyClampsAtZeroAndSaysWhatWasAsked) {
  struct Case {
    float start;
    float add;
    bool show;
    float money;
    std::vector<std::string> lines;
  };
  // The stored sum is clamped but the line is not: 200 - 500 would be -300 and is kept as 0, while
  // the text still says 500. An amount of 0 is worded as a gain.
  const Case cases[] = {
      {0, 3000, false, 3000, {}},
      {200, -500, true, 0, {"金钱减少了500"}},
      {200, -200, true, 0, {"金钱减少了200"}},
      {200, -50, true, 150, {"金钱减少了50"}},
      {100, 0, true, 100, {"金钱增加了0"}},
      {100, 12.5f, true, 112.5f, {"金钱增加了12.5"}},
      {0, 1000000, true, 1000000, {"金钱增加了1000000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " + " << c.add);
    MessageHelper::Reset();
    // Zeroed before SetMoney, so a total of one also shows that the setter sends no event of its
    // own.
    moneyCount = 0;
    GameMgr::Player().SetMoney(c.start);
    MyHelper::AddMoney(c.add, c.show);
    EXPECT_FLOAT_EQ(GameMgr::Player().GetMoney(), c.money);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(moneyCount, 1) << "the money event goes out for every call, 0 included";
  }
}

TEST_F(MyHelperTest, AddTpCapsAtMaximumButHasNoFloor) {
  struct Case {
    float start;
    int add;
    float tp;
    int events;
    std::vector<std::string> lines;
  };
  // The requested amount decides about the event and the line, not the change made. 98 + 5 is
  // capped at 100 and still reads +5; 100 + 20 changes nothing yet sends an event; 1 - 3 stays at
  // -2. Only an amount of 0 is passed over.
  const Case cases[] = {
      {98, 5, 100, 1, {"体力+5"}},
      {1, -3, -2, 1, {"体力-3"}},
      {50, 0, 50, 0, {}},
      {100, 20, 100, 1, {"体力+20"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " + " << c.add);
    MessageHelper::Reset();
    tpCount = 0;
    GameMgr::Player().SetTp(c.start);
    MyHelper::AddTp(c.add, true);
    EXPECT_FLOAT_EQ(GameMgr::Player().GetTp(), c.tp);
    EXPECT_EQ(tpCount, c.events);
    EXPECT_EQ(Lines(), c.lines);
  }
}

TEST_F(MyHelperTest, AddTpWithoutShowIsSilent) {
  GameMgr::Player().SetTp(10);
  MyHelper::AddTp(20, false);
  EXPECT_FLOAT_EQ(GameMgr::Player().GetTp(), 30);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(MyHelperTest, FameAndGoodMoveWithoutBoundAndSayWhichWay) {
  struct Case {
    // Plain function and member pointers let one loop cover both helpers, so these must stay
    // static with exactly this signature.
    void (*op)(int, bool);
    int NpcData::*member;
    int add;
    int expected;
    std::vector<std::string> lines;
  };
  // The leaning lines name a direction without the number, unlike the fame lines. An amount of 0
  // has no direction and queues nothing.
  const Case cases[] = {
      {&MyHelper::AddFame, &NpcData::Fame, 5, 5, {"声望+5"}},
      {&MyHelper::AddFame, &NpcData::Fame, -5, -5, {"声望-5"}},
      {&MyHelper::AddFame, &NpcData::Fame, 0, 0, {}},
      {&MyHelper::AddGood, &NpcData::Good, 3, 3, {"你变得更正义凌然了……"}},
      {&MyHelper::AddGood, &NpcData::Good, -3, -3, {"你变得更邪气逼人了……"}},
      {&MyHelper::AddGood, &NpcData::Good, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.add);
    MessageHelper::Reset();
    // Starting each row from 0 keeps the rows independent, since the same player serves them all.
    GameMgr::Player().*c.member = 0;
    c.op(c.add, true);
    EXPECT_EQ(GameMgr::Player().*c.member, c.expected);
    EXPECT_EQ(Lines(), c.lines);
  }
}

TEST_F(MyHelperTest, ChecksCompareAtLeastAndSpeakOnlyWhenShort) {
  NpcData& p = GameMgr::Player();
  p.SetMoney(100);
  p.Fame = 10;
  p.SetTp(5);
  struct Case {
    bool (*check)(float, bool);
    float num;
    bool ok;
    std::vector<std::string> lines;
  };
  // The boundary itself passes: 100 money covers a need of 100, while 100.5 does not.
  const Case cases[] = {
      {&MyHelper::CheckMoney, 100, true, {}},
      {&MyHelper::CheckMoney, 100.5f, false, {"金钱不足！"}},
      {&MyHelper::CheckFame, 10, true, {}},
      {&MyHelper::CheckFame, 11, false, {"声望不足！"}},
      {&MyHelper::CheckTp, 5, true, {}},
      {&MyHelper::CheckTp, 6, false, {"体力不足！"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.num);
    MessageHelper::Reset();
    EXPECT_EQ(c.check(c.num, true), c.ok);
    EXPECT_EQ(Lines(), c.lines);
    // The second pass turns the message off and must give the same answer with an empty queue.
    MessageHelper::Reset();
    EXPECT_EQ(c.check(c.num, false), c.ok);
    EXPECT_TRUE(Lines().empty());
  }
  // A check only compares; it does not spend the amount asked for.
  EXPECT_FLOAT_EQ(p.GetMoney(), 100);
}

TEST_F(MyHelperTest, FeelingGoesToTheNamedPerson) {
  NpcData girl;
  girl.Name = "崔雪儿";
  // The list stores a copy, so the results must be read from Npcs[0]; the local girl stays as she
  // was.
  GameMgr::RtData().Npcs.push_back(girl);
  MyHelper::AddFeeling("崔雪儿", 30, true);
  MyHelper::AddFeeling("崔雪儿", -5, true);
  EXPECT_EQ(GameMgr::RtData().Npcs[0].Feeling, 25);
  // Taken from ColorName() so that the expected lines do not fix how the name is displayed.
  const std::string name = GameMgr::RtData().Npcs[0].ColorName();
  EXPECT_EQ(Lines(), (std::vector<std::string>{name + "好感度+30", name + "好感度-5"}));
  MessageHelper::Reset();
  EXPECT_TRUE(MyHelper::CheckFeeling("崔雪儿", 25, true));
  EXPECT_FALSE(MyHelper::CheckFeeling("崔雪儿", 26, true));
  EXPECT_EQ(Lines(), (std::vector<std::string>{name + "好感度不足！"}));
}

// Counters read from a save may already sit near the end of int; a script's amount on top of
// them holds there instead of wrapping.
TEST_F(MyHelperTest, CountersHoldAtTheEndsOfInt) {
  NpcData girl;
  girl.Name = "崔雪儿";
  girl.Feeling = INT_MAX - 1;
  GameMgr::RtData().Npcs.push_back(girl);
  NpcData& p = GameMgr::Player();
  p.Fame = INT_MAX - 1;
  p.Good = INT_MIN + 1;
  // INT_MAX - 1 plus INT_MAX does not fit in int, and signed overflow is undefined in C++. The
  // limit must therefore be applied before or outside an int addition, and likewise at the lower
  // end for Good.
  MyHelper::AddFeeling("崔雪儿", INT_MAX, false);
  MyHelper::AddFame(INT_MAX, false);
  MyHelper::AddGood(INT_MIN, false);
  EXPECT_EQ(GameMgr::RtData().Npcs[0].Feeling, INT_MAX);
  EXPECT_EQ(p.Fame, INT_MAX);
  EXPECT_EQ(p.Good, INT_MIN);
}

// Experience from a script may be any float: the bounty count and the line hold their ends.
TEST_F(MyHelperTest, AbsurdExperienceCountsWithinRange) {
  XuanShangData b;
  b.Name = "习武之人";
  b.State = MissionState::ACCEPTED;
  b.Data = {StringToInt{"林青", 1000}};
  // Result starts as a copy of Data and holds the amount still to go, so it counts down from 1000.
  b.Result = b.Data;
  b.EndTime.Set(99, 0);
  GameMgr::RtData().XuanShangs = {b};
  NpcData& p = GameMgr::Player();
  // Comprehension 50 gives a factor of 1, so the amount reaches the line unscaled.
  p.Genius = 50;
  MyHelper::AddExp(3e38f, p, true);
  // Converting a float this large straight to int is undefined, so the gain has to be limited
  // first. The remainder then stops at 0 and does not go negative.
  EXPECT_EQ(GameMgr::RtData().XuanShangs[0].Result[0].Value, 0);
  ASSERT_FALSE(Lines().empty());
  // 3e38 has no exact float; these are the full digits of the nearest one, written without an
  // exponent.
  EXPECT_EQ(Lines().back(), "[林青]经验+300000000549775575777803994281145270272");
}

TEST_F(MyHelperTest, FeelingForSomeoneUnknownChangesNothing) {
  MyHelper::AddFeeling("无名氏", 10, true);
  // A need of 0 still fails, so a missing person is not treated as someone with a feeling of 0.
  EXPECT_FALSE(MyHelper::CheckFeeling("无名氏", 0, false));
  EXPECT_TRUE(Lines().empty());
}

TEST_F(MyHelperTest, RateFollowsTheUniformDraw) {
  engine::Random::Seed(7);
  std::vector<float> draws;
  for (int i = 0; i < 50; ++i)
    draws.push_back(engine::Random::Value());
  // The same seed replays the recorded draws. Rate must take exactly one draw per call, or the
  // comparisons would fall out of step with the list.
  engine::Random::Seed(7);
  for (float d : draws) {
    EXPECT_EQ(MyHelper::Rate(0.5f), 0.5f >= d);
  }
  engine::Random::Seed(7);
  // Rate succeeds when it is at least the draw, so 1.0 wins and a negative rate loses. A rate of 0
  // could still win on a draw of exactly 0.
  for (int i = 0; i < 50; ++i) {
    EXPECT_TRUE(MyHelper::Rate(1.0f));
    EXPECT_FALSE(MyHelper::Rate(-0.1f));
  }
}

TEST_F(MyHelperTest, NumbersReadLikePlainDecimals) {
  struct Case {
    float value;
    const char* text;
  };
  // The float 0.1 reads as 0.1, without the digits of its binary error. Negative zero loses its
  // sign, and ten million is written out in full.
  const Case cases[] = {{3000, "3000"}, {12.5f, "12.5"}, {-5, "-5"},
                        {0.1f, "0.1"},  {-0.0f, "0"},    {1e7f, "10000000"}};
  for (const Case& c : cases)
    EXPECT_EQ(MyHelper::NumText(c.value), c.text);
}

TEST_F(MyHelperTest, ExperienceIsScaledByComprehension) {
  struct Case {
    int genius;
    float num;
    float exp;
    const char* line;
  };
  // The rows give factors of 1, 0.5, 1.6 and 0.3. The factor is not proportional to comprehension:
  // 200 is four times 50 but yields 1.6, and a negative value still leaves a positive gain.
  const Case cases[] = {
      {50, 100, 100, "[林青]经验+100"},  {5, 100, 50, "[林青]经验+50"},
      {200, 100, 160, "[林青]经验+160"}, {-50, 100, 30, "[林青]经验+30"},
      {50, -10, -10, "[林青]经验-10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.genius);
    MessageHelper::Reset();
    NpcData& p = GameMgr::Player();
    p.Exp = 0;
    p.Genius = c.genius;
    MyHelper::AddExp(c.num, p, true);
    EXPECT_FLOAT_EQ(p.Exp, c.exp);
    EXPECT_EQ(Lines(), std::vector<std::string>{c.line});
  }
}

TEST_F(MyHelperTest, LevelRewardTiersOpenForThePlayerOnly) {
  NpcData& p = GameMgr::Player();
  // One point is far too little for a level here, so the tiers open for the level already held,
  // both of them in the same call.
  p.SetLevel(14);
  p.Genius = 50;
  MyHelper::AddExp(1, p, false);
  auto& rewards = GameMgr::RtData().LevelReward;
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0].Key, 0);
  EXPECT_EQ(rewards[1].Key, 1);
  rewards[0].Value = 0;  // claimed
  MyHelper::AddExp(1, p, false);
  ASSERT_EQ(rewards.size(), 2u) << "entries are never added twice";
  EXPECT_EQ(rewards[0].Value, 0) << "a claimed tier stays claimed";

  NpcData other;
  other.Name = "路人";
  other.SetLevel(30);
  // This person stands above the player's level, so tiers opened for the wrong person would show
  // in the size.
  MyHelper::AddExp(1, other, false);
  EXPECT_EQ(rewards.size(), 2u);
}

TEST_F(MyHelperTest, ExperienceCountsForTheTrainingBountyOfThatPerson) {
  // Builds an accepted bounty of 1000 for one person, with Result as the remainder that AddExp
  // lowers.
  auto bounty = [](const std::string& name, const std::string& who) {
    XuanShangData b;
    b.Name = name;
    b.State = MissionState::ACCEPTED;
    b.Data = {StringToInt{who, 1000}};
    b.Result = b.Data;
    b.EndTime.Set(99, 0);
    return b;
  };
  auto& bounties = GameMgr::RtData().XuanShangs;
  // Only the first entry matches in both bounty name and person; each of the others differs in one
  // of them and must stay at 1000.
  bounties = {bounty("习武之人", "林青"), bounty("习武之人", "别人"), bounty("游历世界", "林青")};
  NpcData& p = GameMgr::Player();
  p.Genius = 5;  // factor 0.5: 99 gives 49.5, counted as 49
  MyHelper::AddExp(99, p, false);
  EXPECT_EQ(bounties[0].Result[0].Value, 1000 - 49);
  EXPECT_EQ(bounties[1].Result[0].Value, 1000);
  EXPECT_EQ(bounties[2].Result[0].Value, 1000);
  MyHelper::AddExp(-50, p, false);
  EXPECT_EQ(bounties[0].Result[0].Value, 1000 - 49) << "losses do not count";
  // 951 remain, and half of 1e30 is far beyond int. The gain must be limited before conversion for
  // the count to end at 0.
  MyHelper::AddExp(1e30f, p, false);
  EXPECT_EQ(bounties[0].Result[0].Value, 0) << "a gain past the int range still counts whole";
}

}  // namespace
}  // namespace tolvarin
