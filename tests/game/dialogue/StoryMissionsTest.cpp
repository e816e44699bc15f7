/*
 * Covers story missions, scripts run by title, the item picker and a full run of the shipped
 * scripts. The mission tests work on session data alone: a mission is defined, accepted into a
 * saved record, advanced and completed, and the record is read back. The other tests use the
 * dialogue fixture and drive a live manager through the recording display. The final one sends
 * every shipped script through the manager and searches the log after each.
 */
#include "game/dialogue/StoryMissions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "game/base/MessageHelper.h"
#include "game/characters/CompanionData.h"
#include "game/session/GameMgr.h"
#include "game/world/Mission.h"
#include "game/world/MissionSave.h"
#include "tests/game/dialogue/DialogueTestSupport.h"

namespace tolvarin::test {
namespace {

class StoryMissionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset before and after each test, so that message state does not carry over from one to the
    // next.
    MessageHelper::Reset();
    CompanionData player;
    player.Npc.Name = "林秋";
    GameMgr::RtData().Companion.push_back(player);
    Mission once;
    once.Id = 1;
    once.Name = "一次";
    // Three targets mean that steps 0, 1 and 2 are valid and 2 is the last.
    once.Targets = {{"甲", ""}, {"乙", ""}, {"丙", ""}};
    once.Rewards.Money = 200;
    once.Conditions.NeedSpecials = {{"完成时限", 24}};
    Mission again = once;
    again.Id = 2;
    again.Name = "日常";
    again.MissionType = MissionType::DAILY;
    // The copy keeps the targets and the reward, but its conditions are replaced, so the daily
    // mission has a refresh time and no time limit.
    again.Conditions.NeedSpecials = {{"刷新时间", 12}};
    GameMgr::InData().Missions = {once, again};
  }
  void TearDown() override { MessageHelper::Reset(); }
  static const MissionSave* Save(const std::string& name) {
    // Null means that no record exists, which the tests use to tell "never accepted" from any
    // state.
    return GameMgr::RtData().Missions.Find(name);
  }
  BareSession game;
};

TEST_F(StoryMissionsTest, AcceptAdvanceAndComplete) {
  StoryMissions::AcceptMission("一次", true);
  ASSERT_NE(Save("一次"), nullptr);
  EXPECT_EQ(Save("一次")->MissionState, MissionState::ACCEPTED);
  EXPECT_EQ(StoryMissions::CheckTrigger("一次", "完成时限"), 24) << "the time limit is a trigger";
  // -1 means one step on, here from 0 to 1. The call with 2 below names the step itself.
  StoryMissions::UpdateMission("一次", -1);
  EXPECT_EQ(Save("一次")->Step, 1);
  StoryMissions::UpdateMission("一次", 2);
  EXPECT_EQ(Save("一次")->Step, 2);
  EXPECT_EQ(Save("一次")->MissionState, MissionState::ACCEPTED) << "the last target still open";
  // One step on from 2 would be 3, past the three targets, so the step stays at 2 and the mission
  // completes.
  StoryMissions::UpdateMission("一次", -1);
  EXPECT_EQ(Save("一次")->Step, 2) << "past the last target: the last, and completed";
  EXPECT_EQ(Save("一次")->MissionState, MissionState::COMPLETED);
  EXPECT_FLOAT_EQ(GameMgr::Player().GetMoney(), 200.0f) << "the reward once";
  StoryMissions::AcceptMission("一次", true);
  EXPECT_EQ(Save("一次")->MissionState, MissionState::COMPLETED) << "not taken twice";
  EXPECT_TRUE(StoryMissions::IsCompleted("一次"));
}

TEST_F(StoryMissionsTest, ARepeatableMissionStartsAfreshWithItsRefresh) {
  StoryMissions::AcceptMission("日常", false);
  StoryMissions::SetTrigger("日常", "次数", 2);
  StoryMissions::SetTrigger("日常", "次数", 3);
  // The first call starts the trigger at 2 and the second adds 3, giving 5.
  EXPECT_EQ(StoryMissions::CheckTrigger("日常", "次数"), 5) << "SetTrigger adds";
  StoryMissions::CompleteMission("日常");
  // Completing a daily mission puts its refresh time into the record as a trigger, 12 here.
  EXPECT_EQ(StoryMissions::CheckTrigger("日常", "刷新时间"), 12);
  StoryMissions::AcceptMission("日常", false);
  EXPECT_EQ(Save("日常")->MissionState, MissionState::ACCEPTED);
  // A record without the trigger answers 0. Without any record the answer is -1, as the next test
  // shows.
  EXPECT_EQ(StoryMissions::CheckTrigger("日常", "次数"), 0) << "a new record";
}

TEST_F(StoryMissionsTest, WithoutARecordNothingHappens) {
  // None of the three calls may create a record as a side effect; only accepting a defined mission
  // does.
  StoryMissions::UpdateMission("一次", -1);
  StoryMissions::CompleteMission("一次");
  StoryMissions::SetTrigger("一次", "次数", 1);
  EXPECT_EQ(Save("一次"), nullptr);
  EXPECT_EQ(StoryMissions::CheckTrigger("一次", "次数"), -1);
  EXPECT_EQ(StoryMissions::GetTriggerKey("一次", 0), "");
  StoryMissions::AcceptMission("没有这个任务", true);
  EXPECT_EQ(Save("没有这个任务"), nullptr);
}

