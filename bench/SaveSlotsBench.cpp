// Opening the slot list with every one of its twelve slots holding a large late-game save: the
// window reads and checks each file once to show its summary.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/BenchFixtures.h"
#include "engine/app/App.h"
#include "engine/io/Files.h"
#include "engine/json/Reflect.h"
#include "game/base/Templates.h"
#include "game/session/GameMgr.h"
#include "game/ui/UIMgr.h"
#include "game/ui/save/SaveGrid.h"
#include "game/ui/save/SaveSlots.h"
#include "game/ui/save/SaveWindow.h"

namespace tolvarin::bench {
namespace {

// The large save in all twelve slots, written as the game writes saves.
bool FillSlots() {
  const std::string text = engine::json::Write(LargeSave());
  for (const std::string& name : SaveSlots::Names()) {
    if (!engine::Files::WriteTextAtomic(GameMgr::FullSavePath(name), text, true)) return false;
  }
  return true;
}

void BM_OpenSlotListTwelveLargeSaves(benchmark::State& state) {
  RunningGame game;
  if (!game.Ok() || !FillSlots() || !UIMgr::NormalTrans()) {
    state.SkipWithError("no running game");
    return;
  }
  const std::string path = std::string("Prefabs/") + SaveWindow::TemplateName;
  for (auto _ : state) {
    auto* window = dynamic_cast<SaveWindow*>(Templates::Create(path, *UIMgr::NormalTrans()));
    if (!window) {
      state.SkipWithError("no slot list");
      return;
    }
    window->InitGrid();
    benchmark::DoNotOptimize(window->Grids().back()->LevelText());
    window->DestroyImmediate();
  }
  state.SetBytesProcessed(
      state.iterations() * 12 *
      static_cast<int64_t>(std::filesystem::file_size(GameMgr::FullSavePath("档1"))));
}
BENCHMARK(BM_OpenSlotListTwelveLargeSaves)->Unit(benchmark::kMillisecond);

// One refresh of the summaries alone (a tab change), without building the window.
void BM_SlotSummariesTwelveLargeSaves(benchmark::State& state) {
  RunningGame game;
  if (!game.Ok() || !FillSlots()) {
    state.SkipWithError("no running game");
    return;
  }
  for (auto _ : state) {
    for (const std::string& name : SaveSlots::Names())
      benchmark::DoNotOptimize(SaveSlots::Read(name));
  }
}
BENCHMARK(BM_SlotSummariesTwelveLargeSaves)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvarin::bench
