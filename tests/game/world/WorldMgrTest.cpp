/*
 * Drives the world's clock, scene changes and mission timers through WorldMgr and checks what they
 * leave behind. Tests write scenes, missions and the time straight into the session's runtime
 * data, call AddHour, SwitchScene or BackScene, and then read the same data, the message queues
 * and the recorded conversations. A paid walk also advances the clock, so it can trigger the daily
 * refresh and count mission timers down. SceneTest and MissionClockTest extend the first fixture,
 * which supplies the player, the temporary save folder and the scene event counter.
 */
#include "game/world/SceneObjectData.h"
#include "game/world/WorldMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "game/base/EventManager.h"
#include "game/base/MessageHelper.h"
#include "game/base/TimeData.h"
#include "game/characters/CompanionData.h"
#include "game/characters/NpcData.h"
#include "game/session/GameMgr.h"
#include "game/world/Mission.h"
#include "game/world/MissionSave.h"
#include "game/world/SceneData.h"
#include "tests/support/BareSession.h"
#include "tests/support/RecordedConversations.h"
#include "tests/support/TestSupport.h"

namespace tolvarin {
namespace {

// A game manager that skips loading: it only makes the records reachable.
SceneGridData Entry(const std::string& name, SceneGridType type = SceneGridType::Location) {
  SceneGridData e;
  e.Name = name;
  e.Type = type;
  return e;
}

SceneData Scene(const std::string& name, std::vector<SceneGridData> contents = {}) {
  SceneData s;
  s.Name = name;
  s.Contents = std::move(contents);
  return s;
}

class WorldMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The data folder is a global setting, so it is pointed at the temporary folder before a test
    // can save, and cleared again in TearDown so that it does not name a folder that is gone.
    engine::DataFolder::Set(data.Path());
    MessageHelper::Reset();
    CompanionData player;
    player.Npc.Name = "林青";
    player.Npc.MaxTp = 100;
    player.Npc.SetTp(50);
    GameMgr::RtData().Companion.push_back(player);
    sceneEvents = EventSubscription(
        EventManager::Listener::Make(this, 1, [this](ISFEventData*) { ++sceneCount; }),
        {EventCode::EVENT_SCENE});
  }
  void TearDown() override {
    MessageHelper::Reset();
    engine::DataFolder::Set({});
  }

  static TimeData& Clock() { return WorldMgr::Time(); }
  static float Tp() { return GameMgr::Player().GetTp(); }
  bool AutoSaved() const { return engine::Files::Exists(GameMgr::FullSavePath("自动存档")); }

  test::TempFolder data;
  test::BareSession game;
  int sceneCount = 0;
  // Declared last and therefore destroyed first, while the counter its listener writes to and the
  // session still exist.
  EventSubscription sceneEvents;
};

TEST_F(WorldMgrTest, TimeIsTheRunningClock) {
  GameMgr::RtData().Time.Set(3, 7);
  // Compares addresses, not values: Time() has to hand out the session's own clock, since the
  // tests set the time through either path and expect both to agree.
  EXPECT_EQ(&WorldMgr::Time(), &GameMgr::RtData().Time);
  EXPECT_EQ(WorldMgr::Time().Hour, 7);
}

TEST_F(WorldMgrTest, NewDayRefreshesRumoursEggsAndStamina) {
  GameData& rt = GameMgr::RtData();
  rt.ChuanWenCount = 2;
  rt.EggCount = 0;
  WorldMgr::RefreshOnNewDay(false);
  EXPECT_EQ(rt.ChuanWenCount, 10);
  EXPECT_EQ(rt.EggCount, 1);
  // The player starts at 50, and a new day adds 20. From 95 the same gain would give 115, which is
  // cut to the MaxTp of 100.
  EXPECT_FLOAT_EQ(Tp(), 70);
  GameMgr::Player().SetTp(95);
  WorldMgr::RefreshOnNewDay(false);
  EXPECT_FLOAT_EQ(Tp(), 100) << "capped at the maximum";
  EXPECT_TRUE(MessageHelper::PendingInfo().empty()) << "no stamina message";
}

TEST_F(WorldMgrTest, AutoSaveOnlyWhenAskedAndSwitchedOn) {
  struct Case {
    bool save;
    bool autoSave;
    bool written;
  };
  const Case cases[] = {
      {true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.save << c.autoSave);
    // The file written by the first case would make AutoSaved true for the later ones. Remove has
    // to report success even when there is no file yet, as in the first case.
    ASSERT_TRUE(engine::Files::Remove(GameMgr::FullSavePath("自动存档")));
    MessageHelper::Reset();
    GameMgr::sysData().IsAutoSave = c.autoSave;
    WorldMgr::RefreshOnNewDay(c.save);
    EXPECT_EQ(AutoSaved(), c.written);
    EXPECT_TRUE(MessageHelper::PendingInfo().empty()) << "the confirmation goes to the log";
  }
}

