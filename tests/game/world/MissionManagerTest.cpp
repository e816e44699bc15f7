/*
 * Runs the mission rules on a bare session: taking, advancing, completing and failing missions,
 * with their triggers, conditions, rewards and scene offers. Definitions sit in GameMgr::InData()
 * and progress records in GameMgr::RtData(); a mission has a record only once it is taken. The
 * fixture supplies a player and four definitions, and the tests accept what they need before they
 * touch its record. Player messages pile up in MessageHelper, which is reset around each test so
 * that texts from one cannot satisfy another.
 */
#include "game/world/MissionManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/MessageHelper.h"
#include "game/characters/CompanionData.h"
#include "game/characters/NpcData.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/session/GameMgr.h"
#include "game/world/Mission.h"
#include "game/world/MissionSave.h"
#include "game/world/WorldMgr.h"
#include "tests/support/BareSession.h"

namespace tolvarin {
namespace {

// The shape shared by special conditions, items, equipment and feelings. The value's meaning
// depends on the list: hours or a step for specials, a count for items, a quality for equipment,
// an amount for feelings.
StringToInt Pair(const std::string& key, int value) {
  StringToInt p;
  p.Key = key;
  p.Value = value;
  return p;
}

// Targets are described by name and index from 0, so three steps for 主线一 give 主线一目标0 to 主线一目标2.
// With 0 steps the target list stays empty.
Mission Make(int id, const std::string& name, MissionType type, int steps) {
  Mission m;
  m.Id = id;
  m.Name = name;
  m.MissionType = type;
  for (int i = 0; i < steps; ++i) {
    MissionTarget t;
    t.Description = name + "目标" + std::to_string(i);
    m.Targets.push_back(t);
  }
  return m;
}

// Matches part of a line, among the messages pending since the last reset.
bool HasInfo(const std::string& text) {
  for (const auto& line : MessageHelper::PendingInfo()) {
    if (line.Text.find(text) != std::string::npos) return true;
  }
  return false;
}

class MissionManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MessageHelper::Reset();
    CompanionData player;
    player.Npc.Name = "林青";
    player.IsEquiped = true;
    // The level conditions are judged against this 10: a need of 10 holds and one of 11 does not.
    player.Npc.SetLevel(10);
    GameMgr::RtData().Companion.push_back(player);
    auto& defs = GameMgr::InData().Missions;
    defs.push_back(Make(1, "主线一", MissionType::MAIN, 3));
    defs.push_back(Make(2, "日常一", MissionType::DAILY, 2));
    // An entry of NeedSpecials can be a setting instead of a demand. This one makes the mission
    // available again 24 hours after it was completed.
    defs.back().Conditions.NeedSpecials = {Pair("刷新时间", 24)};
    defs.push_back(Make(3, "限时一", MissionType::SIDE, 2));
    // Also a setting: the hours the player has from acceptance until the mission fails.
    defs.back().Conditions.NeedSpecials = {Pair("完成时限", 5)};
    defs.push_back(Make(4, "无目标", MissionType::SIDE, 0));
    ItemBase apple;
    apple.Id = 1;
    apple.Name = "苹果";
    GameMgr::InData().Items.push_back(apple);
  }
  void TearDown() override { MessageHelper::Reset(); }

  // Null when the mission has no record, so tests assert on it before reading fields that matter.
  static MissionSave* Save(const std::string& name) { return MissionManager::GetMissonSave(name); }
  // Gives the definition itself and not a copy, so a test can change its rewards. A misspelt name
  // throws and fails the test at once.
  static Mission& Def(const std::string& name) {
    for (Mission& m : GameMgr::InData().Missions) {
      if (m.Name == name) return m;
    }
    throw std::runtime_error("no mission " + name);
  }

  // A new fixture object is built for each test, and the session with it, so records do not carry
  // over.
  test::BareSession game;
};

