#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiSystem.h"
#include "game/characters/NpcData.h"
#include "game/core/EventManager.h"
#include "game/core/GameMgr.h"
#include "game/core/MainScene.h"
#include "game/core/MessageHelper.h"
#include "game/ui/UIMain.h"
#include "game/ui/UIMgr.h"
#include "game/world/SceneData.h"
#include "game/world/WorldMgr.h"
#include "tests/support/TestSupport.h"

namespace tolvarin::test {

inline constexpr float kScreenFrame = 1.0f / 64.0f;

inline SceneGridData Entry(const std::string& name, SceneGridType type = SceneGridType::Location,
                           std::vector<int> showTime = {}) {
  SceneGridData e;
  e.Name = name;
  e.Type = type;
  e.ShowTime = std::move(showTime);
  return e;
}

inline SceneData Scene(const std::string& name, std::vector<SceneGridData> contents = {},
                       const std::string& description = {}) {
  SceneData s;
  s.Name = name;
  s.Description = description;
  s.Contents = std::move(contents);
  return s;
}

// The real main scene on the fixture content, started, with the input joined to it: the frame,
// the scene view and the managers exactly as the game builds them.
class MainScreenFixture : public ::testing::Test {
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
    ui = std::make_unique<engine::ui::UiSystem>(*app);
    UIMgr::UseInput(&ui->GetInput());
    RegisterGameScenes(*app);
    ASSERT_TRUE(app->LoadSceneNow("Main").IsOk());
    StepUntilStarted();
    MessageHelper::Reset();
    engine::Log::ClearRecent();
  }

  void TearDown() override {
    UIMgr::UseInput(nullptr);
    ui.reset();
    app.reset();
    EventManager::ClearEventListener();
    engine::WallClock::UseSystem();
    engine::DataFolder::Set({});
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i)
      app->Step(kScreenFrame);
  }
  void StepUntilStarted() {
    for (int i = 0; i < 400 && !(GameMgr::Instance && GameMgr::Instance->IsGameStarted()); ++i)
      Step();
    ASSERT_TRUE(GameMgr::Instance && GameMgr::Instance->IsGameStarted());
  }
  void Click(const engine::Node& node) {
    const engine::ui::Rect r = engine::ui::CanvasRect(node);
    ui->GetInput().Tap(r.CentreX(), r.CentreY());
    Step();
  }

  UIMain& Main() {
    UIMain* frame = UIMgr::GetWnd<UIMain>();
    EXPECT_NE(frame, nullptr);
    return *frame;
  }
  static NpcData& Player() { return GameMgr::Player(); }

  // Replaces the running world and walks into `first` without spending time.
  void UseWorld(std::vector<SceneData> scenes, const std::string& first) {
    GameMgr::RtData().Scenes = std::move(scenes);
    WorldMgr::SwitchScene(first, false, false);
    Step();
  }

  static bool Logged(const std::string& text) {
    const auto lines = engine::Log::Recent();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
  }

  // Some text on screen contains `text`.
  bool Showing(const std::string& text) {
    for (const std::string& shown : engine::ui::VisibleTexts(app->Root())) {
      if (shown.find(text) != std::string::npos) return true;
    }
    return false;
  }

  TempFolder data;
  std::unique_ptr<engine::App> app;
  std::unique_ptr<engine::ui::UiSystem> ui;
};

}  // namespace tolvarin::test