TEST_F(WorldMgrTest, HoursAdvanceTheClockAndRollDaysOver) {
  struct Case {
    int day, hour, add;
    int expectedDay, expectedHour;
    int refreshes;
  };
  // The last column counts midnights passed. From day 1, 23:00, 49 hours make 72 in all, so the
  // clock stops at day 4, 0:00 after three of them. Reaching 0:00 exactly counts as a new day,
  // while zero or negative hours change nothing.
  const Case cases[] = {
      {3, 22, 8, 4, 6, 1},   {0, 18, 1, 0, 19, 0},  {0, 23, 1, 1, 0, 1},
      {2, 0, 23, 2, 23, 0},  {1, 10, 0, 1, 10, 0},  {1, 10, -5, 1, 10, 0},
      {1, 10, 24, 2, 10, 1}, {1, 10, 50, 3, 12, 2}, {1, 23, 49, 4, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.day << "d" << c.hour << "h + " << c.add);
    GameMgr::sysData().IsAutoSave = false;
    // Starting from 0 keeps the sum readable: three refreshes give 60, still below the cap of 100,
    // so no refresh is hidden by it.
    GameMgr::Player().SetTp(0);
    GameMgr::RtData().ChuanWenCount = 0;
    Clock().Set(c.day, c.hour);
    int raised = 0;
    // The handle lives for one iteration, so the listener is gone before the next case and each
    // case counts its own raises.
    auto handle = WorldMgr::OnTimeChanged().Add([&] { ++raised; });
    WorldMgr::AddHour(c.add, true);
    EXPECT_EQ(Clock().Day, c.expectedDay);
    EXPECT_EQ(Clock().Hour, c.expectedHour);
    EXPECT_FLOAT_EQ(Tp(), 20.0f * c.refreshes) << "one refresh per midnight";
    EXPECT_EQ(GameMgr::RtData().ChuanWenCount, c.refreshes > 0 ? 10 : 0);
    // Listeners hear once per call, not once per hour or day: 50 hours over two midnights still
    // raise a single notification.
    EXPECT_EQ(raised, c.add > 0 ? 1 : 0);
  }
}

TEST_F(WorldMgrTest, SleepingOverMidnightAutoSaves) {
  GameMgr::sysData().IsAutoSave = true;
  Clock().Set(3, 22);
  // 22 + 8 passes midnight once and ends at 6:00 on day 4. The true passed here allows mission
  // conversations, which the mission tests below switch off; saving depends on IsAutoSave.
  WorldMgr::AddHour(8, true);
  EXPECT_TRUE(AutoSaved());
  ASSERT_FALSE(MessageHelper::LogLines().empty());
  EXPECT_EQ(MessageHelper::LogLines().back(), "存档[自动存档]已保存。");
}

// However many midnights one call passes, each gets its refresh but only the last one saves,
// and an absurd number of hours ends at once on a valid clock.
TEST_F(WorldMgrTest, OneAutoSavePerAdvanceAndAbsurdHoursAreCut) {
  struct Case {
    int day, hour, add;
    int expectedDay, expectedHour;
    bool cut;
  };
  constexpr int kTenYears = 10 * 365 * 24;
  // The limit for one call is 87600 hours, or 3650 days. One hour more still ends at day 3650,
  // 0:00, and INT_MAX from day 5, 7:00 ends at day 3655, 7:00. The clock also stops at 23:00 on
  // MaxDay: from there even one hour moves nothing and is logged as cut.
  const Case cases[] = {
      {0, 22, 2, 1, 0, false},
      {3, 22, 72, 6, 22, false},
      {0, 0, kTenYears, 3650, 0, false},
      {0, 0, kTenYears + 1, 3650, 0, true},
      {5, 7, INT_MAX, 3655, 7, true},
      {TimeData::MaxDay - 1, 23, 100, TimeData::MaxDay, 23, true},
      {TimeData::MaxDay, 23, 1, TimeData::MaxDay, 23, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.day << "d" << c.hour << "h + " << c.add);
    GameMgr::sysData().IsAutoSave = true;
    // Both logs accumulate, so they are emptied for each case; otherwise the save count and the
    // search for AddHour would pick up lines of earlier cases.
    MessageHelper::Reset();
    engine::Log::ClearRecent();
    Clock().Set(c.day, c.hour);
    WorldMgr::AddHour(c.add, true);
    EXPECT_EQ(Clock().Day, c.expectedDay);
    EXPECT_EQ(Clock().Hour, c.expectedHour);
    const auto& lines = MessageHelper::LogLines();
    const auto saves =
        std::count(lines.begin(), lines.end(), std::string("存档[自动存档]已保存。"));
    // 72 hours pass three midnights but leave one save line. When the clock is already at its end
    // no day begins, so nothing is saved.
    EXPECT_EQ(saves, c.expectedDay > c.day ? 1 : 0);
    bool logged = false;
    for (const std::string& line : engine::Log::Recent())
      logged = logged || line.find("AddHour") != std::string::npos;
    EXPECT_EQ(logged, c.cut);
  }
}

