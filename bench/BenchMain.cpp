// Runs the benchmarks, then prints each measured figure against its plain-JSON counterpart
// (a benchmark named X beside one named X_Raw...) with the goal where there is one, and each
// frame as a percent of the 60 Hz budget. `--shot FILE [--shot-size WxH]` writes the
// benchmarked frame as a PNG instead.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>

#include "bench/FrameScene.h"
#include "engine/base/Log.h"

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      // CPU time: every figure is single-threaded, and it holds on a busy machine.
      times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
      // The frame benchmarks say so in their label (FrameBench.cpp).
      if (run.report_label.find("of a 60 Hz frame") != std::string::npos) {
        const double seconds =
            run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        frames_[run.benchmark_name()] = Frame{seconds * 1e3, seconds * 60.0 * 100.0};
      }
    }
  }

  void PrintFrames() const {
    if (frames_.empty()) return;
    std::printf("\n%-48s %10s %20s\n", "frame", "cpu ms", "share of 16.67 ms");
    for (const auto& [name, f] : frames_) {
      std::printf("%-48s %10.3f %19.1f%%\n", name.c_str(), f.CpuMs, f.Percent);
    }
  }

  void PrintRatios() const {
    std::printf("\n%-34s %12s %12s %8s %8s\n", "cpu time", "ours", "plain JSON", "ratio", "goal");
    for (const auto& [name, ours] : times_) {
      auto raw = times_.end();
      for (auto it = times_.begin(); it != times_.end(); ++it) {
        if (it->first.rfind(name + "_Raw", 0) == 0) raw = it;
      }
      if (raw == times_.end()) continue;
      const double ratio = raw->second > 0 ? ours / raw->second : 0.0;
      std::printf("%-34s %12.3f %12.3f %8.2f", name.c_str(), ours, raw->second, ratio);
      if (auto goal = kGoals.find(name); goal != kGoals.end()) {
        std::printf(" %3s %4.2f", ratio <= goal->second ? "<=" : ">", goal->second);
      }
      std::printf("\n");
    }
  }

 private:
  struct Frame {
    double CpuMs = 0.0;
    double Percent = 0.0;
  };
  // The ratios the loaders aim at against a plain parse of the same files.
  inline static const std::map<std::string, double, std::less<>> kGoals = {
      {"BM_LoadGame", 1.3}, {"BM_LoadShippedContent", 1.2}};
  std::map<std::string, double> times_;
  std::map<std::string, Frame> frames_;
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

constexpr const char* kUsage =
    "usage: tolvarin-bench [--shot FILE [--shot-size WxH]] [benchmark flags]\n"
    "Runs the benchmarks, then prints each figure against its plain-JSON counterpart as a ratio\n"
    "and each frame as a percent of the 60 Hz frame budget.\n"
    "  --shot FILE        write the benchmarked frame as a PNG instead of measuring\n"
    "  --shot-size WxH    the size of that picture (default: 1600x900)\n"
    "The flags of the benchmark library follow:\n\n";

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      std::fflush(stdout);
      // The library prints its own flags and exits.
      char help[] = "--help";
      char* args[] = {argv[0], help, nullptr};
      int count = 2;
      benchmark::Initialize(&count, args);
      return 0;
    }
  }
  // Content loading logs its progress; keep the figures readable.
  engine::Log::SetSink([](std::string_view) {});
  if (const int shot = WriteShotIfAsked(argc, argv); shot >= 0) return shot;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  reporter.PrintFrames();
  benchmark::Shutdown();
  return 0;
}
