#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/Status.h"

namespace engine {

// The preferences store: string values by key in "prefs.json" in the data folder. Every Set is
// written at once (atomically). A corrupt file reads as empty and is replaced by the next Set.
// The store reloads by itself when the data folder changes.
class Prefs {
 public:
  static constexpr const char* FileName = "prefs.json";

  static bool Has(std::string_view key);
  static std::string Get(std::string_view key, std::string_view fallback = {});
  static Status Set(std::string_view key, std::string_view value);
  static Status Remove(std::string_view key);
  // Drops the cached values; the next access reads the file again.
  static void Reload();
  // Where the file lies inside the data folder (FileName unless a program moves it, for example
  // into a folder where none of its other files can land). While no file exists there, the one
  // at `former` (if given) is read, and the next Set writes the new place.
  static void SetLocation(const std::filesystem::path& relative,
                          const std::filesystem::path& former = {});
};

}  // namespace engine
