// The real item and equipment inventories of a running game with 200 slots (every quality, so
// shines run) open on the screen: a frame, a frame with the software render, and the frame in
// which an inventory event refreshes the window (same count: cells in view rebound; a new
// slot: the cells rebuilt).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchFixtures.h"
#include "engine/app/App.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/TtfMetrics.h"
#include "engine/ui/Label.h"
#include "game/base/MessageHelper.h"
#include "game/items/InventoryMgr.h"
#include "game/session/GameMgr.h"
#include "game/ui/UIMgr.h"
#include "game/ui/inventory/InventoryEquipWindow.h"
#include "game/ui/inventory/InventoryWindow.h"

namespace tolvarin::bench {
namespace {

constexpr int Slots = 200;
constexpr int FirstId = 70000;

// A running game whose player carries 200 item slots and 200 pieces of every quality, with
// one inventory open and real font metrics for its labels.
class InventoryScene {
 public:
  explicit InventoryScene(bool equipment) : fonts_(std::make_shared<engine::sdl::TtfMetrics>()) {
    engine::ui::Label::SetDefaultMetrics(fonts_);
    if (!game_.Ok()) return;
    MessageHelper::IsReceiveInfo = false;
    for (int i = 0; i < Slots; ++i) {
      ItemBase item;
      item.Id = FirstId + i;
      item.Name = "物品" + std::to_string(i);
      item.Quality = static_cast<ObjectQuality>(i % 7);
      item.ItemType = static_cast<ItemType>(i % 4);
      GameMgr::Instance->ItemNameDict.Insert(item.Name, item);
      GameMgr::Instance->ItemIdDict.Insert(item.Id, item);
      InventoryMgr::AddItem(item.Id, 1 + i % 9, false);
      if (auto piece = InventoryMgr::GenerateEquip("木剑", static_cast<ObjectQuality>(i % 7), "")) {
        piece->EquipType = static_cast<EquipType>(i % 5);
        InventoryMgr::AddEquip(*piece, false);
      }
    }
    name_ = equipment ? InventoryEquipWindow::WndName : InventoryWindow::WndName;
    UIMgr::OpenWnd(name_);
    for (int i = 0; i < 3; ++i)
      Step();
  }
  ~InventoryScene() { engine::ui::Label::SetDefaultMetrics(nullptr); }

  bool Ok() const { return game_.Ok() && UIMgr::IsWndOpen(name_); }
  void Step() { game_.App().Step(1.0f / 60.0f); }
  const engine::Node& Root() { return game_.App().Root(); }
  const engine::sdl::TtfMetrics& Fonts() const { return *fonts_; }
  bool IsEquipment() const { return name_ == InventoryEquipWindow::WndName; }

 private:
  std::shared_ptr<engine::sdl::TtfMetrics> fonts_;
  RunningGame game_;
  std::string name_;
};

void Frames(benchmark::State& state, bool equipment) {
  InventoryScene scene(equipment);
  if (!scene.Ok()) {
    state.SkipWithError("the inventory did not open");
    return;
  }
  for (auto _ : state)
    scene.Step();
}

void BM_InventoryItemsFrame(benchmark::State& state) {
  Frames(state, false);
}
BENCHMARK(BM_InventoryItemsFrame)->Unit(benchmark::kMillisecond);

void BM_InventoryEquipsFrame(benchmark::State& state) {
  Frames(state, true);
}
BENCHMARK(BM_InventoryEquipsFrame)->Unit(benchmark::kMillisecond);

void BM_InventoryItemsFrameAndRender(benchmark::State& state) {
  InventoryScene scene(false);
  const int width = int(state.range(0));
  const int height = int(state.range(1));
  engine::sdl::SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  engine::sdl::RendererPtr target(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
  if (!target || !scene.Ok()) {
    state.SkipWithError("no software renderer or no inventory");
    return;
  }
  engine::sdl::Renderer renderer(target.get(), scene.Fonts());
  for (auto _ : state) {
    scene.Step();
    renderer.Draw(scene.Root());
    SDL_RenderPresent(target.get());
  }
}
BENCHMARK(BM_InventoryItemsFrameAndRender)
    ->Args({1600, 900})
    ->Args({1280, 720})
    ->Unit(benchmark::kMillisecond);

// One unit more of a slot already held: the event refreshes the cells in view.
void BM_InventoryItemsEventSameCount(benchmark::State& state) {
  InventoryScene scene(false);
  if (!scene.Ok()) {
    state.SkipWithError("the inventory did not open");
    return;
  }
  int sign = 1;
  for (auto _ : state) {
    InventoryMgr::AddItem(FirstId, sign, false);
    sign = -sign;
    scene.Step();
  }
}
BENCHMARK(BM_InventoryItemsEventSameCount)->Unit(benchmark::kMillisecond);

// A slot that comes and goes: every event changes the count and rebuilds the cells.
void BM_InventoryItemsEventNewSlot(benchmark::State& state) {
  InventoryScene scene(false);
  if (!scene.Ok()) {
    state.SkipWithError("the inventory did not open");
    return;
  }
  bool held = false;
  for (auto _ : state) {
    InventoryMgr::AddItem("矿泉水", held ? -1 : 1, false);
    held = !held;
    scene.Step();
  }
}
BENCHMARK(BM_InventoryItemsEventNewSlot)->Unit(benchmark::kMillisecond);

// A piece added and removed: the equipment inventory rebuilds on each event.
void BM_InventoryEquipsEvent(benchmark::State& state) {
  InventoryScene scene(true);
  std::optional<EquipmentBase> piece =
      InventoryMgr::GenerateEquip("木剑", ObjectQuality::LEGENDARY, "");
  if (!scene.Ok() || !piece) {
    state.SkipWithError("the inventory did not open");
    return;
  }
  bool held = false;
  for (auto _ : state) {
    if (held) {
      InventoryMgr::RemoveEquip(piece->Id, false);
    } else {
      InventoryMgr::AddEquip(*piece, false);
    }
    held = !held;
    scene.Step();
  }
}
BENCHMARK(BM_InventoryEquipsEvent)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvarin::bench
