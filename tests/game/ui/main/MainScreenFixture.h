#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/base/MessageHelper.h"
#include "game/characters/NpcData.h"
#include "game/session/GameMgr.h"
#include "game/ui/UIMain.h"
#include "game/ui/UIMgr.h"
#include "game/world/SceneData.h"
#include "game/world/WorldMgr.h"
#include "tests/game/ui/MainSceneSupport.h"

namespace tolvarin::test {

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
class MainScreenFixture : public MainSceneFixture {
 protected:
  void SetUp() override {
    MainSceneFixture::SetUp();
    ui = std::make_unique<engine::ui::UiSystem>(*app);
    UIMgr::UseInput(&ui->GetInput());
    LoadMain();
    StepUntilStarted();
    MessageHelper::Reset();
    engine::Log::ClearRecent();
  }

  void TearDown() override {
    UIMgr::UseInput(nullptr);
    ui.reset();
    MainSceneFixture::TearDown();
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

  std::unique_ptr<engine::ui::UiSystem> ui;
};

}  // namespace tolvarin::test