TEST_F(MissionManagerTest, AcceptMakesAFreshRecordOnceForAStoryMission) {
  EXPECT_TRUE(MissionManager::AcceptMission("主线一", true));
  ASSERT_NE(Save("主线一"), nullptr);
  EXPECT_EQ(Save("主线一")->MissionState, MissionState::ACCEPTED);
  EXPECT_EQ(Save("主线一")->Id, 1);
  EXPECT_TRUE(HasInfo("接受任务:主线一"));
  // Moves the record off its starting step; if the second acceptance replaced it, the step would
  // read 0 again.
  Save("主线一")->Step = 2;
  MessageHelper::Reset();
  EXPECT_FALSE(MissionManager::AcceptMission("主线一", true));
  EXPECT_EQ(Save("主线一")->Step, 2) << "the first record stays";
  EXPECT_TRUE(MessageHelper::PendingInfo().empty());
  EXPECT_FALSE(MissionManager::AcceptMission("没有的任务", true));
  EXPECT_EQ(Save("没有的任务"), nullptr);
}

TEST_F(MissionManagerTest, RepeatableRestartsAndGoesLastInTheList) {
  MissionManager::AcceptMission("日常一", false);
  MissionManager::AcceptMission("主线一", false);
  // The trigger and the step below are leftovers that the second acceptance has to clear.
  MissionManager::SetTrigger("日常一", "次数", 3);
  Save("日常一")->Step = 1;
  // Accepted again while still in progress: a repeatable mission restarts, where a story mission
  // would be refused.
  MissionManager::AcceptMission("日常一", false);
  EXPECT_EQ(Save("日常一")->Step, 0);
  EXPECT_TRUE(Save("日常一")->Triggers.empty()) << "fresh triggers";
  std::vector<std::string> order;
  for (const auto& [name, save] : GameMgr::RtData().Missions)
    order.push_back(name);
  // 日常一 was taken first but now comes last, so its old record was removed and a new one appended,
  // not overwritten in place.
  EXPECT_EQ(order, (std::vector<std::string>{"主线一", "日常一"}));
}

TEST_F(MissionManagerTest, TimeLimitBecomesATriggerAndFailsTheMission) {
  MissionManager::AcceptMission("限时一", false);
  // The limit is copied from the definition into a trigger that passing hours count down: 5, then
  // 5 - 4 = 1, then 0, at which the mission fails.
  EXPECT_EQ(MissionManager::CheckTrigger("限时一", "完成时限"), 5);
  WorldMgr::AddHour(4, false);
  EXPECT_EQ(MissionManager::CheckTrigger("限时一", "完成时限"), 1);
  WorldMgr::AddHour(1, false);
  EXPECT_EQ(Save("限时一"), nullptr) << "failing removes the record";
  EXPECT_TRUE(HasInfo("任务:限时一已失败！"));
  EXPECT_TRUE(MissionManager::AcceptMission("限时一", false)) << "it can be taken again";
}

TEST_F(MissionManagerTest, UpdateAdvancesAndCompletesPastTheLastStep) {
  MissionManager::AcceptMission("主线一", false);
  // Set after the mission was accepted and still paid at the end, so rewards are read from the
  // definition on completion.
  Def("主线一").Rewards.Money = 100;
  // A step of -1 means one further, here from 0 to 1, while other values here name the step to go
  // to. With three targets the last step is 2, so going one further from there completes the
  // mission and leaves the step at 2.
  MissionManager::UpdateMission("主线一", -1);
  EXPECT_EQ(Save("主线一")->Step, 1);
  EXPECT_TRUE(HasInfo("任务:主线一已更新"));
  MissionManager::UpdateMission("主线一", 2);
  EXPECT_EQ(Save("主线一")->Step, 2);
  MissionManager::UpdateMission("主线一", -1);
  EXPECT_EQ(Save("主线一")->Step, 2) << "stays at the last target";
  EXPECT_EQ(Save("主线一")->MissionState, MissionState::COMPLETED);
  EXPECT_FLOAT_EQ(GameMgr::Player().GetMoney(), 100);
  EXPECT_TRUE(HasInfo("完成任务:主线一"));
  MissionManager::UpdateMission("没有的任务", -1);  // nothing, no crash
}

TEST_F(MissionManagerTest, CompletingTwiceGrantsOnce) {
  Def("主线一").Rewards.Money = 50;
  MissionManager::AcceptMission("主线一", false);
  MissionManager::CompleteMission("主线一");
  MissionManager::CompleteMission("主线一");
  // Advancing a completed mission must not pay again either; the 50 comes from the first
  // completion alone.
  MissionManager::UpdateMission("主线一", -1);
  EXPECT_FLOAT_EQ(GameMgr::Player().GetMoney(), 50);
}

