/*
 * Checks the mission window over a small set of definitions and saved records: which tab lists
 * what, what the detail text says, how the way to the goal is found, and when the list is rebuilt.
 * The window joins two sources by mission name: the definition gives type, goals and rewards, the
 * record gives state, step and counters. SetUp fills both anew, and the tests then change single
 * records and select or refresh again to see the effect.
 */
#include "game/ui/mission/MissionWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "game/base/EventData.h"
#include "game/base/EventManager.h"
#include "game/session/GameMgr.h"
#include "game/ui/UIMgr.h"
#include "game/world/Mission.h"
#include "game/world/MissionSave.h"
#include "tests/game/ui/main/MainScreenFixture.h"

namespace tolvarin::test {
namespace {

StringToInt Pair(const std::string& key, int value) {
  StringToInt p;
  p.Key = key;
  p.Value = value;
  return p;
}

class MissionWindowTest : public MainScreenFixture {
 protected:
  void SetUp() override {
    MainScreenFixture::SetUp();
    auto& defs = GameMgr::InData().Missions;
    defs.clear();
    // Each Define appends to the list that defs refers to, so defs.back() is the mission just
    // defined. The lines that add to it must stay directly below its Define.
    Define("主线甲", MissionType::MAIN, {"去{周铁山}那里", "进武馆"});
    // The scene named for step 1 is what GoalScene later gives; step 0 has none, so its goal leads
    // nowhere.
    defs.back().Talks.push_back(Talk(1, "场景", "武馆"));
    defs.back().Rewards.Money = 50;
    Define("支线乙", MissionType::SIDE, {"找猫"});
    defs.back().Conditions.NeedSpecials = {Pair("完成时限", 10)};
    Define("日常丙", MissionType::DAILY, {"擦黑板"});
    defs.back().Conditions.NeedSpecials = {Pair("刷新时间", 24)};
    Define("主线丁", MissionType::MAIN, {"一步"});
    defs.back().Description = "丁的结局";
    Define("支线戊", MissionType::SIDE, {"一步"});
    auto& rt = GameMgr::RtData().Missions;
    rt.Clear();
    // The records go in a different order from the definitions, so the tabs show which of the two
    // orders they follow.
    Record("日常丙", MissionState::COMPLETED, 0);
    Record("主线甲", MissionState::ACCEPTED, 0);
    Record("支线乙", MissionState::ACCEPTED, 0);
    // The definition holds the limit of 10 and the record the counter of 7; the detail text shows
    // them as (7/10).
    rt.Find("支线乙")->Triggers = {Pair("完成时限", 7)};
    Record("主线丁", MissionState::COMPLETED, 0);
    Record("没有定义", MissionState::ACCEPTED, 0);
    Record("支线戊", MissionState::FAILD, 0);
    rt.Find("日常丙")->Triggers = {Pair("刷新时间", 20)};
  }