TEST_F(WorldMgrTest, TimeChangedHandlesRemoveThemselves) {
  int a = 0, b = 0;
  {
    auto ha = WorldMgr::OnTimeChanged().Add([&] { ++a; });
    auto hb = WorldMgr::OnTimeChanged().Add([&] { ++b; });
    WorldMgr::OnTimeChanged().Raise();
    hb.Reset();
    EXPECT_FALSE(hb.Active());
    WorldMgr::OnTimeChanged().Raise();
    EXPECT_TRUE(ha.Active());
  }
  // hb was reset by hand and ha went with its scope, so this raise reaches nobody: a stays at the
  // 2 raises it heard, b at 1.
  WorldMgr::OnTimeChanged().Raise();
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(WorldMgr::OnTimeChanged().Count(), 0);
}

TEST_F(WorldMgrTest, AListenerRemovedDuringARaiseIsNotCalled) {
  Notification n;
  Notification::Handle second;
  int calls = 0;
  // Listeners run in the order they were added. The first one resets the second's handle while the
  // raise is under way, so the raise has to notice the removal before it gets there. The handle is
  // declared earlier so that the lambda can capture it by reference.
  auto first = n.Add([&] { second.Reset(); });
  second = n.Add([&] { ++calls; });
  n.Raise();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(n.Count(), 1);
}

TEST_F(WorldMgrTest, AHandleMayOutliveItsNotification) {
  Notification::Handle handle;
  {
    Notification n;
    handle = n.Add([] {});
  }
  // The notification died with the inner scope. The handle has to know this, report itself
  // inactive and leave the destroyed object alone when it is reset.
  EXPECT_FALSE(handle.Active());
  handle.Reset();
}

class SceneTest : public WorldMgrTest {
 protected:
  void SetUp() override {
    // GoogleTest calls just the most derived SetUp, so the base one is called by hand. It comes
    // first because it creates the player and the scene event subscription.
    WorldMgrTest::SetUp();
    GameMgr::sysData().IsAutoSave = false;
    Clock().Set(0, 10);
  }
  static void Scenes(std::vector<SceneData> scenes) {
    GameMgr::RtData().Scenes = std::move(scenes);
  }
  // No current scene is reported as an empty name, so that tests can compare it like any other;
  // Parent does the same.
  static std::string Current() {
    const SceneData* s = WorldMgr::CurrentScene();
    return s == nullptr ? "" : s->Name;
  }
  static std::string Parent() {
    const SceneData* s = WorldMgr::CurrentSceneParent();
    return s == nullptr ? "" : s->Name;
  }
};

TEST_F(SceneTest, WalkingIntoASceneSpendsAnHourAndAStaminaPoint) {
  SceneData room = Scene("宿舍");
  room.Description = "一间小屋";
  Scenes({Scene("校园", {Entry("宿舍")}), room});
  // 校园 becomes the parent because its contents list an entry with the name of the entered scene;
  // scenes hold no link to each other. With both flags true the walk costs an hour, 10 to 11, and
  // a point, 50 to 49.
  WorldMgr::SwitchScene("宿舍", true, true);
  EXPECT_EQ(GameMgr::RtData().SceneName, "宿舍");
  EXPECT_EQ(Current(), "宿舍");
  EXPECT_EQ(Parent(), "校园");
  EXPECT_EQ(sceneCount, 1);
  EXPECT_EQ(Clock().Hour, 11);
  EXPECT_FLOAT_EQ(Tp(), 49);
  ASSERT_FALSE(MessageHelper::LogLines().empty());
  EXPECT_EQ(MessageHelper::LogLines().back(), "宿舍:一间小屋");
}

TEST_F(SceneTest, ALoadedGameEntersItsSceneForFree) {
  Scenes({Scene("校园")});
  // With both flags false, neither time nor stamina is spent, but the scene event is still raised.
  WorldMgr::SwitchScene("校园", false, false);
  EXPECT_EQ(Current(), "校园");
  EXPECT_EQ(Parent(), "");
  EXPECT_EQ(Clock().Hour, 10);
  EXPECT_FLOAT_EQ(Tp(), 50);
  EXPECT_EQ(sceneCount, 1);
  EXPECT_TRUE(MessageHelper::LogLines().empty()) << "no description, no log line";
}

