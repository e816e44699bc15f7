// Equipment generation and the total record, on a running game over the test content.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchFixtures.h"
#include "game/characters/NpcMgr.h"
#include "game/items/InventoryMgr.h"
#include "game/session/GameMgr.h"

namespace tolvarin::bench {
namespace {

// One iteration makes 10,000 pieces, so divide the reported time by that for the cost of one: 5 ms
// means 500 ns each.
void BM_GenerateEquip10000(benchmark::State& state) {
  RunningGame game;
  if (!game.Ok()) {
    state.SkipWithError("the game did not start");
    return;
  }
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) {
      // The remainder keeps the quality in 0 to 6, almost evenly: 10000 = 7 * 1428 + 4, so 0 to 3
      // come up once more than 4 to 6.
      auto piece = InventoryMgr::GenerateEquip("木剑", static_cast<ObjectQuality>(i % 7), "");
      benchmark::DoNotOptimize(piece);
    }
  }
}
BENCHMARK(BM_GenerateEquip10000)->Unit(benchmark::kMillisecond);

void BM_NpcTotalFivePiecesAndInnerArt(benchmark::State& state) {
  RunningGame game;
  if (!game.Ok()) {
    state.SkipWithError("the game did not start");
    return;
  }
  // Done once before the loop, so dressing is not timed.
  DressPlayerForBattle();
  const NpcData& player = GameMgr::Player();
  for (auto _ : state) {
    NpcData total = NpcMgr::GetNpcTotal(player, false);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_NpcTotalFivePiecesAndInnerArt)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tolvarin::bench
