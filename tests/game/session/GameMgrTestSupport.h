#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "tests/support/TestSupport.h"

namespace tolvarin::test {

// One frame of the headless host and of every test script.
inline constexpr float kFrame = 1.0f / 64.0f;

// An app with the game's scenes, a fresh data folder, the fixture content, a fixed seed and a
// fixed wall clock. The main scene is not loaded until a test asks.
class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads "Main" at once (outside a frame), as the executables do for their first scene.
  void LoadMain();
  void Step(int frames = 1);
  // Steps until the game has started; fails the test after `limit` frames.
  void StepUntilStarted(int limit = 200);
  // A copy of the fixture content that a test may change.
  std::filesystem::path CopyContent();
  std::string ReadSaveFile(const std::string& slot) const;
  void WriteSaveFile(const std::string& slot, const std::string& text) const;

  TempFolder data;
  TempFolder scratch;
  std::unique_ptr<engine::App> app;
};

}  // namespace tolvarin::test