TEST_F(SceneTest, SceneObjectsAreFoundByTheirFirstName) {
  auto& objects = GameMgr::InData().SceneGrids;
  objects.clear();
  objects.resize(3);
  objects[0].Name = "床";
  objects[0].Id = 1;
  objects[1].Name = "书架";
  objects[2].Name = "床";
  objects[2].Id = 2;
  ASSERT_NE(WorldMgr::GetInSceneObject("床"), nullptr);
  // Two objects share the name 床; the one with Id 1 stands earlier in the list and wins.
  EXPECT_EQ(WorldMgr::GetInSceneObject("床")->Id, 1);
  EXPECT_EQ(WorldMgr::GetInSceneObject("衣柜"), nullptr);
}

TEST_F(SceneTest, WalkingWithoutStaminaIsFree) {
  Scenes({Scene("校园")});
  // An empty stamina bar does not bar the way: the scene is entered, and the cost stops at 0
  // instead of going negative.
  GameMgr::Player().SetTp(0);
  WorldMgr::SwitchScene("校园", true, true);
  EXPECT_EQ(Current(), "校园");
  EXPECT_FLOAT_EQ(Tp(), 0);
}

TEST_F(SceneTest, WalkingAtElevenAtNightStartsANewDay) {
  Scenes({Scene("走廊")});
  Clock().Set(5, 23);
  // The hour of the walk runs through the same day change as AddHour, so entering a scene at 23:00
  // brings the daily refresh with it.
  WorldMgr::SwitchScene("走廊", true, true);
  EXPECT_EQ(Clock().Day, 6);
  EXPECT_EQ(Clock().Hour, 0);
  EXPECT_FLOAT_EQ(Tp(), 69) << "+20 for the new day, -1 for the walk";
}

TEST_F(SceneTest, LockedAndUnknownScenesAreRefused) {
  SceneData locked = Scene("禁地");
  locked.Unlocked = false;
  Scenes({Scene("校园"), locked});
  WorldMgr::SwitchScene("校园", false, false);
  // Entering 校园 has raised one scene event already; the count restarts so that the refusals alone
  // are measured.
  sceneCount = 0;
  WorldMgr::SwitchScene("禁地", true, true);
  WorldMgr::SwitchScene("不存在", true, true);
  // The cast selects the overload that takes a scene pointer; a bare nullptr could also convert to
  // a name.
  WorldMgr::SwitchScene(static_cast<SceneData*>(nullptr), true, true);
  EXPECT_EQ(Current(), "校园");
  EXPECT_EQ(sceneCount, 0);
  EXPECT_EQ(Clock().Hour, 10);
  EXPECT_FLOAT_EQ(Tp(), 50);
  // Three refusals, one message: the locked scene tells the player, while the unknown name and the
  // null pointer are dropped silently.
  ASSERT_EQ(MessageHelper::PendingInfo().size(), 1u);
  EXPECT_EQ(MessageHelper::PendingInfo()[0].Text, "该场景还未解锁！");
}

TEST_F(SceneTest, TheLastSceneListingTheCurrentOneIsItsParent) {
  Scenes({Scene("甲", {Entry("屋")}), Scene("乙", {Entry("屋")}), Scene("屋")});
  WorldMgr::SwitchScene("屋", false, false);
  // Both 甲 and 乙 list 屋. The later one wins here, unlike GetInSceneObject, which settles
  // duplicates by the first.
  EXPECT_EQ(Parent(), "乙");
}

TEST_F(SceneTest, BackSceneClimbsOncePerParentListedAfterItsChild) {
  struct Case {
    std::vector<std::string> order;
    std::string end;
    int hours;
  };
  // The results match one forward pass over the scene list that moves up whenever a scene lists
  // the current one. In the second order 教学楼 is met first and becomes current, then 校园 lists it,
  // giving two climbs. In the first order 校园 is already behind when 教学楼 becomes current, so the
  // pass ends after one.
  const Case cases[] = {
      {{"校园", "教学楼", "教室"}, "教学楼", 1},
      {{"教学楼", "校园", "教室"}, "校园", 2},
      {{"教室", "教学楼", "校园"}, "校园", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order[0] + c.order[1] + c.order[2]);
    std::vector<SceneData> scenes;
    for (const std::string& name : c.order) {
      // The nesting stays the same in each case, 校园 over 教学楼 over 教室; just the position in the
      // list changes.
      if (name == "校园") scenes.push_back(Scene("校园", {Entry("教学楼")}));
      if (name == "教学楼") scenes.push_back(Scene("教学楼", {Entry("教室")}));
      if (name == "教室") scenes.push_back(Scene("教室"));
    }
    Scenes(scenes);
    Clock().Set(0, 10);
    GameMgr::Player().SetTp(50);
    WorldMgr::SwitchScene("教室", false, false);
    WorldMgr::BackScene();
    EXPECT_EQ(Current(), c.end);
    EXPECT_EQ(Clock().Hour, 10 + c.hours);
    // Each climb is a full walk and costs one hour and one point, so the list order decides the
    // price as well.
    EXPECT_FLOAT_EQ(Tp(), 50.0f - c.hours);
  }
}