// Character creation runs the opening's script even where a block of its name exists.
class RunScriptTest : public DialogueFixture {};

TEST_F(RunScriptTest, TheScriptRunsThoughABlockHasItsName) {
  Write("Dialogue/开场.lua", "DialogMgr.Say('', '脚本')");
  // The block says 块 and the script says 脚本, so the text on screen tells which of the two ran.
  Start(
      {{"Settings", kSettingsChart}, {"Story", "{\"Blocks\": [" + SayBlock("开场", "块") + "]}"}});
  ASSERT_TRUE(Mgr().RunScript("开场"));
  ASSERT_EQ(display.Texts(), std::vector<std::string>{"脚本"});
  display.Continue();
  Tick();
  ASSERT_TRUE(Mgr().StartConversation("开场"));
  EXPECT_EQ(display.Texts().back(), "块") << "a conversation still prefers the block";
  EXPECT_FALSE(Mgr().RunScript("没有")) << "a title without a script is refused";
}

TEST_F(RunScriptTest, TheItemPickerPutsTheIdIntoIntAndStartsItsConversation) {
  GameMgr::InData().Items = {};
  ItemBase cake;
  cake.Id = 42;
  cake.Name = "蛋糕";
  GameMgr::InData().Items.push_back(cake);
  Write("Dialogue/选了.lua", "DialogMgr.Say('', '选了' .. DialogMgr.SettingsInt())");
  Start({{"Settings", kSettingsChart}});
  // The picker takes six names, and only the filled one becomes an option. The item is looked up
  // by that name, and its Id 42 is what the conversation finds in Int.
  Mgr().ShowItemSelect({"", "蛋糕", "", "", "", ""}, "选了", "", false, false);
  ASSERT_EQ(display.Menus.size(), 1u);
  EXPECT_EQ(display.Menus[0], std::vector<std::string>{"蛋糕"}) << "empty names are left out";
  display.Choose(0);
  EXPECT_TRUE(display.Texts().empty()) << "the conversation waits a quarter second";
  // 20 frames of 1/64 second are 0.3125 s, just past the quarter second, which takes 16.
  Tick(20);
  EXPECT_EQ(display.Texts(), std::vector<std::string>{"选了42"});
}

}  // namespace
}  // namespace tolvarin::test

namespace tolvarin::test {
namespace {

// Every shipped script runs to its end without a Lua error (a wrong number of arguments, an
// operation on nothing), each line read and the last option of each menu taken.
class ShippedScriptsRun : public DialogueFixture {};

TEST_F(ShippedScriptsRun, EveryScriptEndsWithoutAnError) {
  CompanionData player;
  player.Npc.Name = "林秋";
  GameMgr::RtData().Companion.push_back(player);
  const std::filesystem::path shipped = test::FixturesDir() / ".." / ".." / "content";
  // The scripts run from a copy in the temporary folder. Start is not used because it would write
  // charts of its own, so its remaining steps are repeated below, including saving the old folder
  // for TearDown.
  std::filesystem::copy(shipped / "Dialogue", content_.Path() / "Dialogue",
                        std::filesystem::copy_options::recursive);
  std::filesystem::create_directories(content_.Path() / "Flowcharts");
  for (const char* chart : {"Settings", "MissMain0", "Talk", "TotalCharts"}) {
    std::filesystem::copy(shipped / "Flowcharts" / (std::string(chart) + ".json"),
                          content_.Path() / "Flowcharts" / (std::string(chart) + ".json"));
  }
  savedContent_ = engine::Resources::ContentFolder();
  engine::Resources::SetContentFolder(content_.Path());
  app_ = std::make_unique<engine::App>();
  app_->RegisterScene("Dialogue", [](engine::Node& root) { root.Add<DialogMgr>(); });
  ASSERT_TRUE(app_->LoadSceneNow("Dialogue").IsOk());
  RegisterSessionBindings(Mgr().Lua());
  int scripts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(content_.Path() / "Dialogue")) {
    const std::string title = entry.path().stem().string();
    SCOPED_TRACE(title);
    // Cleared for each script, so an error found below belongs to the title in the trace.
    engine::Log::ClearRecent();
    ASSERT_TRUE(Mgr().ExecuteLuaScript(title)) << title;
    // The loop ends once nothing is running or queued. The cap of 400 frames, 6.25 s of game time,
    // keeps a script that never finishes from hanging the test.
    for (int i = 0; i < 400 && (Mgr().IsBusy() || Mgr().QueuedCount() > 0); ++i) {
      // A waiting line is read first; only when there is none is the latest menu answered. Menus
      // keeps old entries, but Choose does nothing when no menu is waiting, so answering an old
      // one again has no effect.
      if (!display.Continue() && !display.Menus.empty())
        display.Choose(display.Menus.back().size() - 1);
      Tick();
    }
    // What a script started (a battle's ending, a queued talk) is read through too.
    for (const std::string& line : engine::Log::Recent())
      EXPECT_EQ(line.find("script error"), std::string::npos) << line;
    ++scripts;
  }
  // Guards against a copy that brought over few or no scripts, with which the loop would pass
  // having tested little.
  EXPECT_GT(scripts, 100);
}

}  // namespace
}  // namespace tolvarin::test
