// One frame of the busiest screen, without and with the software render, as a share of the
// 60 Hz frame budget.

#include <benchmark/benchmark.h>

#include "bench/FrameScene.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/SdlHandles.h"

namespace tolvarin::bench {
namespace {

constexpr double FrameBudget = 1.0 / 60.0;

// CPU seconds per iteration divided by the budget: the share of a frame the work takes.
void ReportBudget(benchmark::State& state) {
  state.counters["budget"] =
      benchmark::Counter(double(state.iterations()) * FrameBudget,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameStep200Icons(benchmark::State& state) {
  FrameScene scene;
  if (scene.CellCount() < 200) {
    state.SkipWithError("the grid did not make its cells");
    return;
  }
  for (auto _ : state)
    scene.Step();
  ReportBudget(state);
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
  {
    // Kept across frames like the game's: glyphs are made once.
    engine::sdl::Renderer renderer(target.get(), scene.Fonts());
    for (auto _ : state) {
      scene.Step();
      renderer.Draw(scene.Root());
      SDL_RenderPresent(target.get());
    }
  }
  ReportBudget(state);
}
BENCHMARK(BM_FrameStepAndRender200Icons)
    ->Args({1600, 900})
    ->Args({1280, 720})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvarin::bench
