#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {

// The per-user writable folder (preferences, saves, logs).
class DataFolder {
 public:
  // Overrides the folder (the --data option, tests). An empty path returns to the default.
  static void Set(const std::filesystem::path& path);
  // The folder in use, created on first use. Without Set: $TOLVARIN_DATA, else
  // $XDG_DATA_HOME/tolvarin, else ~/.local/share/tolvarin.
  static std::filesystem::path Path();
  // Changes whenever Set is called, so stores that cache files from the folder can reload.
  static uint64_t Generation();
};

}  // namespace engine
