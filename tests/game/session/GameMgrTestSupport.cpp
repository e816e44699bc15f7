/*
 * Gives each test its own app on a temporary data folder, with fixed content, random seed and
 * clock, and puts the global settings back afterwards. A test loads the main scene and then moves
 * time itself in frames of kFrame. Content has to be copied and edited before the scene is loaded,
 * since loading reads it.
 */
#include "tests/game/session/GameMgrTestSupport.h"

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "game/base/EventManager.h"
#include "game/session/GameMgr.h"
#include "game/session/MainScene.h"
#include "game/ui/GameScenes.h"
#include "tests/game/ui/CreationSupport.h"

namespace tolvarin::test {

void GameFixture::SetUp() {
  engine::DataFolder::Set(data.Path());
  engine::Resources::SetContentFolder(FixturesDir() / "content");
  // A fixed seed makes the values rolled for people repeat from run to run.
  engine::Random::Seed(1);
  engine::WallClock::Set(engine::DateTime{2026, 9, 1, 8, 30, 0, 0});
  engine::Log::ClearRecent();
  engine::Files::SetFailBeforeRenameForTests(false);
  EventManager::ClearEventListener();
  GameMgr::LoadStr = "";
  app = std::make_unique<engine::App>();
  RegisterGameScenes(*app);
}

void GameFixture::TearDown() {
  // The app goes first, while the folders, clock and listeners it may still use belong to the
  // test.
  app.reset();
  EventManager::ClearEventListener();
  GameMgr::LoadStr = "";
  engine::Files::SetFailBeforeRenameForTests(false);
  engine::WallClock::UseSystem();
  engine::DataFolder::Set({});
}

void GameFixture::LoadMain() {
  ASSERT_TRUE(app->LoadSceneNow("Main").IsOk());
}

void GameFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i)
    app->Step(kFrame);
}

void GameFixture::StepUntilStarted(int limit) {
  for (int i = 0; i < limit; ++i) {
    if (GameMgr::Instance != nullptr && GameMgr::Instance->IsGameStarted()) {
      AnswerCharacterCreation();
      return;
    }
    app->Step(kFrame);
  }
  // The loop looks before it steps, so a start in the very last allowed frame is only seen here.
  if (GameMgr::Instance != nullptr && GameMgr::Instance->IsGameStarted()) {
    AnswerCharacterCreation();
    return;
  }
  FAIL() << "the game did not start within " << limit << " frames";
}

// Edits go to a scratch copy and leave the shared fixtures alone. Call it once per test: a second
// copy would meet existing files and throw.
std::filesystem::path GameFixture::CopyContent() {
  auto target = scratch.Path() / "content";
  std::filesystem::copy(FixturesDir() / "content", target,
                        std::filesystem::copy_options::recursive);
  engine::Resources::SetContentFolder(target);
  return target;
}

std::string GameFixture::ReadSaveFile(const std::string& slot) const {
  // Binary mode keeps the byte-order mark and line ends as they are on disk. A missing file reads
  // as an empty string.
  std::ifstream in(data.Path() / (slot + ".json"), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void GameFixture::WriteSaveFile(const std::string& slot, const std::string& text) const {
  std::ofstream out(data.Path() / (slot + ".json"), std::ios::binary | std::ios::trunc);
  out << text;
}

}  // namespace tolvarin::test
