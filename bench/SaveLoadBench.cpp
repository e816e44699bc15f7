// Loading a save the way LoadGame does, beside a plain parse of the same file; and the fallbacks
// a load or a text may meet (a save naming no known scene, texts full of placeholders), at
// several sizes so that their growth reads off the figures.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "bench/BenchFixtures.h"
#include "engine/app/App.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/json/Reflect.h"
#include "game/session/GameData.h"
#include "game/session/GameMgr.h"
#include "game/session/SaveGuard.h"
#include "game/world/WorldMgr.h"

namespace tolvarin::bench {
namespace {

// The large save in the slot file, written once, as the game writes it (with a byte-order mark).
const std::string& LargeSaveFile() {
  static const std::string path = [] {
    RunningGame game;  // prepares the data folder
    const std::string file = GameMgr::FullSavePath("档1");
    const engine::Status written =
        engine::Files::WriteTextAtomic(file, engine::json::Write(LargeSave()), true);
    (void)written;
    return file;
  }();
  return path;
}

// What LoadGame and the start of the next main scene do with a slot: read and check it once,
// hand the text over, compare it at the start and move the records into place.
void BM_LoadGameFromFile(benchmark::State& state) {
  const std::string& path = LargeSaveFile();
  for (auto _ : state) {
    auto text = std::make_unique<std::string>();
    GameData checked;
    engine::Status status = SaveGuard::ReadSaveFile(path, *text, checked);
    if (!status) state.SkipWithError(status.Error().c_str());
    std::string handedOver = *text;
    GameData running;
    if (handedOver == *text) running = std::move(checked);
    benchmark::DoNotOptimize(running);
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_LoadGameFromFile)->Unit(benchmark::kMillisecond);

// The same file read and parsed into a plain document, nothing else.
void BM_LoadGameFromFile_RawParse(benchmark::State& state) {
  const std::string& path = LargeSaveFile();
  for (auto _ : state) {
    std::string text;
    engine::Status status = engine::Files::ReadText(path, text);
    if (!status) state.SkipWithError(status.Error().c_str());
    nlohmann::json dom = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(dom);
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_LoadGameFromFile_RawParse)->Unit(benchmark::kMillisecond);

// A save of n scenes where scene k holds scene k-1, naming a scene that does not exist: only the
// last scene is a root, the worst case for the search. From the load to the running game.
void BM_LoadManySceneSave(benchmark::State& state) {
  const int scenes = static_cast<int>(state.range(0));
  RunningGame game;
  if (!game.Ok()) {
    state.SkipWithError("the game did not start");
    return;
  }
  GameData save = GameMgr::RtData();
  save.Scenes.clear();
  for (int k = 0; k < scenes; ++k) {
    SceneData scene;
    scene.Name = "场景" + std::to_string(k);
    if (k > 0) {
      SceneGridData entry;
      entry.Type = SceneGridType::Location;
      entry.Name = "场景" + std::to_string(k - 1);
      scene.Contents.push_back(entry);
    }
    save.Scenes.push_back(std::move(scene));
  }
  save.SceneName = "不存在的地方";
  const std::string path = GameMgr::FullSavePath("档2");
  if (!engine::Files::WriteTextAtomic(path, engine::json::Write(save), true)) {
    state.SkipWithError("the save was not written");
    return;
  }
  for (auto _ : state) {
    if (!GameMgr::LoadGame("档2")) {
      state.SkipWithError("the save was refused");
      return;
    }
    for (int frame = 0; frame < 200; ++frame) {
      game.App().Step(1.0f / 64.0f);
      if (GameMgr::Instance && GameMgr::Instance->IsGameStarted()) break;
    }
    if (WorldMgr::CurrentScene() == nullptr ||
        WorldMgr::CurrentScene()->Name != "场景" + std::to_string(scenes - 1)) {
      state.SkipWithError("the load did not enter the root scene");
      return;
    }
  }
  state.SetComplexityN(scenes);
}
BENCHMARK(BM_LoadManySceneSave)
    ->Arg(15000)
    ->Arg(30000)
    ->Arg(60000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// A text of n placeholders, half naming an item and half naming nothing.
void BM_ParseGameString(benchmark::State& state) {
  const int placeholders = static_cast<int>(state.range(0));
  RunningGame game;
  if (!game.Ok()) {
    state.SkipWithError("the game did not start");
    return;
  }
  std::string text;
  for (int i = 0; i < placeholders / 2; ++i)
    text += "{矿泉水}第" + std::to_string(i) + "{路人" + std::to_string(i) + "}。";
  for (auto _ : state) {
    std::string parsed = GameMgr::ParseGameString(text);
    benchmark::DoNotOptimize(parsed);
  }
  state.SetComplexityN(placeholders);
}
BENCHMARK(BM_ParseGameString)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace tolvarin::bench
