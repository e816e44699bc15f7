#include <benchmark/benchmark.h>

#include "engine/base/Random.h"
#include "game/activities/PuzzleBoard.h"

namespace {

// A large board shuffled, then each of its 85 swaps made and checked, as a full game does.
void BM_PuzzleShuffleAnd85Swaps(benchmark::State& state) {
  engine::Random::Seed(11);
  for (auto _ : state) {
    tolvarin::PuzzleBoard board(2);
    board.Shuffle();
    for (int i = 0; i < board.MaxStep(); ++i) {
      const int a = engine::Random::Range(0, board.TileCount());
      const int b = (a + 1 + engine::Random::Range(0, board.TileCount() - 1)) % board.TileCount();
      board.Swap(a, b);
    }
    benchmark::DoNotOptimize(board.State());
  }
}
BENCHMARK(BM_PuzzleShuffleAnd85Swaps);

}  // namespace
