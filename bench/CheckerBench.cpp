// The content checker on a folder whose small talk has tens of thousands of people: the raw,
// order-keeping read of a file must stay linear in the size of an object.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/OrderedMap.h"
#include "engine/json/Reflect.h"
#include "game/content/ContentChecker.h"

namespace {

namespace fs = std::filesystem;

// {"路人0": ["你好。", "今天天气不错。"], ...} with `keys` people.
std::string TalkText(int keys) {
  std::string text = "{";
  for (int i = 0; i < keys; ++i) {
    if (i != 0) text += ",";
    text += "\"路人" + std::to_string(i) + "\":[\"你好。\",\"今天天气不错。\"]";
  }
  return text + "}";
}

// A copy of the small valid content whose NormalTalk has `keys` people; made once per size.
const fs::path& TalkFolder(int keys) {
  static std::map<int, fs::path> folders;
  auto it = folders.find(keys);
  if (it != folders.end()) return it->second;
  const fs::path folder =
      fs::temp_directory_path() / ("tolvarin-bench-talk-" + std::to_string(keys));
  fs::remove_all(folder);
  fs::copy(fs::path(TOLVARIN_TEST_FIXTURES) / "broken" / "valid", folder,
           fs::copy_options::recursive);
  std::ofstream(folder / "NormalTalk.json", std::ios::trunc) << TalkText(keys);
  return folders.emplace(keys, folder).first->second;
}

void BM_CheckTalk(benchmark::State& state) {
  const int keys = static_cast<int>(state.range(0));
  const fs::path& folder = TalkFolder(keys);
  for (auto _ : state) {
    tolvarin::CheckReport report = tolvarin::CheckContentFolder(folder);
    benchmark::DoNotOptimize(report);
  }
  state.SetComplexityN(keys);
}
BENCHMARK(BM_CheckTalk)
    ->Arg(7500)
    ->Arg(15000)
    ->Arg(30000)
    ->Arg(60000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The check of a 60,000-key talk file, against the game's own read of that file alone.
void BM_CheckTalk60k(benchmark::State& state) {
  const fs::path& folder = TalkFolder(60000);
  for (auto _ : state) {
    tolvarin::CheckReport report = tolvarin::CheckContentFolder(folder);
    benchmark::DoNotOptimize(report);
  }
}
BENCHMARK(BM_CheckTalk60k)->Unit(benchmark::kMillisecond);

void BM_CheckTalk60k_RawGameReader(benchmark::State& state) {
  const std::string text = TalkText(60000);
  for (auto _ : state) {
    engine::OrderedMap<std::string, std::vector<std::string>> talk;
    engine::Status status = engine::json::Read(text, talk);
    if (!status) state.SkipWithError(status.Error().c_str());
    benchmark::DoNotOptimize(talk);
  }
}
BENCHMARK(BM_CheckTalk60k_RawGameReader)->Unit(benchmark::kMillisecond);

// What the checker read files with before: the plain order-keeping parse looks each key up
// among those before it, so an object of n keys costs n²/2 comparisons.
void BM_PlainOrderedParse(benchmark::State& state) {
  const int keys = static_cast<int>(state.range(0));
  const std::string text = TalkText(keys);
  for (auto _ : state) {
    nlohmann::ordered_json dom = nlohmann::ordered_json::parse(text);
    benchmark::DoNotOptimize(dom);
  }
  state.SetComplexityN(keys);
}
BENCHMARK(BM_PlainOrderedParse)
    ->Arg(7500)
    ->Arg(15000)
    ->Arg(30000)
    ->Complexity(benchmark::oNSquared)
    ->Unit(benchmark::kMillisecond);

}  // namespace
