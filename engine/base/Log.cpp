/*
 * Sends each debug line either to the installed sink or, when there is none, to stderr and the
 * optional append file. Both routes keep the latest lines in a bounded queue. All of this sits in
 * one shared state, and every public call takes its mutex before touching it.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  Log::Sink sink;
  std::string filePath;
  std::ofstream file;
  std::deque<std::string> recent;
};

LogState& State() {
  // Built on first use, so a static initialiser in another source may already log.
  static LogState state;
  return state;
}

}  // namespace

void Log::Debug(std::string_view line) {
  LogState& s = State();
  Sink sink;
  {
    std::lock_guard lock(s.mutex);
    s.recent.emplace_back(line);
    while (s.recent.size() > RecentCapacity)
      s.recent.pop_front();
    // Copied under the lock, so a concurrent SetSink cannot replace the function while it runs
    // below.
    sink = s.sink;
    if (!sink) {
      std::cerr << "[dev] " << line << '\n';
      if (s.file.is_open()) {
        s.file << line << '\n';
        s.file.flush();
      }
      return;
    }
  }
  // Called outside the lock so a sink may log again without deadlocking.
  sink(line);
}

void Log::SetSink(Sink sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.sink = std::move(sink);
}

void Log::SetFile(const std::string& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file.is_open()) s.file.close();
  s.filePath = path;
  if (!path.empty()) s.file.open(path, std::ios::app | std::ios::binary);
}

std::vector<std::string> Log::Recent() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  return {s.recent.begin(), s.recent.end()};
}

void Log::ClearRecent() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.recent.clear();
}

}  // namespace engine
