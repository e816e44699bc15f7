#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Status.h"
#include "engine/base/Utf8.h"

namespace engine {

// Whole-file reads and crash-safe writes. Every write goes through a temporary file in the same
// folder and a rename, so a crash never leaves half a file where the old one was.
class Files {
 public:
  static constexpr uint64_t DefaultMaxBytes = 64ull * 1024 * 1024;

  // Reads the whole file; a leading UTF-8 byte-order mark is skipped. Files above maxBytes are
  // refused rather than read. `out` is untouched on failure.
  static Status ReadText(const std::filesystem::path& path, std::string& out,
                         uint64_t maxBytes = DefaultMaxBytes);

  // Writes "name.tmp-<pid>" next to `path`, flushes and syncs it, then renames it over `path`.
  // On any failure the temporary file is removed and the old file stays as it was.
  static Status WriteTextAtomic(const std::filesystem::path& path, std::string_view text,
                                bool withBom = false);

  static bool Exists(const std::filesystem::path& path);
  // Removing a file that is not there succeeds.
  static Status Remove(const std::filesystem::path& path);
  // Creates the folder and its parents when missing.
  static Status EnsureFolder(const std::filesystem::path& path);
  // Names of the regular files directly in `folder` ending with `extension` (all when empty),
  // sorted by byte order. A missing folder gives an empty list.
  static std::vector<std::string> List(const std::filesystem::path& folder,
                                       std::string_view extension = {});

  // Whether `name` may be used as one file name inside a folder we own: non-empty, at most 120
  // bytes of valid UTF-8, no separators, no control characters, not "." or "..".
  static bool IsPlainFileName(std::string_view name);

  // Makes WriteTextAtomic fail after writing the temporary file and before the rename.
  static void SetFailBeforeRenameForTests(bool fail);
};

}  // namespace engine
