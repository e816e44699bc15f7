/*
 * Plays battles on the fixture's shared battle object bd and checks units, log, result and the
 * stored party. A test fills the party with AddMember before BattleInit, because the units are
 * taken from it there, then moves time with Step or RunWaiting and gives commands while the state
 * is PLAY. A decided battle leaves a confirm dialog pending; the tests that look at statistics or
 * the written-back party answer it first through AnswerResult. Tests of chance seed the generator,
 * read the draw, and seed it again so that the battle meets the same number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "game/base/ConversationStarter.h"
#include "game/base/MessageHelper.h"
#include "game/battle/BattleData.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/session/GameMgr.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace tolvarin {
namespace {

using test::BattleFixture;

// Notes the names of requested conversations and reports success without running one. It is
// installed for exactly its own lifetime, so it must stay in scope until the result dialog has
// been answered.
class RecordingStarter : public ConversationStarter {
 public:
  RecordingStarter() { Install(*this); }
  ~RecordingStarter() override { Remove(*this); }
  bool StartConversation(const std::string& name) override {
    started.push_back(name);
    return true;
  }
  std::vector<std::string> started;
};

// Returns the names of the units that began an action in the given turn, in log order. A name
// appears once for each action begun, so a repeated name means a repeated action.
std::vector<std::string> ActingOrder(const std::vector<std::string>& log, int turn) {
  std::vector<std::string> order;
  bool inTurn = false;
  const std::string suffix = "开始行动";
  for (const std::string& line : log) {
    // Only a turn heading changes the flag; other lines keep it. The whole line is compared, so
    // turn 1 does not also match 进入第11回合.
    if (line.rfind("进入第", 0) == 0) inTurn = line == "进入第" + std::to_string(turn) + "回合";
    // The size test comes first because the subtraction is unsigned and would wrap for a shorter
    // line. Being strict, it also drops a line that is the suffix alone and names nobody.
    if (inTurn && line.size() > suffix.size() &&
        line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0) {
      order.push_back(line.substr(0, line.size() - suffix.size()));
    }
  }
  return order;
}

// The inactive 旁观 gets no unit, so 同伴 moves up to index 1 and the opponents follow at 2 and 3.
TEST_F(BattleFixture, SetUpTakesTheActivePartyAndTheOpponentsInOrder) {
  AddMember(Person(0, "主角", 100, 10, 0, 5));
  AddMember(Person(1, "旁观", 100, 10, 0, 5), false);
  AddMember(Person(2, "同伴", 100, 10, 0, 5));
  bd.BattleInit({Person(100, "甲", 50, 1, 0, 1), Person(101, "乙", 50, 1, 0, 1)},
                BattleTypeEnum::NULL_);
  ASSERT_EQ(bd.Units.size(), 4u);
  const std::vector<std::pair<std::string, int>> expected = {
      {"主角", 0}, {"同伴", 0}, {"甲", 1}, {"乙", 1}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(bd.Units[i].Unit.Name, expected[i].first);
    EXPECT_EQ(bd.Units[i].Kind, expected[i].second);
    EXPECT_EQ(bd.Units[i].ListId, static_cast<int>(i));
    // Fatal checks, because fixed positions in both lists are read right below.
    ASSERT_EQ(bd.Units[i].GoodStates.size(), 10u);
    ASSERT_EQ(bd.Units[i].BadStates.size(), 9u);
    EXPECT_EQ(bd.Units[i].GoodStates[0].Key, "疗伤");
    EXPECT_EQ(bd.Units[i].BadStates[8].Key, "迟缓");
  }
  EXPECT_FLOAT_EQ(bd.SpeedRate, 10);
  EXPECT_FLOAT_EQ(bd.WaitActionTime, 0.075f);
  EXPECT_TRUE(bd.CanEscape);
  EXPECT_EQ(bd.TurnNum, 0);
  // The first turn begins after the start pause, one step at dt = 1 s.
  bd.Step(1.0f);
  EXPECT_EQ(bd.TurnNum, 1);
  ASSERT_FALSE(bd.Log.empty());
  EXPECT_EQ(bd.Log.front(), "进入第1回合");
}

// The turn 1 keys are 丁 20, 丙 11.2, 甲 10, 乙 10 and 戊 4.8. 甲 and 乙 tie, and 甲 goes first because it
// stands earlier in the unit list.
TEST_F(BattleFixture, SpeedOrderIsStableForEqualKeysAndCountsStateAdjustments) {
  AddMember(Person(0, "甲", 1000, 0, 0, 10));
  AddMember(Person(1, "丙", 1000, 0, 0, 8));
  bd.BattleInit({Person(100, "乙", 1000, 0, 0, 10), Person(101, "丁", 1000, 0, 0, 20),
                 Person(102, "戊", 1000, 0, 0, 8)},
                BattleTypeEnum::NULL_);
  // Before the first turn: 丙's 8 becomes 8 × 1.4 = 11.2; 戊's 8 drops to 8 × 0.6 = 4.8.
  bd.AddUnitState(1, "神行", 40, false);
  bd.AddUnitState(4, "迟缓", 40, false);
  RunWaiting(40);
  const std::vector<std::string> turn1 = ActingOrder(bd.Log, 1);
  ASSERT_GE(turn1.size(), 5u);
  // 神行 loses a layer at the start of its owner's action; the keys are read before each pick.
  EXPECT_EQ(turn1, (std::vector<std::string>{"丁", "丙", "甲", "乙", "戊"}));
}

TEST_F(BattleFixture, ASecondBattleStartsItsLogAgain) {
  AddMember(Person(0, "主角", 1000, 0, 0, 10));
  bd.BattleInit({Person(100, "木桩", 1000, 0, 0, 1)}, BattleTypeEnum::NULL_);
  // The limit of 200 steps turns a battle that never reaches turn 3 into a failed check instead of
  // a hang. The player has to be given Wait, since its turn stays open until a command comes.
  for (int i = 0; i < 200 && bd.TurnNum < 3; ++i) {
    if (bd.battleState() == BattleState::PLAY && bd.GetNowUnit().Kind == 0) bd.Action("Wait");
    bd.Step(1.0f);
  }
  ASSERT_EQ(bd.TurnNum, 3);
  // Starts over on the same object while the first battle is still undecided at turn 3, so the
  // turn count has to go back to 0 to read 1 after one step.
  bd.BattleInit({Person(100, "木桩", 1000, 0, 0, 1)}, BattleTypeEnum::NULL_);
  bd.Step(1.0f);
  EXPECT_EQ(bd.Log.front(), "进入第1回合");
  EXPECT_EQ(bd.TurnNum, 1);
}

// Both battles have no opponents, so each one ends by itself and leaves a dialog. The dialog of
// the first is answered only when the second is waiting for its own answer.
TEST_F(BattleFixture, AResultDialogOfAnEarlierBattleQuitsNothing) {
  AddMember(Person(0, "主角", 100, 10, 0, 5));
  bd.BattleInit(std::vector<NpcData>{}, BattleTypeEnum::NULL_);
  RunWaiting(10);
  ASSERT_EQ(MessageHelper::PendingConfirms().size(), 1u);
  // Taken by value, because the list that holds it is cleared on the next line.
  auto stale = MessageHelper::PendingConfirms().front();
  MessageHelper::PendingConfirms().clear();
  bd.BattleInit(std::vector<NpcData>{}, BattleTypeEnum::NULL_);
  RunWaiting(10);
  ASSERT_TRUE(bd.AwaitingQuit());
  stale.OnOk();
  EXPECT_TRUE(bd.AwaitingQuit());
  // This entry grows by one when a won battle is answered. The old dialog must not count a win,
  // and the current one must count exactly one.
  EXPECT_FLOAT_EQ(GameMgr::RtData().Statistics[5], 0);
  AnswerResult();
  EXPECT_FALSE(bd.AwaitingQuit());
  EXPECT_FLOAT_EQ(GameMgr::RtData().Statistics[5], 1);
}

// One step is enough for the player, who is faster, to be waiting for a command. 甲 has not acted
// yet, so its poison has neither hurt it nor lost a layer.
TEST_F(BattleFixture, TheSummaryShowsUnitsWithLifeInnerForceAndStates) {
  AddMember(Person(0, "主角", 100, 10, 0, 5));
  bd.BattleInit({Person(100, "甲", 50, 1, 0, 1)}, BattleTypeEnum::NULL_);
  bd.AddUnitState(1, "中毒", 3, false);
  bd.Step(1.0f);
  const std::string s = bd.Summary();
  EXPECT_NE(s.find("turn 1, state PLAY, now 0, no result"), std::string::npos) << s;
  EXPECT_NE(s.find("0 [我方] 主角 生命 100.0/100.0 内力 100.0/100.0 CHOOSED"), std::string::npos)
      << s;
  EXPECT_NE(s.find("1 [敌方] 甲 生命 50.0/50.0 内力 100.0/100.0 NULL 状态: 中毒(3层)"),
            std::string::npos)
      << s;
}

// The win is not declared during setup: 主角 still begins one action, and the result falls when hit
// points are next changed. With nobody beaten, the reward text shows zeros.
TEST_F(BattleFixture, AnEmptyOpposingSideIsWonAtTheFirstHitPointChange) {
  AddMember(Person(0, "主角", 100, 10, 0, 5));
  bd.BattleInit(std::vector<NpcData>{}, BattleTypeEnum::NULL_);
  RunWaiting(10);
  EXPECT_EQ(bd.Result, BattleResultEnum::Success);
  EXPECT_EQ(ActingOrder(bd.Log, 1), (std::vector<std::string>{"主角"}));
  EXPECT_EQ(AnswerResult(), "战斗胜利！\n获得0经验,0金钱。");
  EXPECT_FALSE(bd.AwaitingQuit());
  EXPECT_FLOAT_EQ(GameMgr::RtData().Statistics[5], 1);
}

// With no unit to act, no action could ever bring about the hit point change that decides a
// battle. The empty opposing side is judged before the empty party, hence a success.
TEST_F(BattleFixture, NoUnitsAtAllEndsAtOnceInsteadOfTurningForever) {
  bd.BattleInit(std::vector<NpcData>{}, BattleTypeEnum::NULL_);
  RunWaiting(10);
  EXPECT_TRUE(bd.AwaitingQuit());
  EXPECT_EQ(bd.Result, BattleResultEnum::Success);
}

TEST_F(BattleFixture, APartyWithoutActiveMembersLosesAtTheFirstChange) {
  AddMember(Person(0, "主角", 100, 10, 0, 5), false);
  bd.BattleInit({Person(100, "甲", 50, 1, 0, 1)}, BattleTypeEnum::NULL_);
  RunWaiting(10);
  EXPECT_EQ(bd.Result, BattleResultEnum::Fail);
  EXPECT_EQ(AnswerResult(), "战斗失败！");
}

// SetHp places both units at zero without asking for a result, which leaves a single later call to
// judge both sides together.
TEST_F(BattleFixture, BothSidesDownIsASuccessAndTheResultIsDecidedOnce) {
  AddMember(Person(0, "主角", 100, 10, 0, 5));
  bd.BattleInit({Person(100, "甲", 50, 1, 0, 1)}, BattleTypeEnum::NULL_);
  ASSERT_TRUE(UntilPlayerTurn());
  bd.Units[0].Unit.SetHp(0);
  bd.Units[1].Unit.SetHp(0);
  // A change of 0 still runs the check, and the check covers the whole unit list: unit 1 is marked
  // DEAD although only unit 0 was passed.
  bd.ChangeHp(0, 0.0f, false);
  EXPECT_EQ(bd.Result, BattleResultEnum::Success);
  EXPECT_EQ(bd.battleState(), BattleState::NULL_);
  EXPECT_EQ(bd.Units[0].UnitState, BattleUnitState::DEAD);
  EXPECT_EQ(bd.Units[1].UnitState, BattleUnitState::DEAD);
  // Later hits still change hit points but decide nothing.
  bd.ChangeHp(1, -5.0f, true);
  EXPECT_FLOAT_EQ(bd.Units[1].Unit.GetHp(), -5);
  EXPECT_EQ(bd.Result, BattleResultEnum::Success);
  for (int i = 0; i < 5; ++i)
    bd.Step(1.0f);
  // The hit after the decision must not queue a second dialog.
  ASSERT_EQ(MessageHelper::PendingConfirms().size(), 1u);
}

// The stored value is battle value / battle maximum × stored maximum, raised to 1 when the unit
// ends at zero or below. Unit 1 with -20 hit points therefore comes back with 1, not with a
// negative share.
TEST_F(BattleFixture, WriteBackByShareWithOneForAFallenMember) {
  NpcData hero = Person(0, "主角", 200, 10, 0, 5);
  NpcData friendNpc = Person(1, "同伴", 300, 10, 0, 5);
  friendNpc.MaxMp = 80;
  AddMember(hero);
  AddMember(friendNpc);
  bd.BattleInit({Person(100, "甲", 50, 1, 0, 1)}, BattleTypeEnum::NULL_);
  ASSERT_TRUE(UntilPlayerTurn());
  // Battle maxima may differ from the stored ones (equipment): the share is carried over.
  bd.Units[0].Unit.MaxHp = 400;
  bd.Units[0].Unit.SetHp(200);
  bd.Units[0].Unit.SetMp(0);
  bd.Units[1].Unit.SetHp(-20);
  bd.Units[1].Unit.MaxMp = 100;
  bd.Units[1].Unit.SetMp(25);
  bd.Units[2].Unit.SetHp(0);
  bd.ChangeHp(2, 0.0f, false);
  ASSERT_EQ(bd.Result, BattleResultEnum::Success);
  // The dialog does not come with the deciding call itself; these steps give it time to appear
  // before it is answered.
  for (int i = 0; i < 5; ++i)
    bd.Step(1.0f);
  AnswerResult();
  const auto& party = GameMgr::RtData().Companion;
  EXPECT_FLOAT_EQ(party[0].Npc.GetHp(), 100);  // half of 400 in battle, half of 200 stored
  EXPECT_FLOAT_EQ(party[0].Npc.GetMp(), 1);
  EXPECT_FLOAT_EQ(party[1].Npc.GetHp(), 1);
  EXPECT_FLOAT_EQ(party[1].Npc.GetMp(), 20);  // 25 of 100 in battle, of 80 stored
}

TEST_F(BattleFixture, WriteBackOfAZeroMaximumStaysFinite) {
  NpcData hero = Person(0, "主角", 200, 10, 0, 5);
  AddMember(hero);
  bd.BattleInit({Person(100, "甲", 50, 1, 0, 1)}, BattleTypeEnum::NULL_);
  ASSERT_TRUE(UntilPlayerTurn());
  // With 0.5 left over a maximum of 0, a plain division would give infinity, and that would end up
  // in the stored party.
  bd.Units[0].Unit.SetMp(0.5f);
  bd.Units[0].Unit.MaxMp = 0;
  bd.Units[1].Unit.SetHp(0);
  bd.ChangeHp(1, 0.0f, false);
  for (int i = 0; i < 5; ++i)
    bd.Step(1.0f);
  AnswerResult();
  EXPECT_TRUE(std::isfinite(GameMgr::RtData().Companion[0].Npc.GetMp()));
}

// One command given in one type of battle, with the message expected if it is turned down.
struct EscapeCase {
  BattleTypeEnum Type;
  std::string Command;
  std::string Refusal;  // empty when the command is carried out
};

class EscapeAndSurrender : public BattleFixture,
                           public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeAndSurrender, AllowedOnlyInTheirBattleType) {
  const EscapeCase c = GetParam();
  // Has to be installed before the result is answered, because the conversation is requested at
  // that point.
  RecordingStarter starter;
  AddMember(Person(0, "主角", 1000, 10, 0, 5));
  bd.BattleStory = "试炼";
  bd.BattleInit({Person(100, "甲", 1000, 1, 0, 1)}, c.Type);
  EXPECT_EQ(bd.CanEscape, c.Type != BattleTypeEnum::STORY);
  ASSERT_TRUE(UntilPlayerTurn());
  bd.Action(c.Command);
  // A refusal costs nothing: the state stays PLAY and the turn is still open. The early return
  // keeps these cases away from the result checks below.
  if (!c.Refusal.empty()) {
    EXPECT_TRUE(InfoHas(c.Refusal));
    EXPECT_EQ(bd.battleState(), BattleState::PLAY);
    // The same unit may still give another command.
    EXPECT_TRUE(bd.Action("Attack"));
    EXPECT_NE(bd.battleState(), BattleState::PLAY);
    return;
  }
  // Surrender counts as a lost story battle. The conversation name is BattleStory with 失败 added,
  // so 试炼 gives 试炼失败, and the battle type goes back to NULL_.
  if (c.Command == "Quit") {
    EXPECT_EQ(bd.Result, BattleResultEnum::Fail);
    EXPECT_EQ(AnswerResult(), "剧情战斗失败！");
    EXPECT_FLOAT_EQ(GameMgr::RtData().Statistics[6], 1);
    EXPECT_EQ(starter.started, (std::vector<std::string>{"试炼失败"}));
    EXPECT_EQ(bd.BattleType, BattleTypeEnum::NULL_);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Types, EscapeAndSurrender,
    ::testing::Values(EscapeCase{BattleTypeEnum::STORY, "Escape", "当前战斗无法逃跑！"},
                      EscapeCase{BattleTypeEnum::NULL_, "Quit", "当前战斗无法投降！"},
                      EscapeCase{BattleTypeEnum::STORY, "Quit", ""}));

TEST_F(BattleFixture, EscapeSucceedsOnADrawBelowOneHalf) {
  int escaped = 0;
  int failed = 0;
  // Forty seeds give draws on both sides of one half; the two counters at the end prove that
  // neither branch was skipped.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    // AddMember adds to the party, so without clearing it each round would field one hero more.
    // The reset drops old messages that InfoHas could otherwise still find.
    GameMgr::RtData().Companion.clear();
    MessageHelper::Reset();
    AddMember(Person(0, "主角", 1000, 10, 0, 5));
    bd.BattleInit({Person(100, "甲", 1000, 1, 0, 1)}, BattleTypeEnum::NULL_);
    bd.Step(1.0f);  // turn 1: the player acts first
    ASSERT_EQ(bd.battleState(), BattleState::PLAY);
    // The start of action has drawn already; the escape draw is the next one.
    engine::Random::Seed(seed);
    const bool expectEscape = engine::Random::Value() < 0.5f;
    // Seeding again rewinds the generator, so Escape receives the very number that was just read.
    engine::Random::Seed(seed);
    bd.Action("Escape");
    if (expectEscape) {
      ++escaped;
      EXPECT_EQ(bd.Result, BattleResultEnum::Escape);
      EXPECT_TRUE(InfoHas("逃跑成功！"));
      // Read afresh in each round, because the statistics carry over from one seed to the next.
      const float before = GameMgr::RtData().Statistics[7];
      EXPECT_EQ(AnswerResult(), "逃跑成功！");
      EXPECT_FLOAT_EQ(GameMgr::RtData().Statistics[7], before + 1);
    } else {
      ++failed;
      EXPECT_TRUE(InfoHas("逃跑失败！"));
      EXPECT_FALSE(bd.AwaitingQuit());
      // A failed escape uses up the action, which closes on the next step.
      bd.Step(1.0f);
      EXPECT_TRUE(LogHas("主角结束行动"));
    }
  }
  EXPECT_GT(escaped, 0);
  EXPECT_GT(failed, 0);
}

// A state that can take the command away from a unit, and the log text that follows the unit's
// name when it does.
struct DisorderCase {
  std::string State;
  std::string Line;
  int DrawIndex;  // which draw of the start of action decides it
};

class StunAndConfusion : public BattleFixture,
                         public ::testing::WithParamInterface<DisorderCase> {};

// Forty layers mean a chance of 0.4, so a draw of 0.39 triggers the state and one of 0.4 does not.
TEST_P(StunAndConfusion, TriggerOnASeededDrawBelowTheLayers) {
  const DisorderCase c = GetParam();
  int triggered = 0;
  int passed = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    GameMgr::RtData().Companion.clear();
    AddMember(Person(0, "主角", 1000, 10, 0, 5));
    bd.BattleInit({Person(100, "甲", 1000, 1, 0, 1)}, BattleTypeEnum::NULL_);
    bd.AddUnitState(0, c.State, 40, false);
    engine::Random::Seed(seed);
    float draw = 0;
    // Keeps the last number read. For 混乱 that is the second, since one draw is spent before it
    // even when the unit has no 晕眩.
    for (int i = 0; i <= c.DrawIndex; ++i)
      draw = engine::Random::Value();
    const bool expected = draw < 0.4f;
    // Comes after the setup and right before the step, so that nothing else can use up the numbers
    // that were read ahead.
    engine::Random::Seed(seed);
    bd.Step(1.0f);
    const std::string line = bd.Units[0].Unit.ColorName() + c.Line;
    EXPECT_EQ(LogHas(line), expected) << "seed " << seed;
    if (expected) {
      ++triggered;
      // Neither waits for a command.
      EXPECT_NE(bd.battleState(), BattleState::PLAY);
      if (c.State == "混乱") {
        // A confused unit gets its target without the player; here the opponent is the only other
        // unit.
        EXPECT_EQ(bd.Units[0].Targets, (std::vector<int>{1}));
      }
    } else {
      ++passed;
      EXPECT_EQ(bd.battleState(), BattleState::PLAY);
    }
  }
  EXPECT_GT(triggered, 0);
  EXPECT_GT(passed, 0);
}

INSTANTIATE_TEST_SUITE_P(States, StunAndConfusion,
                         ::testing::Values(DisorderCase{"晕眩", "触发晕眩效果", 0},
                                           DisorderCase{"混乱", "触发混乱效果", 1}));

TEST_F(BattleFixture, AUnitKilledByItsOwnStartOfActionStillActs) {
  AddMember(Person(0, "主角", 100, 10, 0, 5));
  // Keeps the party standing. Without a living companion, the poison would decide the battle as a
  // loss before any command.
  AddMember(Person(1, "同伴", 100, 10, 0, 1));
  bd.BattleInit({Person(100, "甲", 1000, 1, 0, 3)}, BattleTypeEnum::NULL_);
  bd.Units[0].Unit.SetHp(10);
  bd.AddUnitState(0, "中毒", 40, false);  // 40 of 100 at the start of action
  bd.Step(1.0f);
  EXPECT_LE(bd.Units[0].Unit.GetHp(), 0);
  EXPECT_EQ(bd.Units[0].UnitState, BattleUnitState::DEAD);
  // The battle goes on (a companion stands) and the fallen player still gets its command.
  EXPECT_EQ(bd.battleState(), BattleState::PLAY);
  EXPECT_EQ(bd.NowUnit, 0);
}

// 中毒 takes its share from both bars: 500 + 100 − 30 − 10 = 560 hit points and 50 + 5 − 2 − 1 = 52
// inner force. 虚弱 changes neither.
TEST_F(BattleFixture, StartOfActionEffectsAndDecay) {
  AddMember(Person(0, "主角", 1000, 10, 0, 5));
  bd.BattleInit({Person(100, "甲", 1000, 0, 0, 1)}, BattleTypeEnum::NULL_);
  bd.Units[0].Unit.SetHp(500);
  bd.Units[0].Unit.SetMp(50);
  bd.AddUnitState(0, "疗伤", 10, false);
  bd.AddUnitState(0, "集气", 5, false);
  bd.AddUnitState(0, "外伤", 3, false);
  bd.AddUnitState(0, "内伤", 2, false);
  bd.AddUnitState(0, "中毒", 1, false);
  bd.AddUnitState(0, "虚弱", 2, false);
  bd.Step(1.0f);
  ASSERT_EQ(bd.battleState(), BattleState::PLAY);
  // + 10% − 3% − 1% of 1000; + 5% − 2% − 1% of 100.
  EXPECT_FLOAT_EQ(bd.Units[0].Unit.GetHp(), 560);
  EXPECT_FLOAT_EQ(bd.Units[0].Unit.GetMp(), 52);
  // The good states lose their layer at the start of the action, after working at full strength:
  // 疗伤 healed 10%, not 9%.
  EXPECT_EQ(bd.GetStateLayer(0, "疗伤"), 9);
  EXPECT_EQ(bd.GetStateLayer(0, "集气"), 4);
  bd.Action("Wait");
  bd.Step(1.0f);
  // The end of action: bad states but 外伤 and 内伤 lose a layer; 7% of MaxMp comes back.
  EXPECT_EQ(bd.GetStateLayer(0, "外伤"), 3);
  EXPECT_EQ(bd.GetStateLayer(0, "内伤"), 2);
  EXPECT_EQ(bd.GetStateLayer(0, "中毒"), 0);
  EXPECT_EQ(bd.GetStateLayer(0, "虚弱"), 1);
  // 52 left after the start of the action, plus 7% of 100.
  EXPECT_FLOAT_EQ(bd.Units[0].Unit.GetMp(), 59);
}

TEST_F(BattleFixture, CommandsOutsideTheirStateAreNotSent) {
  AddMember(Person(0, "主角", 1000, 10, 0, 5));
  ItemBase herb;
  herb.Id = 9;
  herb.Name = "草药";
  herb.Effect = {StringToString{"回复生命", "0.3"}};
  GameMgr::InData().Items = {herb};
  InventoryMgr::AddItem(9, 2, false, "");
  bd.BattleInit({Person(100, "甲", 1000, 0, 0, 1)}, BattleTypeEnum::NULL_);
  // Before the first turn nothing waits for a command: the item stays in the bag.
  EXPECT_FALSE(bd.ActionItem(9));
  EXPECT_EQ(InventoryMgr::GetItemNum(9), 2);
  ASSERT_TRUE(UntilPlayerTurn());
  bd.Units[0].Unit.SetHp(100);
  // Being refused leaves the turn open, which is why the next call can still succeed.
  EXPECT_FALSE(bd.ActionItem(77));  // not held
  EXPECT_TRUE(bd.ActionItem(9));
  EXPECT_EQ(InventoryMgr::GetItemNum(9), 1);
  EXPECT_FLOAT_EQ(bd.Units[0].Unit.GetHp(), 400);  // 30% of 1000
  // Using the item was this turn's command, so a second one is turned down.
  EXPECT_FALSE(bd.Action("Attack"));
}

// The skill wants two targets. The picker stays open after the first pick and closes with the
// second, and picking the same unit twice fills both places.
TEST_F(BattleFixture, ManualTargetPickerCountsRepeatedPicksAndCanBeAbandoned) {
  AddSkill(Skill(5, "双击", {DemageEffect(BattleTargetType::Enemy, 2, 1, 1.0f)}));
  NpcData hero = Person(0, "主角", 1000, 50, 0, 10);
  hero.Skills.push_back(SkillSimple{5, 0});
  hero.SkillEquiped.push_back(5);
  // Rules out critical hits, so chance cannot add to the damage.
  hero.Crit = 0;
  AddMember(hero);
  bd.BattleInit({Person(100, "甲", 1000, 0, 0, 1), Person(101, "乙", 1000, 0, 0, 1),
                 Person(102, "丙", 1000, 0, 0, 1)},
                BattleTypeEnum::NULL_);
  ASSERT_TRUE(UntilPlayerTurn());
  ASSERT_TRUE(bd.ActionSkill(5));
  ASSERT_NE(bd.Picker(), nullptr);
  EXPECT_EQ(bd.Picker()->Candidates, (std::vector<int>{1, 2, 3}));
  // Giving up the choice returns the unit to where it was before the skill, so the same skill can
  // be ordered again at once.
  bd.ChooseAbondon();
  EXPECT_EQ(bd.Picker(), nullptr);
  EXPECT_EQ(bd.battleState(), BattleState::PLAY);
  EXPECT_EQ(bd.Units[0].UnitState, BattleUnitState::CHOOSED);
  ASSERT_TRUE(bd.ActionSkill(5));
  bd.ChooseTarget(2);
  EXPECT_NE(bd.Picker(), nullptr);
  bd.ChooseTarget(2);
  EXPECT_EQ(bd.Picker(), nullptr);
  EXPECT_EQ(bd.Units[0].Targets, (std::vector<int>{2, 2}));
  EXPECT_LT(bd.Units[2].Unit.GetHp(), 1000 - 80);
  EXPECT_FLOAT_EQ(bd.Units[1].Unit.GetHp(), 1000);
}

TEST_F(BattleFixture, SilenceRefusesSkillsWithALine) {
  AddSkill(Skill(5, "重击", {DemageEffect(BattleTargetType::Enemy, 1, 1, 2.0f)}));
  NpcData hero = Person(0, "主角", 1000, 50, 0, 10);
  hero.Skills.push_back(SkillSimple{5, 0});
  AddMember(hero);
  bd.BattleInit({Person(100, "甲", 1000, 0, 0, 1)}, BattleTypeEnum::NULL_);
  ASSERT_TRUE(UntilPlayerTurn());
  // Added once the turn is already open, so both layers are still there when the skill is tried.
  bd.AddUnitState(0, "沉默", 2, false);
  EXPECT_FALSE(bd.ActionSkill(5));
  EXPECT_TRUE(InfoHas(bd.Units[0].Unit.ColorName() + "处于沉默状态，无法使用技能"));
  EXPECT_EQ(bd.battleState(), BattleState::PLAY);
}

TEST_F(BattleFixture, AutomaticBattleFightsToAResultWithoutCommands) {
  GameMgr::sysData().IsAutoBattle = true;
  AddMember(Person(0, "主角", 300, 40, 5, 10));
  bd.BattleInit({Person(100, "甲", 100, 10, 0, 5), Person(101, "乙", 100, 10, 0, 5)},
                BattleTypeEnum::NULL_);
  // Run calls the function whenever the battle waits for a command, which must not happen here.
  // FAIL returns from the function around it, so the lambda has to return void.
  Run([](BattleData&) { FAIL() << "automatic battle waited for a command"; });
  EXPECT_TRUE(bd.AwaitingQuit());
  EXPECT_EQ(bd.Result, BattleResultEnum::Success);
  EXPECT_GT(bd.TurnNum, 1);
}

TEST_F(BattleFixture, ASeededBattleGivesTheSameLog) {
  GameMgr::sysData().IsAutoBattle = true;
  // Returns the log by value, because the second fight starts bd.Log again. Seeding before
  // BattleInit covers setup as well as fighting, and clearing the dialogs keeps the first result
  // out of the second run.
  auto fight = [this](uint64_t seed) {
    GameMgr::RtData().Companion.clear();
    AddMember(Person(0, "主角", 300, 40, 5, 10));
    engine::Random::Seed(seed);
    bd.BattleInit({Person(100, "甲", 100, 10, 0, 5), Person(101, "乙", 100, 10, 0, 5)},
                  BattleTypeEnum::NULL_);
    Run([](BattleData&) {});
    MessageHelper::PendingConfirms().clear();
    return bd.Log;
  };
  EXPECT_EQ(fight(3), fight(3));
}

}  // namespace
}  // namespace tolvarin
