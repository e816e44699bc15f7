// Runs the benchmarks, then prints each measured figure against its raw JSON counterpart
// (a benchmark named X beside one named X_Raw...).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "engine/base/Log.h"

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
  }

  void PrintRatios() const {
    std::printf("\n%-34s %14s %14s %8s\n", "measured", "ours", "raw JSON", "ratio");
    for (const auto& [name, ours] : times_) {
      auto raw = times_.end();
      for (auto it = times_.begin(); it != times_.end(); ++it) {
        if (it->first.rfind(name + "_Raw", 0) == 0) raw = it;
      }
      if (raw == times_.end()) continue;
      std::printf("%-34s %14.3f %14.3f %8.2f\n", name.c_str(), ours, raw->second,
                  raw->second > 0 ? ours / raw->second : 0.0);
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  // Content loading logs its progress; keep the figures readable.
  engine::Log::SetSink([](std::string_view) {});
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
