#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "engine/ui/UiQuery.h"
#include "game/core/EventManager.h"
#include "game/core/GameMgr.h"
#include "game/core/MainScene.h"
#include "game/core/MessageHelper.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/InteractUtility.h"
#include "game/ui/common/LoadingOverlay.h"
#include "game/ui/common/MyProcess.h"
#include "game/world/MissionSave.h"
#include "game/world/WorldMgr.h"
#include "tests/support/TestSupport.h"

namespace tolvarin::test {
namespace {

constexpr float kFrame = 1.0f / 64.0f;

// The main scene on the small fixture content, as the executables build it.
class GameWiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::DataFolder::Set(data.Path());
    engine::Resources::SetContentFolder(FixturesDir() / "content");
    engine::Random::Seed(1);
    engine::WallClock::Set(engine::DateTime{2026, 9, 1, 8, 30, 0, 0});
    engine::Log::ClearRecent();
    EventManager::ClearEventListener();
    GameMgr::LoadStr = "";
    app = std::make_unique<engine::App>();
    RegisterGameScenes(*app);
    WorldMgr::StartConversation = [this](const std::string& name) {
      conversations.push_back(name);
    };
  }
  void TearDown() override {
    WorldMgr::StartConversation = nullptr;
    app.reset();
    InteractUtility::StopLoading();
    EventManager::ClearEventListener();
    engine::WallClock::UseSystem();
    engine::DataFolder::Set({});
  }

  void LoadMain() { ASSERT_TRUE(app->LoadSceneNow("Main").IsOk()); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i)
      app->Step(kFrame);
  }
  void StartGame() {
    LoadMain();
    for (int i = 0; i < 200 && !GameMgr::Instance->IsGameStarted(); ++i)
      Step();
    ASSERT_TRUE(GameMgr::Instance->IsGameStarted());
    Step();
  }
  bool Shows(const std::string& text) {
    for (const std::string& t : engine::ui::VisibleTexts(app->Root())) {
      if (t.find(text) != std::string::npos) return true;
    }
    return false;
  }
  bool LogHas(const std::string& part) {
    for (const std::string& line : engine::Log::Recent()) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }
  std::filesystem::path CopyContent() {
    auto target = scratch.Path() / "content";
    std::filesystem::copy(FixturesDir() / "content", target,
                          std::filesystem::copy_options::recursive);
    engine::Resources::SetContentFolder(target);
    return target;
  }

  TempFolder data;
  TempFolder scratch;
  std::unique_ptr<engine::App> app;
  std::vector<std::string> conversations;
};

TEST_F(GameWiringTest, TheLoadingOverlayShowsTheStepsAndGoesWhenTheGameStarts) {
  LoadMain();
  Step();
  LoadingOverlay* overlay = InteractUtility::Loading();
  ASSERT_NE(overlay, nullptr) << "up from the first frame";
  EXPECT_TRUE(Shows("正在载入……"));
  float last = overlay->Progress();
  EXPECT_GT(last, 0.0f) << "the data files are read at once";
  bool grew = false;
  while (GameMgr::Instance->IsLoading()) {
    Step();
    if (!InteractUtility::Loading()) break;
    EXPECT_GE(InteractUtility::Loading()->Progress(), last);
    grew = grew || InteractUtility::Loading()->Progress() > last;
    last = InteractUtility::Loading()->Progress();
  }
  EXPECT_TRUE(grew);
  EXPECT_LT(last, 1.0f + 1e-6f);
  // Still up during the half second before the start.
  EXPECT_NE(InteractUtility::Loading(), nullptr);
  for (int i = 0; i < 100 && !GameMgr::Instance->IsGameStarted(); ++i)
    Step();
  ASSERT_TRUE(GameMgr::Instance->IsGameStarted());
  EXPECT_EQ(InteractUtility::Loading(), nullptr);
  Step();
  EXPECT_EQ(UIMgr::Canvas()->Find(LoadingOverlay::TemplateName), nullptr);
  EXPECT_FALSE(Shows("正在载入……"));
}

TEST_F(GameWiringTest, AContentFaultLeavesTheOverlayUpWithItsText) {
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
         ASSERT_NE(at, std::string::npos);
         text.erase(at, tier.size());
         std::ofstream(path, std::ios::trunc) << text;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(scratch.Path() / "content");
    c.breakIt(CopyContent());
    LoadMain();
    Step(120);
    ASSERT_FALSE(GameMgr::Instance->IsGameStarted());
    ASSERT_NE(InteractUtility::Loading(), nullptr);
    EXPECT_TRUE(Shows("正在载入……"));
    EXPECT_LT(InteractUtility::Loading()->Progress(), 1.0f);
  }
}

TEST_F(GameWiringTest, ANewGameAsksForCharacterCreationAndSaysItIsNotThereYet) {
  StartGame();
  EXPECT_TRUE(LogHas("character creation"));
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
    auto count = [&c] {
      const MissionSave* save = GameMgr::RtData().Missions.Find(c.mission);
      for (const auto& t : save->Triggers) {
        if (t.Key == c.trigger) return t.Value;
      }
      return 0;
    };
    MissionSave save;
    save.Name = c.mission;
    GameMgr::RtData().Missions.Set(c.mission, save);
    conversations.clear();
    engine::Log::ClearRecent();

    GameMgr::Instance->DailyMission(c.chore);
    Step();
    EXPECT_TRUE(Shows(c.tip));
    EXPECT_TRUE(Shows("0%"));
    Step(c.frames - 2);
    EXPECT_EQ(count(), 0) << "not before the bar is full";
    Step();
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(conversations.empty());
    EXPECT_TRUE(LogHas(c.notYet));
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
  EXPECT_EQ(GameMgr::RtData().Missions.Find("整理杂书"), nullptr);
  EXPECT_TRUE(conversations.empty());
}

TEST_F(GameWiringTest, MessagesOfTheRunningGameReachThePanelAndTheRecord) {
  StartGame();
  MessageHelper::PendingInfo().clear();
  GameMgr::Instance->SaveGame("快速存档", true, true);
  Step();
  EXPECT_TRUE(Shows("保存存档:快速存档"));
  ASSERT_FALSE(MessageHelper::PendingInfo().empty());
  EXPECT_EQ(MessageHelper::PendingInfo().back().Text, "保存存档:快速存档");
}

}  // namespace
}  // namespace tolvarin::test
