// Runs the benchmarks, then prints each measured figure against its raw JSON counterpart
// (a benchmark named X beside one named X_Raw...) and each frame against the 60 Hz budget.
// `--shot FILE [--shot-size WxH]` writes the benchmarked frame as a PNG instead.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "bench/FrameScene.h"
#include "engine/base/Log.h"

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      times_[run.benchmark_name()] = run.GetAdjustedRealTime();
      if (auto it = run.counters.find("budget"); it != run.counters.end()) {
        budgets_[run.benchmark_name()] = Budget{run.GetAdjustedCPUTime(), it->second.value};
      }
    }
  }

  void PrintBudgets() const {
    if (budgets_.empty()) return;
    std::printf("\n%-48s %12s %16s\n", "frame", "cpu", "share of 16.67 ms");
    for (const auto& [name, b] : budgets_) {
      std::printf("%-48s %12.3f %15.1f%%\n", name.c_str(), b.Cpu, b.Share * 100.0);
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
  struct Budget {
    double Cpu = 0.0;  // in the benchmark's unit
    double Share = 0.0;
  };
  std::map<std::string, double> times_;
  std::map<std::string, Budget> budgets_;
};

// Handles --shot; returns -1 when it was not asked for, else the exit code.
int WriteShotIfAsked(int argc, char** argv) {
  const char* file = nullptr;
  int width = 1600;
  int height = 900;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--shot") == 0) file = argv[i + 1];
    if (std::strcmp(argv[i], "--shot-size") == 0 &&
        std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2) {
      std::fprintf(stderr, "--shot-size wants WxH, got %s\n", argv[i + 1]);
      return 1;
    }
  }
  if (!file) return -1;
  const engine::Status written = tolvarin::bench::WriteFrameShot(file, width, height);
  if (!written) {
    std::fprintf(stderr, "%s\n", written.Error().c_str());
    return 1;
  }
  std::printf("wrote %s (%dx%d)\n", file, width, height);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Content loading logs its progress; keep the figures readable.
  engine::Log::SetSink([](std::string_view) {});
  if (const int shot = WriteShotIfAsked(argc, argv); shot >= 0) return shot;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  reporter.PrintBudgets();
  benchmark::Shutdown();
  return 0;
}