TEST_F(MissionManagerTest, ZeroTargetsGiveAnEmptyGoalAndStepZero) {
  MissionManager::AcceptMission("无目标", false);
  EXPECT_EQ(MissionManager::StepGoal(Def("无目标"), 0), "");
  // With no target to reach, the first advance completes the mission, and the step must stay at 0
  // and not fall to -1.
  MissionManager::UpdateMission("无目标", -1);
  EXPECT_EQ(Save("无目标")->Step, 0);
  EXPECT_TRUE(MissionManager::IsCompleted("无目标"));
  EXPECT_EQ(MissionManager::StepGoal(Def("主线一"), 1), "主线一目标1");
  // Only steps 0 to 2 exist, so 7 gives an empty goal and does not read past the list.
  EXPECT_EQ(MissionManager::StepGoal(Def("主线一"), 7), "");
}

TEST_F(MissionManagerTest, TriggersCountFirstKeyAndAnswerWithoutRecord) {
  EXPECT_EQ(MissionManager::CheckTrigger("主线一", "次数"), -1);
  MissionManager::SetTrigger("主线一", "次数", 1);  // no record: nothing
  EXPECT_EQ(MissionManager::GetAllTriggers("主线一"), nullptr);
  MissionManager::AcceptMission("主线一", false);
  // With a record, an unset trigger reads 0; without one the answer above was -1.
  EXPECT_EQ(MissionManager::CheckTrigger("主线一", "次数"), 0);
  struct Step {
    std::string key;
    int add;
    int expected;
  };
  // Values are added to what the key already holds: 1, then 1 + 1 = 2, and later 2 - 5 = -3, so a
  // count may go below zero. The other key in between keeps its own count.
  const Step steps[] = {{"次数", 1, 1}, {"次数", 1, 2}, {"等待时间1", 12, 12}, {"次数", -5, -3}};
  for (const Step& s : steps) {
    MissionManager::SetTrigger("主线一", s.key, s.add);
    EXPECT_EQ(MissionManager::CheckTrigger("主线一", s.key), s.expected) << s.key;
  }
  // Keys are numbered in the order they were first set, and an index outside the list on either
  // side gives an empty text.
  EXPECT_EQ(MissionManager::GetTriggerKey("主线一", 0), "次数");
  EXPECT_EQ(MissionManager::GetTriggerKey("主线一", 1), "等待时间1");
  EXPECT_EQ(MissionManager::GetTriggerKey("主线一", 2), "");
  EXPECT_EQ(MissionManager::GetTriggerKey("主线一", -1), "");
  // Four calls with two different keys leave two entries, as a repeated key reuses its own.
  EXPECT_EQ(MissionManager::GetAllTriggers("主线一")->size(), 2u);
}

TEST_F(MissionManagerTest, RepeatableIsOfferedAgainOnlyAfterItsRefresh) {
  const Mission& daily = Def("日常一");
  EXPECT_TRUE(MissionManager::IsAvailable(daily));
  MissionManager::AcceptMission("日常一", false);
  EXPECT_FALSE(MissionManager::IsAvailable(daily)) << "while accepted";
  MissionManager::CompleteMission("日常一");
  // Completion starts the refresh wait as a trigger, which passing hours count down.
  EXPECT_EQ(MissionManager::CheckTrigger("日常一", "刷新时间"), 24);
  struct Case {
    int hours;
    bool offered;
  };
  // The hours add up over the rows to 1, 23, 24 and 29, so the mission is offered from exactly 24
  // hours on and stays offered.
  const Case cases[] = {{1, false}, {22, false}, {1, true}, {5, true}};
  for (const Case& c : cases) {
    WorldMgr::AddHour(c.hours, false);
    EXPECT_EQ(MissionManager::IsAvailable(daily), c.offered) << "after " << c.hours;
  }
  MissionManager::AcceptMission("主线一", false);
  MissionManager::CompleteMission("主线一");
  EXPECT_FALSE(MissionManager::IsAvailable(Def("主线一"))) << "a story mission is never again";
}

