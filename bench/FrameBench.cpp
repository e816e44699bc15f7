// One frame of the busiest screen, without and with the software render, as a share of the
// 60 Hz frame budget.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "bench/FrameScene.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/SdlHandles.h"

namespace tolvarin::bench {
namespace {

constexpr double FrameBudget = 1.0 / 60.0;

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The share of a 60 Hz frame one iteration takes, as a percent in the row's label (a counter
// would be printed as a time or with a milli prefix). BenchMain's closing table prints the same
// share from the library's own CPU figure.
class FrameShare {
 public:
  explicit FrameShare(benchmark::State& state) : state_(state), start_(ThreadCpuSeconds()) {}
  ~FrameShare() {
    if (state_.iterations() == 0) return;
    const double perFrame = (ThreadCpuSeconds() - start_) / double(state_.iterations());
    char label[64];
    std::snprintf(label, sizeof label, "%.1f%% of a 60 Hz frame", perFrame / FrameBudget * 100);
    state_.SetLabel(label);
  }

 private:
  benchmark::State& state_;
  double start_;
};

void BM_FrameStep200Icons(benchmark::State& state) {
  FrameScene scene;
  if (scene.CellCount() < 200) {
    state.SkipWithError("the grid did not make its cells");
    return;
  }
  FrameShare share(state);
  for (auto _ : state)
    scene.Step();
}
BENCHMARK(BM_FrameStep200Icons)->Unit(benchmark::kMillisecond);

void BM_FrameStepAndRender200Icons(benchmark::State& state) {
  const int width = int(state.range(0));
  const int height = int(state.range(1));
  FrameScene scene;
  // A window's usual format, which is also the glyph textures' own.
  engine::sdl::SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  engine::sdl::RendererPtr target(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
  if (!target || scene.CellCount() < 200) {
    state.SkipWithError("no software renderer or no cells");
    return;
  }
  // Kept across frames like the game's: glyphs are made once.
  engine::sdl::Renderer renderer(target.get(), scene.Fonts());
  FrameShare share(state);
  for (auto _ : state) {
    scene.Step();
    renderer.Draw(scene.Root());
    SDL_RenderPresent(target.get());
  }
}
BENCHMARK(BM_FrameStepAndRender200Icons)
    ->Args({1600, 900})
    ->Args({1280, 720})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvarin::bench