  static MissionTalk Talk(int step, const std::string& name, const std::string& str) {
    MissionTalk t;
    t.Step = step;
    t.Name = name;
    t.Str = str;
    return t;
  }
  static void Define(const std::string& name, MissionType type,
                     const std::vector<std::string>& goals) {
    Mission m;
    m.Id = static_cast<int>(GameMgr::InData().Missions.size()) + 1;
    m.Name = name;
    m.MissionType = type;
    for (const std::string& g : goals) {
      MissionTarget t;
      t.Description = g;
      m.Targets.push_back(t);
    }
    GameMgr::InData().Missions.push_back(m);
  }
  static void Record(const std::string& name, MissionState state, int step) {
    MissionSave s;
    s.Name = name;
    s.MissionState = state;
    s.Step = step;
    // Records are keyed by mission name, which has to match the name of the definition.
    GameMgr::RtData().Missions.Set(name, s);
  }
  MissionWindow& Open() {
    auto* w = dynamic_cast<MissionWindow*>(UIMgr::OpenWnd(MissionWindow::WndName));
    EXPECT_NE(w, nullptr);
    Step(2);
    return *w;
  }
};

TEST_F(MissionWindowTest, TabsListTheRecordsInTheOrderTheyWereTaken) {
  MissionWindow& w = Open();
  struct Case {
    MissionWindow::Tab tab;
    std::vector<std::string> names;
  };
  // State comes before type: the daily mission is completed, so it is listed under Done and the
  // Repeat tab is empty. Failed missions are under Done too.
  const Case cases[] = {
      {MissionWindow::Tab::Main, {"主线甲"}},
      {MissionWindow::Tab::Side, {"支线乙"}},
      {MissionWindow::Tab::Repeat, {}},
      {MissionWindow::Tab::Done, {"日常丙", "主线丁", "支线戊"}},
  };
  for (const Case& c : cases) {
    w.ShowTab(c.tab);
    EXPECT_EQ(w.EntryNames(), c.names) << static_cast<int>(c.tab);
  }
  bool logged = false;
  for (const std::string& line : engine::Log::Recent()) {
    logged = logged || line.find("没有定义") != std::string::npos;
  }
  EXPECT_TRUE(logged) << "the record without definition is logged";
  // Taken again, a repeatable mission goes to the end of the list.
  GameMgr::RtData().Missions.Remove("日常丙");
  Record("日常丙", MissionState::COMPLETED, 0);
  // The window is still on the Done tab, the last one in the table, and rebuilds that list.
  w.UpdateUI();
  EXPECT_EQ(w.EntryNames(), (std::vector<std::string>{"主线丁", "支线戊", "日常丙"}));
}

TEST_F(MissionWindowTest, DetailShowsGoalRewardsCountersAndTheWayToTheGoal) {
  MissionWindow& w = Open();
  w.ShowTab(MissionWindow::Tab::Main);
  w.Select("主线甲");
  EXPECT_NE(w.DetailText().find("当前目标:去"), std::string::npos) << w.DetailText();
  EXPECT_NE(w.DetailText().find("周铁山"), std::string::npos) << "the placeholder is expanded";
  EXPECT_EQ(w.DetailText().find("{周铁山}"), std::string::npos);
  EXPECT_NE(w.DetailText().find("金钱+50"), std::string::npos);
  EXPECT_EQ(w.GoalScene(), "") << "step 0 waits for a person";
  // The step is changed in the record behind the window's back, so the mission is selected again
  // to build the detail anew.
  GameMgr::RtData().Missions.Find("主线甲")->Step = 1;
  w.Select("主线甲");
  EXPECT_EQ(w.GoalScene(), "武馆");
  // The mission has two goals, so step 5 lies past the last one; the goal line stays but ends
  // right after its colon.
  GameMgr::RtData().Missions.Find("主线甲")->Step = 5;
  w.Select("主线甲");
  EXPECT_NE(w.DetailText().find("当前目标:\n"), std::string::npos) << "no target: an empty goal";

  w.ShowTab(MissionWindow::Tab::Side);
  w.Select("支线乙");
  EXPECT_NE(w.DetailText().find("任务完成时限:(7/10)小时"), std::string::npos) << w.DetailText();
  w.ShowTab(MissionWindow::Tab::Done);
  w.Select("日常丙");
  EXPECT_NE(w.DetailText().find("任务刷新时间:(20/24)小时"), std::string::npos) << w.DetailText();
  w.Select("主线丁");
  EXPECT_NE(w.DetailText().find("丁的结局"), std::string::npos);
  // A completed mission shows its closing description in place of a goal.
  EXPECT_EQ(w.DetailText().find("当前目标"), std::string::npos);
  w.Select("支线戊");
  EXPECT_NE(w.DetailText().find("(失败)"), std::string::npos);
}

TEST_F(MissionWindowTest, GoingToTheGoalWalksIntoItsScene) {
  // The goal scene is an entry of the starting scene, so there is a way to walk there.
  UseWorld({Scene("校园", {Entry("武馆")}), Scene("武馆")}, "校园");
  GameMgr::RtData().Missions.Find("主线甲")->Step = 1;
  MissionWindow& w = Open();
  w.ShowTab(MissionWindow::Tab::Main);
  w.Select("主线甲");
  w.GoToGoal();
  Step(2);
  EXPECT_EQ(GameMgr::RtData().SceneName, "武馆");
  EXPECT_FALSE(UIMgr::IsWndOpen(MissionWindow::WndName));
}

TEST_F(MissionWindowTest, RebuildsOnlyOnTheMissionPanelEvent) {
  MissionWindow& w = Open();
  w.ShowTab(MissionWindow::Tab::Side);
  // Both the record and the definition are in place before the first event, so a rebuild at any
  // time would already show two entries.
  Record("支线新", MissionState::ACCEPTED, 0);
  Define("支线新", MissionType::SIDE, {"新"});
  struct Case {
    const char* receiver;
    const char* action;
    std::size_t count;
  };
  // The event that matches comes last, because after a rebuild the count could no longer show that
  // the other two were ignored.
  const Case cases[] = {{"Bag", "All", 1}, {"Mission", "One", 1}, {"Mission", "All", 2}};
  for (const Case& c : cases) {
    EventCommonDto dto;
    dto.Receiver = c.receiver;
    dto.Action = c.action;
    EventManager::DispachEvent(EventCode::EVENT_PANEL, &dto);
    // Read without a step, so the window must handle the event inside the dispatch call.
    EXPECT_EQ(w.EntryNames().size(), c.count) << c.receiver << "/" << c.action;
  }
}

}  // namespace
}  // namespace tolvarin::test