TEST_F(MissionManagerTest, EachConditionKind) {
  MissionManager::AcceptMission("主线一", false);
  // The cases below rest on this state: mission 1 accepted and at step 1, mission 2 completed,
  // mission 3 never taken.
  Save("主线一")->Step = 1;
  MissionManager::AcceptMission("日常一", false);
  MissionManager::CompleteMission("日常一");
  // Written directly to get a known value for the two time cases: a need of 30 holds and one of 31
  // does not.
  Save("日常一")->CompleteTime = 30;
  struct Case {
    const char* what;
    int level;
    std::vector<std::string> missions;
    std::vector<StringToInt> specials;
    bool holds;
  };
  // The number at the end of a special key is a mission id, and the value is the hours or the step
  // needed. A level of 0 and empty lists demand nothing. A completed mission meets any step, even
  // 9 with only two targets, while one not taken fails even a need of 0.
  const Case cases[] = {
      {"empty", 0, {}, {}, true},
      {"level met", 10, {}, {}, true},
      {"level short", 11, {}, {}, false},
      {"mission completed", 0, {"日常一"}, {}, true},
      {"mission only accepted", 0, {"主线一"}, {}, false},
      {"mission unknown", 0, {"没有的任务"}, {}, false},
      {"completed long enough", 0, {}, {Pair("任务完成时间2", 30)}, true},
      {"completed too recently", 0, {}, {Pair("任务完成时间2", 31)}, false},
      {"completion time of a mission not taken", 0, {}, {Pair("任务完成时间3", 0)}, false},
      {"step reached", 0, {}, {Pair("任务完成阶段1", 1)}, true},
      {"step not reached", 0, {}, {Pair("任务完成阶段1", 2)}, false},
      {"step of a completed mission", 0, {}, {Pair("任务完成阶段2", 9)}, true},
      {"step of a mission not taken", 0, {}, {Pair("任务完成阶段3", 0)}, false},
      {"step key with no number", 0, {}, {Pair("任务完成阶段", 0)}, false},
      {"settings do not count", 0, {}, {Pair("完成时限", 5), Pair("场景操场", 0)}, true},
  };
  for (const Case& c : cases) {
    MissionCondition con;
    con.NeedLevel = c.level;
    con.NeedMissions = c.missions;
    con.NeedSpecials = c.specials;
    con.NeedItems = {Pair("苹果", 99)};  // never judged
    EXPECT_EQ(MissionManager::CheckMissionCondition(&con), c.holds) << c.what;
  }
  // No condition at all counts as met.
  EXPECT_TRUE(MissionManager::CheckMissionCondition(nullptr));
}

TEST_F(MissionManagerTest, EachRewardKindWithItsMessage) {
  CompanionData friendOne;
  friendOne.Npc.Name = "陈秋风";
  // Marks the companion as active, which is what makes him share in the experience. He comes after
  // the player, hence index 1 below.
  friendOne.IsEquiped = true;
  GameMgr::RtData().Companion.push_back(friendOne);
  NpcData neighbour;
  neighbour.Name = "邻居";
  GameMgr::RtData().Npcs.push_back(neighbour);

  MissionReward r;
  r.EXP = 10;
  r.Money = 30;
  r.Fame = 2;
  r.Good = 3;
  r.Items = {Pair("苹果", 2)};
  r.Feelings = {Pair("邻居", 5)};
  const float expBefore = GameMgr::RtData().Companion[1].Npc.Exp;
  EXPECT_TRUE(MissionManager::GetReward(r));
  EXPECT_GT(GameMgr::RtData().Companion[1].Npc.Exp + GameMgr::RtData().Companion[1].Npc.GetLevel(),
            expBefore)
      << "every active companion gains";
  EXPECT_FLOAT_EQ(GameMgr::Player().GetMoney(), 30);
  EXPECT_EQ(GameMgr::Player().Fame, 2);
  EXPECT_EQ(GameMgr::Player().Good, 3);
  EXPECT_EQ(InventoryMgr::GetItemNum("苹果"), 2);
  EXPECT_EQ(GameMgr::RtData().Npcs[0].Feeling, 5);
  // Only the presence of a message is checked, so its wording can change freely.
  EXPECT_FALSE(MessageHelper::PendingInfo().empty());
}

