/*
 * Decides which folder holds the user's files and creates it when it is first asked for. One state
 * behind a mutex keeps the choice, the resolved path and a counter that Set raises, so callers can
 * notice a change.
 */
#include "engine/io/DataFolder.h"

#include <cstdlib>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct FolderState {
  std::mutex mutex;
  fs::path chosen;
  fs::path resolved;
  bool ensured = false;
  uint64_t generation = 0;
};

FolderState& State() {
  static FolderState state;
  return state;
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

fs::path DefaultFolder() {
  if (std::string data = Env("TOLVARIN_DATA"); !data.empty()) return data;
  // A relative XDG_DATA_HOME is passed over and HOME is tried next, as the XDG base directory
  // rules ask.
  if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty() && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / "tolvarin";
  }
  if (std::string home = Env("HOME"); !home.empty()) {
    return fs::path(home) / ".local" / "share" / "tolvarin";
  }
  return fs::current_path() / "tolvarin-data";
}

}  // namespace

void DataFolder::Set(const fs::path& path) {
  FolderState& s = State();
  std::lock_guard lock(s.mutex);
  s.chosen = path;
  // Clearing both makes the next Path choose and create again; the environment is not read again
  // otherwise.
  s.resolved.clear();
  s.ensured = false;
  ++s.generation;
}

fs::path DataFolder::Path() {
  FolderState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.resolved.empty()) s.resolved = s.chosen.empty() ? DefaultFolder() : s.chosen;
  if (!s.ensured) {
    Status made = Files::EnsureFolder(s.resolved);
    if (!made) Log::Debug("data folder: " + made.Error());
    // After a failure the path is still returned, and the next Path call tries to create the
    // folder again.
    s.ensured = made.IsOk();
  }
  return s.resolved;
}

uint64_t DataFolder::Generation() {
  FolderState& s = State();
  std::lock_guard lock(s.mutex);
  return s.generation;
}

}  // namespace engine