TEST_F(SceneTest, BackSceneBeforeAnySceneDoesNothing) {
  Scenes({Scene("校园", {Entry("教室")}), Scene("教室")});
  WorldMgr::BackScene();
  EXPECT_EQ(Current(), "");
  EXPECT_EQ(Clock().Hour, 10);
}

TEST_F(SceneTest, ContentsAreShownAndHiddenInTheFirstSceneThatHasThem) {
  Scenes({Scene("校园", {Entry("花园"), Entry("崔雪儿", SceneGridType::Npc)}),
          Scene("校园", {Entry("崔雪儿", SceneGridType::Npc)}), Scene("后山", {Entry("崔雪儿")})});
  // Two scenes carry the name 校园 and both list the NPC, while 后山 has an entry of the same name
  // too. Just the entry in the first 校园 may change.
  WorldMgr::SetSceneContent("校园", "崔雪儿", false);
  auto& scenes = GameMgr::RtData().Scenes;
  EXPECT_FALSE(scenes[0].Contents[1].Show);
  EXPECT_TRUE(scenes[1].Contents[0].Show) << "only the first match changes";
  EXPECT_TRUE(scenes[2].Contents[0].Show);
  WorldMgr::SetSceneContent("后山", "花园", false);  // no such entry
  // 花园 does exist in 校园, so this would fail if the search went on past the scene that was named.
  EXPECT_TRUE(scenes[0].Contents[0].Show);
}

TEST_F(SceneTest, ASceneParentEntryStandsForTheGridsOwnScene) {
  Scenes(
      {Scene("校园", {Entry("宿舍楼")}), Scene("宿舍楼", {Entry("崔雪儿", SceneGridType::Npc)})});
  // Takes two lookups: the NPC is listed in the scene 宿舍楼, and that scene is itself listed as an
  // entry in 校园, which is what comes back. The argument is a fresh object, so it is matched by
  // content and not by address.
  SceneGridData* parent = WorldMgr::GetRtSceneParent(Entry("崔雪儿", SceneGridType::Npc));
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->Name, "宿舍楼");
  // The result points into the live records, so a change made through it would show in the world.
  EXPECT_EQ(parent, &GameMgr::RtData().Scenes[0].Contents[0]);
  // 宿舍楼 is found in 校园, but no scene lists 校园, so the second lookup comes up empty.
  EXPECT_EQ(WorldMgr::GetRtSceneParent(Entry("宿舍楼")), nullptr) << "the root has no parent";
  EXPECT_EQ(WorldMgr::GetRtScene("宿舍楼"), &GameMgr::RtData().Scenes[1]);
  EXPECT_EQ(WorldMgr::GetRtScene("无"), nullptr);
}

class MissionClockTest : public WorldMgrTest {
 protected:
  void SetUp() override {
    WorldMgrTest::SetUp();
    GameMgr::sysData().IsAutoSave = false;
    Clock().Set(0, 10);
    recorded = std::make_unique<test::RecordedConversations>();
  }
  void TearDown() override {
    // The recorder goes before the base fixture is torn down, the reverse of the order in SetUp.
    recorded.reset();
    WorldMgrTest::TearDown();
  }
  static MissionSave& Save(const std::string& name, MissionState state, int step,
                           std::vector<StringToInt> triggers) {
    MissionSave save;
    save.Name = name;
    save.MissionState = state;
    save.Step = step;
    save.Triggers = std::move(triggers);
    GameMgr::RtData().Missions.Set(name, save);
    // Returns the stored record, not the local copy, so tests can go on to set fields such as
    // CompleteTime or Id through the reference.
    return *GameMgr::RtData().Missions.Find(name);
  }
  static int Trigger(const std::string& mission, const std::string& key) {
    for (const StringToInt& t : GameMgr::RtData().Missions.Find(mission)->Triggers) {
      if (t.Key == key) return t.Value;
    }
    // Marks a missing trigger with a value no test counts to. The mission itself has to have a
    // record still, because the result of Find is used unchecked.
    return -999;
  }
  std::unique_ptr<test::RecordedConversations> recorded;
};