TEST_F(MissionManagerTest, AFailedGrantStopsTheRestQuietly) {
  struct Case {
    const char* what;
    std::vector<StringToInt> items;
    std::vector<StringToInt> equips;
    std::vector<StringToInt> feelings;
    int apples;
  };
  // Rewards are granted in order: items, then equipment, then feelings, and what came before a
  // failure is kept. In the first row the unknown item precedes the apple, so none arrives; in the
  // others the apple is already in when a later list fails.
  const Case cases[] = {
      {"unknown item first", {Pair("不存在", 1), Pair("苹果", 1)}, {}, {}, 0},
      {"unknown piece", {Pair("苹果", 1)}, {Pair("不存在的剑", 0)}, {}, 1},
      {"quality out of range", {Pair("苹果", 1)}, {Pair("木剑", 99)}, {}, 1},
      {"unknown person", {Pair("苹果", 1)}, {}, {Pair("路人甲", 1)}, 1},
  };
  for (const Case& c : cases) {
    // Adding the negative of the current count brings the apples back to none, so each row starts
    // equal.
    InventoryMgr::AddItem("苹果", -InventoryMgr::GetItemNum("苹果"), false);
    MissionReward r;
    r.Money = 1;
    r.Items = c.items;
    r.Equipments = c.equips;
    r.Feelings = c.feelings;
    EXPECT_FALSE(MissionManager::GetReward(r)) << c.what;
    EXPECT_EQ(InventoryMgr::GetItemNum("苹果"), c.apples) << c.what;
  }
  // Each of the four rows paid its 1 before failing, and the money is not reset between rows.
  EXPECT_FLOAT_EQ(GameMgr::Player().GetMoney(), 4) << "money came before the failures";
}

TEST_F(MissionManagerTest, DefinitionLookups) {
  // Definitions can be looked up by id or by name, and both give null when nothing matches.
  EXPECT_EQ(MissionManager::GetOriMission(2)->Name, "日常一");
  EXPECT_EQ(MissionManager::GetOriMission(99), nullptr);
  EXPECT_EQ(MissionManager::GetOriMission("无"), nullptr);
  EXPECT_FALSE(MissionManager::IsCompleted("主线一"));
  MissionManager::FailMission("主线一", true);  // no record: nothing
  EXPECT_TRUE(MessageHelper::PendingInfo().empty());
}

}  // namespace
}  // namespace tolvarin

namespace tolvarin {
namespace {

TEST_F(MissionManagerTest, SceneOffersOfMissionsNeverTaken) {
  Mission anywhere = Make(40, "路遇", MissionType::SIDE, 1);
  // This key matches whatever scene is entered, where 场景 followed by a name matches that scene
  // only.
  anywhere.Conditions.NeedSpecials = {Pair("切换场景", 0)};
  Mission gym = Make(41, "馆中", MissionType::SIDE, 1);
  // The time limit comes first on purpose of the check below: it is a setting, so it has to be
  // passed over to reach the scene key.
  gym.Conditions.NeedSpecials = {Pair("完成时限", 5), Pair("场景武术馆", 0)};
  Mission high = gym;
  high.Name = "高手";
  // Same scene as the mission it is copied from, but the player's level 10 is short of 99, so a
  // matching scene alone gives no offer.
  high.Conditions.NeedLevel = 99;
  Mission bare = Make(42, "无场景", MissionType::SIDE, 1);
  // A scene key without a scene name after it gives no offer.
  bare.Conditions.NeedSpecials = {Pair("场景", 0)};
  struct Case {
    const Mission* mission;
    std::string scene;
    std::string offer;
  };
  // An offer joins the mission's name, a 1 and the key that matched with dashes. These missions
  // are not among the session's definitions, so the answer is worked out from the mission passed
  // in.
  const Case cases[] = {
      {&anywhere, "操场", "路遇-1-切换场景"},
      {&gym, "武术馆", "馆中-1-场景武术馆"},
      {&gym, "操场", ""},
      {&high, "武术馆", ""},
      {&bare, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MissionManager::SceneOffer(*c.mission, c.scene), c.offer)
        << c.mission->Name << " at " << c.scene;
  }
  // Accepting finds the mission by name among the definitions, so it has to be added first. After
  // that the same question that gave an offer above gives none.
  GameMgr::InData().Missions.push_back(gym);
  MissionManager::AcceptMission("馆中", false);
  EXPECT_EQ(MissionManager::SceneOffer(gym, "武术馆"), "") << "taken already";
}

}  // namespace
}  // namespace tolvarin
