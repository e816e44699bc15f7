#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "game/base/EventManager.h"
#include "game/session/GameMgr.h"
#include "game/session/MainScene.h"
#include "game/ui/GameScenes.h"
#include "tests/game/ui/CreationSupport.h"
#include "tests/game/ui/UiTestSupport.h"
#include "tests/support/TestSupport.h"

namespace tolvarin::test {

inline constexpr float kSceneFrame = 1.0f / 64.0f;

// An app with the game's scenes on the fixture content: a fresh data folder, a fixed seed, a
// fixed wall clock and an empty event table. The main scene is not loaded until a test asks.
class MainSceneFixture : public ::testing::Test {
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
  }

  void TearDown() override {
    app.reset();
    EventManager::ClearEventListener();
    engine::WallClock::UseSystem();
    engine::DataFolder::Set({});
  }

  void LoadMain() { ASSERT_TRUE(app->LoadSceneNow("Main").IsOk()); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i)
      app->Step(kSceneFrame);
  }
  // Steps until the game has started; fails the test after `limit` frames.
  void StepUntilStarted(int limit = 400) {
    for (int i = 0; i < limit && !(GameMgr::Instance && GameMgr::Instance->IsGameStarted()); ++i)
      Step();
    ASSERT_TRUE(GameMgr::Instance && GameMgr::Instance->IsGameStarted());
    if (answerCreation) AnswerCharacterCreation();
  }
  // Whether StepUntilStarted answers character creation; tests of the creation turn it off.
  bool answerCreation = true;

  static bool Logged(const std::string& text) { return LoggedLineWith(text); }
  // Some text on screen contains `text`.
  bool Showing(const std::string& text) { return ShowsTextUnder(app->Root(), text); }

  TempFolder data;
  std::unique_ptr<engine::App> app;
};

}  // namespace tolvarin::test
