// The bounty board's refresh and a long battle card's payout on the shipped content, in a
// running game.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchFixtures.h"
#include "engine/base/Random.h"
#include "engine/io/Resources.h"
#include "game/activities/GuaJiCardData.h"
#include "game/activities/XuanShangBoard.h"
#include "game/base/MessageHelper.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/session/GameMgr.h"

namespace tolvarin::bench {
namespace {

// A game started on the shipped content; the other benchmarks keep the test content.
std::unique_ptr<RunningGame> ShippedGame() {
  if (!LoadContentOnce(Content::Shipped)) return nullptr;
  engine::Resources::SetContentFolder(TOLVARIN_SHIPPED_CONTENT);
  auto game = std::make_unique<RunningGame>();
  engine::Resources::SetContentFolder(std::string(TOLVARIN_TEST_FIXTURES) + "/content");
  return game;
}

void BM_XuanShangRefresh(benchmark::State& state) {
  auto game = ShippedGame();
  if (!game || GameMgr::Instance == nullptr) {
    state.SkipWithError("no game on the shipped content");
    return;
  }
  // World level 20 draws seven or eight bounties; the count is reported.
  GameMgr::RtData().SetWorldLevel(20);
  engine::Random::Seed(8);
  double bounties = 0;
  for (auto _ : state) {
    XuanShangBoard::RefreshXuanShang();
    bounties += static_cast<double>(GameMgr::RtData().XuanShangs.size());
    MessageHelper::Reset();
  }
  state.counters["bounties"] = benchmark::Counter(bounties, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_XuanShangRefresh)->Unit(benchmark::kMicrosecond);

void BM_LongBattleCard(benchmark::State& state) {
  auto game = ShippedGame();
  const ItemBase* card = game ? InventoryMgr::GetItem("战斗卡:黑衣蒙面人") : nullptr;
  if (card == nullptr) {
    state.SkipWithError("no long battle card in the shipped content");
    return;
  }
  GuaJiCardData placed{card->Id, 0};
  engine::Random::Seed(9);
  for (auto _ : state) {
    auto payout = placed.GetReward();
    benchmark::DoNotOptimize(payout);
  }
}
BENCHMARK(BM_LongBattleCard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tolvarin::bench