TEST_F(MissionClockTest, ATimeLimitRunningOutFailsTheMissionBeforeTheClockMoves) {
  Save("送信", MissionState::ACCEPTED, 0, {{"完成时限", 1}});
  Save("无限期", MissionState::ACCEPTED, 0, {{"完成时限", 0}});
  Save("长期", MissionState::ACCEPTED, 0, {{"完成时限", 5}});
  std::vector<std::string> seenMissions;
  // Notes which missions exist at the moment listeners hear of the new time. 送信 runs from 1 to 0
  // and is already missing from that list, so failures are settled before the notification goes
  // out.
  auto handle = WorldMgr::OnTimeChanged().Add([&] {
    for (const auto& [name, save] : GameMgr::RtData().Missions)
      seenMissions.push_back(name);
  });
  WorldMgr::AddHour(1, true);
  EXPECT_EQ(GameMgr::RtData().Missions.Find("送信"), nullptr);
  EXPECT_EQ(Trigger("无限期", "完成时限"), 0) << "0 means no limit";
  EXPECT_EQ(Trigger("长期", "完成时限"), 4);
  EXPECT_EQ(seenMissions, (std::vector<std::string>{"无限期", "长期"}));
  ASSERT_EQ(MessageHelper::PendingInfo().size(), 1u);
  EXPECT_EQ(MessageHelper::PendingInfo()[0].Text, "任务:送信已失败！");
}

TEST_F(MissionClockTest, CompletedMissionsCountTheirRefreshDown) {
  MissionSave& done = Save("日常", MissionState::COMPLETED, 3, {{"刷新时间", 5}});
  done.CompleteTime = 98999;
  WorldMgr::AddHour(8, true);
  const MissionSave& after = *GameMgr::RtData().Missions.Find("日常");
  // 98999 itself still counts, giving 98999 + 8 = 99007. The bound is checked before adding and is
  // not a cap, so the next advance leaves 99007 as it is. The refresh timer has 5 left, less than
  // the 8 hours, and stops at 0.
  EXPECT_EQ(after.CompleteTime, 99007);
  EXPECT_EQ(Trigger("日常", "刷新时间"), 0) << "not below 0";
  WorldMgr::AddHour(8, true);
  EXPECT_EQ(GameMgr::RtData().Missions.Find("日常")->CompleteTime, 99007) << "stops past 98999";
}

TEST_F(MissionClockTest, OneWaitTimerConversationPerAdvance) {
  // The number at the end of a wait key is the step it belongs to, so at step 2 等待时间2 counts and
  // 等待时间1 rests. The conversation's name is built from the mission, the step and the bare key.
  Save("甲任务", MissionState::ACCEPTED, 2, {{"等待时间2", 1}, {"等待时间1", 1}});
  Save("乙任务", MissionState::ACCEPTED, 0, {{"等待时间0", 1}});
  WorldMgr::AddHour(1, true);
  EXPECT_EQ(recorded->Started, std::vector<std::string>{"甲任务2-等待时间"});
  EXPECT_EQ(Trigger("甲任务", "等待时间2"), 0);
  EXPECT_EQ(Trigger("甲任务", "等待时间1"), 1) << "only the current step's timer counts";
  EXPECT_EQ(Trigger("乙任务", "等待时间0"), 1) << "not counted in this advance";
  WorldMgr::AddHour(1, true);
  // The spent timer of 甲任务 stands at 0 and does not fire again, which leaves this advance's
  // conversation to 乙任务.
  EXPECT_EQ(recorded->Started, (std::vector<std::string>{"甲任务2-等待时间", "乙任务0-等待时间"}));
}

TEST_F(MissionClockTest, ATimerDueWhileConversationsAreBarredIsHeldAtOne) {
  Save("甲任务", MissionState::ACCEPTED, 1, {{"等待时间1", 2}});
  // Three hours against a timer of 2 would end it, but the false bars conversations. It is held at
  // 1, so the next hour that allows them starts the talk and it is not lost.
  WorldMgr::AddHour(3, false);
  EXPECT_TRUE(recorded->Started.empty());
  EXPECT_EQ(Trigger("甲任务", "等待时间1"), 1);
  WorldMgr::AddHour(1, true);
  EXPECT_EQ(recorded->Started, std::vector<std::string>{"甲任务1-等待时间"});
}

TEST_F(MissionClockTest, ASceneConversationHoldsTheWaitTimerOfTheWalk) {
  Mission mission;
  mission.Name = "甲任务";
  MissionTalk talk;
  talk.Step = 1;
  talk.Name = "场景";
  talk.Str = "图书馆";
  mission.Talks = {talk};
  GameMgr::InData().Missions = {mission};
  Save("甲任务", MissionState::ACCEPTED, 1, {{"等待时间1", 1}});
  SceneData library;
  library.Name = "图书馆";
  SceneData hall;
  hall.Name = "大厅";
  GameMgr::RtData().Scenes = {hall, library};
  // 大厅 has no scene talk, so the hour of the walk takes the timer from 1 to 0 and its conversation
  // starts.
  WorldMgr::SwitchScene("大厅", true, true);
  EXPECT_EQ(recorded->Started, std::vector<std::string>{"甲任务1-等待时间"})
      << "another scene: no talk";
  recorded->Started.clear();
  // Winds the spent timer back to 1, so that the second walk starts from the same state and
  // differs in the scene alone.
  GameMgr::RtData().Missions.Find("甲任务")->Triggers[0].Value = 1;
  WorldMgr::SwitchScene("图书馆", true, true);
  // A talk named 场景 has its scene appended to the conversation's name. It takes precedence over
  // the wait timer, which stays at 1 instead of running out unheard.
  EXPECT_EQ(recorded->Started, std::vector<std::string>{"甲任务1-场景图书馆"});
  EXPECT_EQ(Trigger("甲任务", "等待时间1"), 1) << "held for the next hour";
}

