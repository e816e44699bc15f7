// Loading, saving and copying, each measured beside the plain parse (or dump) of the same JSON
// with the same JSON library, so the cost of the game's readers reads as a ratio: the in-memory
// reflection alone, a save loaded from its file the way a load does it, and the start-up
// content load against the files it reads.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "bench/BenchFixtures.h"
#include "engine/io/Files.h"
#include "engine/json/Reflect.h"
#include "game/characters/NpcData.h"
#include "game/session/GameData.h"
#include "game/session/SaveGuard.h"

namespace {

using tolvarin::GameData;
using tolvarin::NpcData;
using tolvarin::SaveGuard;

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

// A save loaded from its slot file as the game loads one: GameMgr::LoadGame reads and checks
// the file, then the reloaded main scene reads the text it was handed into the running state.
// Keep the two steps in step with GameMgr::LoadGame and GameMgr::StartLoadedGame.
void BM_LoadGame(benchmark::State& state) {
  const std::string path = tolvarin::bench::LargeSaveFile().string();
  for (auto _ : state) {
    std::string text;
    GameData probe;
    engine::Status checked = SaveGuard::ReadSaveFile(path, text, probe);
    GameData loaded;
    engine::Status read = checked ? SaveGuard::ReadSave(text, loaded) : checked;
    if (!read) state.SkipWithError(read.Error().c_str());
    benchmark::DoNotOptimize(loaded);
  }
  state.SetBytesProcessed(state.iterations() * int64_t(LargeSaveText().size()));
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

// The same file read and parsed once into a plain JSON document.
void BM_LoadGame_RawParse(benchmark::State& state) {
  const std::filesystem::path& path = tolvarin::bench::LargeSaveFile();
  for (auto _ : state) {
    std::string text;
    if (!engine::Files::ReadText(path, text)) state.SkipWithError("the save was not read");
    nlohmann::json dom = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(dom);
  }
  state.SetBytesProcessed(state.iterations() * int64_t(LargeSaveText().size()));
}
BENCHMARK(BM_LoadGame_RawParse)->Unit(benchmark::kMillisecond);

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

using tolvarin::bench::Content;

// The main scene started until its content is loaded: the data files read into their records,
// the item tables, the companion templates and the generated equipment tiers.
void LoadContent(benchmark::State& state, Content content) {
  for (auto _ : state) {
    if (!tolvarin::bench::LoadContentOnce(content)) state.SkipWithError("the content did not load");
  }
}

// Exactly the files that load opens, each read and parsed into a plain JSON document.
void ParseContentFiles(benchmark::State& state, Content content) {
  const auto& files = tolvarin::bench::ContentFilesRead(content);
  if (files.empty()) {
    state.SkipWithError("no file was seen opened while the content loaded");
    return;
  }
  for (auto _ : state) {
    for (const std::filesystem::path& file : files) {
      std::string text;
      if (!engine::Files::ReadText(file, text)) state.SkipWithError(file.c_str());
      nlohmann::json dom = nlohmann::json::parse(text);
      benchmark::DoNotOptimize(dom);
    }
  }
  state.SetLabel(std::to_string(files.size()) + " files");
}

void BM_LoadContent(benchmark::State& state) {
  LoadContent(state, Content::Test);
}
BENCHMARK(BM_LoadContent)->Unit(benchmark::kMillisecond);

void BM_LoadContent_RawParse(benchmark::State& state) {
  ParseContentFiles(state, Content::Test);
}
BENCHMARK(BM_LoadContent_RawParse)->Unit(benchmark::kMillisecond);

// The same on the shipped content: the figure that matters for a player's start-up.
void BM_LoadShippedContent(benchmark::State& state) {
  LoadContent(state, Content::Shipped);
}
BENCHMARK(BM_LoadShippedContent)->Unit(benchmark::kMillisecond);

void BM_LoadShippedContent_RawParse(benchmark::State& state) {
  ParseContentFiles(state, Content::Shipped);
}
BENCHMARK(BM_LoadShippedContent_RawParse)->Unit(benchmark::kMillisecond);

}  // namespace
