/*
 * Runs the main scene on the fixture content and checks that loading, content faults, chores and
 * messages reach the screen. Loading is followed frame by frame from the overlay to the start of
 * the game or to the error screen. Chores go through GameMgr::DailyMission: a progress bar fills,
 * a trigger of the mission in the save is counted up, and the last count starts a conversation,
 * which the recorder catches.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "game/base/MessageHelper.h"
#include "game/session/GameMgr.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/ContentErrorWindow.h"
#include "game/ui/common/InteractUtility.h"
#include "game/ui/common/LoadingOverlay.h"
#include "game/ui/common/MyProcess.h"
#include "game/world/MissionSave.h"
#include "game/world/WorldMgr.h"
#include "tests/game/ui/MainSceneSupport.h"
#include "tests/support/RecordedConversations.h"
#include "tests/support/TestSupport.h"

namespace tolvarin::test {
namespace {

// The main scene on the small fixture content, as the executables build it.
class GameWiringTest : public MainSceneFixture {
 protected:
  void SetUp() override { MainSceneFixture::SetUp(); }
  // The application goes first, so that the scene is gone before the loading overlay is stopped
  // and the base fixture cleans up.
  void TearDown() override {
    app.reset();
    InteractUtility::StopLoading();
    MainSceneFixture::TearDown();
  }

  void StartGame() {
    LoadMain();
    // A fatal failure in a called function does not stop its caller, so this wrapper ends
    // StartGame when the game does not start.
    ASSERT_NO_FATAL_FAILURE(StepUntilStarted(200));
    Step();
  }
  // Works on a copy in the temporary folder, so a test can damage the content without touching the
  // fixtures, and points the resource loader at it.
  std::filesystem::path CopyContent() {
    auto target = scratch.Path() / "content";
    std::filesystem::copy(FixturesDir() / "content", target,
                          std::filesystem::copy_options::recursive);
    engine::Resources::SetContentFolder(target);
    return target;
  }

  TempFolder scratch;
  RecordedConversations recorded;
  // Refers to the recorder's list, so recorded has to be declared before it.
  std::vector<std::string>& conversations = recorded.Started;
};

TEST_F(GameWiringTest, TheLoadingOverlayShowsTheStepsAndGoesWhenTheGameStarts) {
  LoadMain();
  Step();
  LoadingOverlay* overlay = InteractUtility::Loading();
  ASSERT_NE(overlay, nullptr) << "up from the first frame";
  EXPECT_TRUE(Showing("正在载入……"));
  float last = overlay->Progress();
  EXPECT_GT(last, 0.0f) << "the data files are read at once";
  bool grew = false;
  while (GameMgr::Instance->IsLoading()) {
    Step();
    // The overlay may go in the very step that ends the loading, and the lines below need it.
    if (!InteractUtility::Loading()) break;
    EXPECT_GE(InteractUtility::Loading()->Progress(), last);
    // Progress may stand still for a frame but must not fall, and it has to rise at least once.
    grew = grew || InteractUtility::Loading()->Progress() > last;
    last = InteractUtility::Loading()->Progress();
  }
  EXPECT_TRUE(grew);
  EXPECT_LT(last, 1.0f + 1e-6f);
  // Still up during the half second before the start.
  EXPECT_NE(InteractUtility::Loading(), nullptr);
  // 100 steps are about 1.6 s, ample for the half second.
  for (int i = 0; i < 100 && !GameMgr::Instance->IsGameStarted(); ++i)
    Step();
  ASSERT_TRUE(GameMgr::Instance->IsGameStarted());
  EXPECT_EQ(InteractUtility::Loading(), nullptr);
  Step();
  // Loading() is empty as soon as the game starts, while the node itself leaves the canvas one
  // step later.
  EXPECT_EQ(UIMgr::Canvas()->Find(LoadingOverlay::TemplateName), nullptr);
  EXPECT_FALSE(Showing("正在载入……"));
}

// The loading overlay goes and the error screen names the fault, with 退出 as the way out.
TEST_F(GameWiringTest, AContentFaultShowsTheErrorScreenInsteadOfTheOverlay) {
  struct Case {
    const char* what;
    void (*breakIt)(const std::filesystem::path& content);
  };
  const Case cases[] = {
      {"a data file is missing",
       [](const std::filesystem::path& content) {
         std::filesystem::remove(content / "TitleData.json");
       }},
      {"an equipment tier has no description",
       [](const std::filesystem::path& content) {
         const auto path = content / "InternalData.json";
         std::ifstream in(path);
         std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
         const std::string tier = R"("伏虎": "只有高手才穿得起。",)";
         const auto at = text.find(tier);
         // If the fixture's wording changes, the case stops here instead of loading content with
         // no fault in it.
         ASSERT_NE(at, std::string::npos);
         text.erase(at, tier.size());
         std::ofstream(path, std::ios::trunc) << text;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The copy does not overwrite, so the damaged folder of the case before has to go first.
    std::filesystem::remove_all(scratch.Path() / "content");
    c.breakIt(CopyContent());
    LoadMain();
    Step(120);
    ASSERT_FALSE(GameMgr::Instance->IsGameStarted());
    EXPECT_FALSE(InteractUtility::IsLoading());
    EXPECT_FALSE(Showing("正在载入……"));
    EXPECT_TRUE(Showing(ContentErrorWindow::TitleText));
    ASSERT_FALSE(GameMgr::Instance->StartProblems().empty());
    // The screen shows the first problem that the start recorded, so the message is not tied to a
    // fixed wording.
    EXPECT_TRUE(Showing(GameMgr::Instance->StartProblems().front()));
    EXPECT_TRUE(UIMgr::IsWndOpen(ContentErrorWindow::WndName));
  }
}

TEST_F(GameWiringTest, ANewGameAsksForCharacterCreationAndSaysItIsNotThereYet) {
  StartGame();
  EXPECT_TRUE(Logged("character creation"));
}

TEST_F(GameWiringTest, ChoresRunBehindTheirProgressBarAndCountOnTheirMission) {
  struct Case {
    const char* chore;
    const char* tip;
    int frames;  // 64 a second
    const char* mission;
    const char* trigger;
    int needed;
    const char* notYet;
    const char* done;
  };
  const Case cases[] = {
      {"整理杂书", "整理各种书籍中……", 5 * 64, "整理杂书", "次数", 5, "看起来还需要继续整理……",
       "整理杂书0-书架完毕"},
      {"补考大作战", "擦黑板……", 10 * 64, "补考大作战", "擦黑板", 10, "还得继续擦……",
       "补考大作战黑板完毕"},
  };
  StartGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chore);
    // Reads the count from the save each time. A mission without the trigger gives 0, which is its
    // state before the first chore.
    auto count = [&c] {
      const MissionSave* save = GameMgr::RtData().Missions.Find(c.mission);
      for (const auto& t : save->Triggers) {
        if (t.Key == c.trigger) return t.Value;
      }
      return 0;
    };
    // The mission starts with no triggers, so the first finished chore has to add one.
    MissionSave save;
    save.Name = c.mission;
    GameMgr::RtData().Missions.Set(c.mission, save);
    conversations.clear();
    engine::Log::ClearRecent();

    GameMgr::Instance->DailyMission(c.chore);
    Step();
    EXPECT_TRUE(Showing(c.tip));
    EXPECT_TRUE(Showing("0%"));
    // For 整理杂书 this makes 1 + 318 = 319 steps, one short of the 320 that fill the bar; the single
    // step after the check is the 320th.
    Step(c.frames - 2);
    EXPECT_EQ(count(), 0) << "not before the bar is full";
    Step();
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(conversations.empty());
    EXPECT_TRUE(Logged(c.notYet));
    // The count is made in the frame that fills the bar, and the window closes in the next.
    Step();
    EXPECT_FALSE(UIMgr::IsWndOpen(MyProcess::WndName));

    // The last count needed starts the closing conversation.
    GameMgr::RtData().Missions.Find(c.mission)->Triggers[0].Value = c.needed - 1;
    GameMgr::Instance->DailyMission(c.chore);
    Step(c.frames + 1);
    EXPECT_EQ(count(), c.needed);
    EXPECT_EQ(conversations, std::vector<std::string>{c.done});
  }
}

TEST_F(GameWiringTest, AChoreWithoutItsMissionCountsNothing) {
  StartGame();
  GameMgr::Instance->DailyMission("整理杂书");
  Step(5 * 64 + 2);
  // The chore runs its full time, yet it neither creates the missing mission nor starts a
  // conversation.
  EXPECT_EQ(GameMgr::RtData().Missions.Find("整理杂书"), nullptr);
  EXPECT_TRUE(conversations.empty());
}

TEST_F(GameWiringTest, MessagesOfTheRunningGameReachThePanelAndTheRecord) {
  StartGame();
  // Emptied after the start, so the last entry checked below can only come from the save.
  MessageHelper::PendingInfo().clear();
  GameMgr::Instance->SaveGame("快速存档", true, true);
  Step();
  EXPECT_TRUE(Showing("保存存档:快速存档"));
  ASSERT_FALSE(MessageHelper::PendingInfo().empty());
  EXPECT_EQ(MessageHelper::PendingInfo().back().Text, "保存存档:快速存档");
}

}  // namespace
}  // namespace tolvarin::test