TEST_F(MissionClockTest, EnteringASceneStartsTheFirstMatchingStepTalk) {
  // 甲任务 is judged first; 乙任务 always has a scene talk, so it starts whenever 甲 does not.
  struct Case {
    const char* what;
    bool accepted;  // false: no progress record
    MissionState state;
    std::vector<MissionTalk> talks;
    const char* expected;
  };
  // 甲任务 is saved at step 2, so talks whose first value is 2 apply. The first of them settles the
  // matter: if it names another scene or a person, a later talk that would match is not tried and
  // 乙任务 gets its turn.
  const Case cases[] = {
      {"any-scene talk of the step",
       true,
       MissionState::ACCEPTED,
       {{2, "切换场景", ""}},
       "甲任务2-切换场景"},
      {"talks of other steps are skipped",
       true,
       MissionState::ACCEPTED,
       {{0, "切换场景", ""}, {-1, "切换场景", ""}, {2, "场景", "图书馆"}},
       "甲任务2-场景图书馆"},
      {"a talk for another scene leaves the mission",
       true,
       MissionState::ACCEPTED,
       {{2, "场景", "食堂"}, {2, "切换场景", ""}},
       "乙任务0-切换场景"},
      {"only the first talk of the step decides",
       true,
       MissionState::ACCEPTED,
       {{2, "林青", "聊聊"}, {2, "切换场景", ""}},
       "乙任务0-切换场景"},
      {"a completed mission is skipped",
       true,
       MissionState::COMPLETED,
       {{2, "切换场景", ""}},
       "乙任务0-切换场景"},
      {"a mission never taken has no step talks",
       false,
       MissionState::ACCEPTED,
       {{2, "切换场景", ""}},
       "乙任务0-切换场景"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    recorded->Started.clear();
    // Progress records outlive an iteration, so they are cleared; the last case depends on 甲任务
    // having none.
    GameMgr::RtData().Missions.Clear();
    Mission first;
    first.Name = "甲任务";
    first.Talks = c.talks;
    Mission second;
    second.Name = "乙任务";
    second.Talks = {{0, "切换场景", ""}};
    GameMgr::InData().Missions = {first, second};
    if (c.accepted) Save("甲任务", c.state, 2, {});
    Save("乙任务", MissionState::ACCEPTED, 0, {});
    GameMgr::RtData().Scenes = {Scene("图书馆")};
    WorldMgr::SwitchScene("图书馆", false, false);
    EXPECT_EQ(recorded->Started, std::vector<std::string>{c.expected});
  }
}

TEST_F(MissionClockTest, ATimerWhoseConversationCannotStartIsHeld) {
  Save("甲任务", MissionState::ACCEPTED, 1, {{"等待时间1", 1}});
  Save("乙任务", MissionState::ACCEPTED, 0, {{"等待时间0", 1}});
  // The recorder turns this conversation down. The timer of 甲任务 therefore stays at 1, and 乙任务 may
  // start in the same advance. Once the refusal is lifted, the next hour takes 甲任务 from 1 to 0 and
  // starts it.
  recorded->Refused = {"甲任务1-等待时间"};
  WorldMgr::AddHour(1, true);
  EXPECT_EQ(Trigger("甲任务", "等待时间1"), 1) << "held for the next hour";
  EXPECT_EQ(recorded->Started, std::vector<std::string>{"乙任务0-等待时间"})
      << "the refused one does not take the advance's conversation";
  recorded->Refused.clear();
  WorldMgr::AddHour(1, true);
  EXPECT_EQ(recorded->Started, (std::vector<std::string>{"乙任务0-等待时间", "甲任务1-等待时间"}));
  EXPECT_EQ(Trigger("甲任务", "等待时间1"), 0);
}

TEST_F(MissionClockTest, ASceneTalkThatCannotStartPassesToTheNextMission) {
  Mission first;
  first.Name = "甲任务";
  first.Talks = {{0, "切换场景", ""}};
  Mission second;
  second.Name = "乙任务";
  second.Talks = {{0, "切换场景", ""}};
  GameMgr::InData().Missions = {first, second};
  Save("甲任务", MissionState::ACCEPTED, 0, {});
  Save("乙任务", MissionState::ACCEPTED, 0, {});
  GameMgr::RtData().Scenes = {Scene("图书馆")};
  // A refused start counts as no start, so the search moves on to 乙任务 and the scene entry is not
  // used up.
  recorded->Refused = {"甲任务0-切换场景"};
  WorldMgr::SwitchScene("图书馆", false, false);
  EXPECT_EQ(recorded->Started, std::vector<std::string>{"乙任务0-切换场景"});
}

// Offers of missions never taken: conditions with special keys, judged on entering a scene.
TEST_F(MissionClockTest, AMissionNeverTakenStartsOnSceneEntryWhenItsConditionsHold) {
  struct Case {
    const char* what;
    std::vector<StringToInt> specials;
    int needLevel;
    std::vector<std::string> needMissions;
    bool otherDone;
    const char* scene;
    std::vector<std::string> expected;
  };
  // The expected names join the mission, the step -1 of a mission not yet taken, and the key that
  // matched. The number at the end of 任务完成阶段7 is a mission id and its value the step to reach: 旧任务
  // at step 0 falls short of 2, but once completed it passes even a demand for 9. That key can
  // block an offer; a scene key is what starts it.
  const std::vector<Case> cases = {
      {"any scene", {{"切换场景", 0}}, 0, {}, false, "图书馆", {"新任务-1-切换场景"}},
      {"its scene", {{"场景图书馆", 0}}, 0, {}, false, "图书馆", {"新任务-1-场景图书馆"}},
      {"another scene", {{"场景食堂", 0}}, 0, {}, false, "图书馆", {}},
      {"the bare key 场景 is no scene", {{"场景", 0}}, 0, {}, false, "图书馆", {}},
      {"no special conditions: never by scene", {}, 0, {}, false, "图书馆", {}},
      {"level too low", {{"切换场景", 0}}, 5, {}, false, "图书馆", {}},
      {"a needed mission not done", {{"切换场景", 0}}, 0, {"旧任务"}, false, "图书馆", {}},
      {"a needed mission done",
       {{"切换场景", 0}},
       0,
       {"旧任务"},
       true,
       "图书馆",
       {"新任务-1-切换场景"}},
      {"a step condition on mission 7 not reached",
       {{"任务完成阶段7", 2}, {"切换场景", 0}},
       0,
       {},
       false,
       "图书馆",
       {}},
      {"a step condition on a completed mission 7",
       {{"任务完成阶段7", 9}, {"切换场景", 0}},
       0,
       {},
       true,
       "图书馆",
       {"新任务-1-切换场景"}},
      {"unknown keys are skipped",
       {{"完成时限", 24}, {"场景图书馆", 0}},
       0,
       {},
       false,
       "图书馆",
       {"新任务-1-场景图书馆"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    recorded->Started.clear();
    GameMgr::RtData().Missions.Clear();
    Mission old;
    old.Id = 7;
    old.Name = "旧任务";
    Mission fresh;
    fresh.Id = 8;
    fresh.Name = "新任务";
    fresh.Conditions.NeedSpecials = c.specials;
    fresh.Conditions.NeedLevel = c.needLevel;
    fresh.Conditions.NeedMissions = c.needMissions;
    GameMgr::InData().Missions = {old, fresh};
    MissionSave& saved =
        Save("旧任务", c.otherDone ? MissionState::COMPLETED : MissionState::ACCEPTED, 0, {});
    // Save leaves Id alone, and the step condition refers to the mission by number, so the record
    // needs its 7.
    saved.Id = 7;
    GameMgr::RtData().Scenes = {Scene("图书馆"), Scene("食堂")};
    WorldMgr::SwitchScene(c.scene, false, false);
    EXPECT_EQ(recorded->Started, c.expected);
  }
}

TEST_F(MissionClockTest, AnOfferAlreadyTakenIsNotStartedAgain) {
  Mission fresh;
  fresh.Name = "新任务";
  fresh.Conditions.NeedSpecials = {{"切换场景", 0}};
  GameMgr::InData().Missions = {fresh};
  GameMgr::RtData().Scenes = {Scene("图书馆")};
  WorldMgr::SwitchScene("图书馆", false, false);
  // The recorder just notes the conversation, so the test itself adds the progress record that
  // marks the offer as taken.
  Save("新任务", MissionState::ACCEPTED, 0, {});
  WorldMgr::SwitchScene("图书馆", false, false);
  EXPECT_EQ(recorded->Started, std::vector<std::string>{"新任务-1-切换场景"});
}

TEST_F(MissionClockTest, WithoutADialogueManagerNothingStarts) {
  recorded.reset();
  Save("甲任务", MissionState::ACCEPTED, 0, {{"等待时间0", 1}});
  WorldMgr::AddHour(1, true);
  // With no dialogue manager the timer still runs out, from 1 to 0. This differs from a refused
  // conversation, which holds it at 1.
  EXPECT_EQ(Trigger("甲任务", "等待时间0"), 0);
}

}  // namespace
}  // namespace tolvarin
