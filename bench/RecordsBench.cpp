// Loading, saving and copying, each measured beside the raw parse and dump of the same JSON text
// with the same JSON library, so the cost of the reflection layer reads as a ratio.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "bench/BenchFixtures.h"
#include "engine/json/Reflect.h"
#include "game/characters/NpcData.h"
#include "game/session/GameData.h"

namespace {

using tolvarin::GameData;
using tolvarin::NpcData;

const std::string& LargeSaveText() {
  static const std::string text = engine::json::Write(tolvarin::bench::LargeSave());
  return text;
}

void BM_SaveWrite(benchmark::State& state) {
  const GameData& save = tolvarin::bench::LargeSave();
  for (auto _ : state) {
    std::string text = engine::json::Write(save);
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(state.iterations() * int64_t(LargeSaveText().size()));
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMillisecond);

void BM_SaveWrite_RawDump(benchmark::State& state) {
  const nlohmann::json dom = nlohmann::json::parse(LargeSaveText());
  for (auto _ : state) {
    std::string text = dom.dump();
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(state.iterations() * int64_t(LargeSaveText().size()));
}
BENCHMARK(BM_SaveWrite_RawDump)->Unit(benchmark::kMillisecond);

void BM_SaveRead(benchmark::State& state) {
  const std::string& text = LargeSaveText();
  for (auto _ : state) {
    GameData loaded;
    engine::Status status = engine::json::Read(text, loaded);
    if (!status) state.SkipWithError(status.Error().c_str());
    benchmark::DoNotOptimize(loaded);
  }
  state.SetBytesProcessed(state.iterations() * int64_t(text.size()));
}
BENCHMARK(BM_SaveRead)->Unit(benchmark::kMillisecond);

void BM_SaveRead_RawParse(benchmark::State& state) {
  const std::string& text = LargeSaveText();
  for (auto _ : state) {
    nlohmann::json dom = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(dom);
  }
  state.SetBytesProcessed(state.iterations() * int64_t(text.size()));
}
BENCHMARK(BM_SaveRead_RawParse)->Unit(benchmark::kMillisecond);

void BM_CharacterDeepCopy(benchmark::State& state) {
  const NpcData& npc = tolvarin::bench::RichCharacter();
  for (auto _ : state) {
    NpcData copy = engine::json::DeepCopy(npc);
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_CharacterDeepCopy)->Unit(benchmark::kMicrosecond);

void BM_CharacterDeepCopy_RawParseDump(benchmark::State& state) {
  const std::string text = engine::json::Write(tolvarin::bench::RichCharacter());
  for (auto _ : state) {
    std::string again = nlohmann::json::parse(text).dump();
    benchmark::DoNotOptimize(again);
  }
}
BENCHMARK(BM_CharacterDeepCopy_RawParseDump)->Unit(benchmark::kMicrosecond);

void BM_LoadContent(benchmark::State& state) {
  for (auto _ : state) {
    bool ok = tolvarin::bench::LoadContentOnce();
    if (!ok) state.SkipWithError("the content did not load");
  }
}
BENCHMARK(BM_LoadContent)->Unit(benchmark::kMillisecond);

void BM_LoadContent_RawParseDump(benchmark::State& state) {
  const std::vector<std::string>& texts = tolvarin::bench::ContentTexts();
  for (auto _ : state) {
    for (const std::string& text : texts) {
      std::string again = nlohmann::json::parse(text).dump();
      benchmark::DoNotOptimize(again);
    }
  }
}
BENCHMARK(BM_LoadContent_RawParseDump)->Unit(benchmark::kMillisecond);

// The same on the shipped content: the figure that matters for a player's start-up.
void BM_LoadShippedContent(benchmark::State& state) {
  for (auto _ : state) {
    bool ok = tolvarin::bench::LoadContentOnce(tolvarin::bench::Content::Shipped);
    if (!ok) state.SkipWithError("the shipped content did not load");
  }
}
BENCHMARK(BM_LoadShippedContent)->Unit(benchmark::kMillisecond);

void BM_LoadShippedContent_RawParseDump(benchmark::State& state) {
  const auto& texts = tolvarin::bench::ContentTexts(tolvarin::bench::Content::Shipped);
  for (auto _ : state) {
    for (const std::string& text : texts) {
      std::string again = nlohmann::json::parse(text).dump();
      benchmark::DoNotOptimize(again);
    }
  }
}
BENCHMARK(BM_LoadShippedContent_RawParseDump)->Unit(benchmark::kMillisecond);

}  // namespace
