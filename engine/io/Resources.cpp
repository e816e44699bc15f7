/*
 * Maps resource paths, which carry no extension, to files below one content folder shared by the
 * whole process. FindFile does the lookup: it refuses a path that could climb out of the folder,
 * then tries the given extensions in order; Exists, PictureExists and ReadText build on it. The
 * folder sits in a mutex-guarded state and is empty until SetContentFolder runs.
 * DefaultContentFolder merely works out a value and does not store it.
 */
#include "engine/io/Resources.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>

#include "engine/io/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct ResourceState {
  std::mutex mutex;
  fs::path folder;
};

ResourceState& State() {
  static ResourceState state;
  return state;
}

bool IsFolder(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

// Gives an empty path when the link cannot be read; DefaultContentFolder then goes straight to its
// fallback.
fs::path ExecutableFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

}  // namespace

void Resources::SetContentFolder(const fs::path& folder) {
  ResourceState& s = State();
  std::lock_guard lock(s.mutex);
  s.folder = folder;
}

// Returns a copy made under the lock, so callers touch the disk without holding the mutex.
fs::path Resources::ContentFolder() {
  ResourceState& s = State();
  std::lock_guard lock(s.mutex);
  return s.folder;
}

bool Resources::IsSafeResourcePath(std::string_view resourcePath) {
  if (resourcePath.empty() || resourcePath.front() == '/') return false;
  if (resourcePath.find('\0') != std::string_view::npos) return false;
  if (resourcePath.find('\\') != std::string_view::npos) return false;
  // ".." only matters as a whole component; "a..b" is an ordinary name.
  size_t start = 0;
  // The bound is <= so that the empty piece after a trailing '/' is visited too; substr accepts a
  // start equal to the size. "a/../b" gives "a", then ".." and is refused.
  while (start <= resourcePath.size()) {
    size_t end = resourcePath.find('/', start);
    if (end == std::string_view::npos) end = resourcePath.size();
    if (resourcePath.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

const std::vector<std::string>& Resources::TextExtensions() {
  static const std::vector<std::string> extensions = {".json", ".txt", ".lua", ".md", ""};
  return extensions;
}

std::optional<fs::path> Resources::FindFile(std::string_view resourcePath,
                                            const std::vector<std::string>& extensions) {
  if (!IsSafeResourcePath(resourcePath)) return std::nullopt;
  const fs::path base = ContentFolder() / fs::path(std::string(resourcePath));
  for (const std::string& ext : extensions) {
    fs::path candidate = base;
    // += adds the text without a separator and keeps dots already in the name: "Data/v1.2" becomes
    // "Data/v1.2.json", where replace_extension would drop the ".2".
    candidate += ext;
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

bool Resources::Exists(std::string_view resourcePath) {
  return FindFile(resourcePath, TextExtensions()).has_value();
}

bool Resources::Exists(std::string_view resourcePath, const std::vector<std::string>& extensions) {
  return FindFile(resourcePath, extensions).has_value();
}

const std::vector<std::string>& Resources::PictureExtensions() {
  static const std::vector<std::string> extensions = {".png", ".jpg", ".jpeg", ""};
  return extensions;
}

bool Resources::PictureExists(std::string_view resourcePath) {
  return Exists(resourcePath, PictureExtensions());
}

std::vector<std::string> Resources::ListPictures(std::string_view folder) {
  std::vector<std::string> out;
  if (!IsSafeResourcePath(folder)) return out;
  const fs::path base = ContentFolder() / fs::path(std::string(folder));
  std::error_code ec;
  if (!fs::is_directory(base, ec)) return out;
  for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_symlink(ec) || !it->is_regular_file(ec)) continue;
    const fs::path& file = it->path();
    std::string ext = file.extension().string();
    for (char& c : ext)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != ".png" && ext != ".jpg" && ext != ".jpeg") continue;
    std::string prefix(folder);
    // back() is valid here because an empty folder was refused above. "Puzzles" and "Puzzles/"
    // both give "Puzzles/a".
    if (prefix.back() != '/') prefix += '/';
    out.push_back(prefix + file.stem().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

const std::vector<std::string>& Resources::SoundExtensions() {
  static const std::vector<std::string> extensions = {".wav", ".ogg", ".mp3", ""};
  return extensions;
}

Status Resources::ReadText(std::string_view resourcePath, std::string& out) {
  const std::string name(resourcePath);
  // Checked here as well as in FindFile, which answers nullopt both for a refused path and for a
  // missing file; this keeps the two errors apart.
  if (!IsSafeResourcePath(resourcePath)) {
    return Status::Fail("refused resource path \"" + name + "\"");
  }
  const std::optional<fs::path> file = FindFile(resourcePath, TextExtensions());
  if (!file) {
    return Status::Fail("resource \"" + name + "\" not found in " + ContentFolder().string());
  }
  Status read = Files::ReadText(*file, out);
  if (!read) return Status::Fail("resource \"" + name + "\": " + read.Error());
  return Status::Ok();
}

fs::path Resources::DefaultContentFolder(std::string_view contentOption, const fs::path& fallback) {
  // The option and the environment variable are taken without looking at the disk; the two folders
  // near the executable must exist to be chosen.
  if (!contentOption.empty()) return fs::path(std::string(contentOption));
  if (const char* env = std::getenv("TOLVARIN_CONTENT"); env && *env) return env;
  const fs::path exeFolder = ExecutableFolder();
  if (!exeFolder.empty()) {
    if (fs::path next = exeFolder / "content"; IsFolder(next)) return next;
    // For an executable in /opt/bin this tries /opt/share/tolvarin/content; lexically_normal
    // removes the ".." from the text alone, without following links.
    if (fs::path installed =
            (exeFolder / ".." / "share" / "tolvarin" / "content").lexically_normal();
        IsFolder(installed)) {
      return installed;
    }
  }
  return fallback;
}

}  // namespace engine
