/*
 * Reads whole files up to a size limit and replaces files in one step through a temporary file and
 * a rename. Failures come back as a Status with the path and the reason, except in the listing and
 * the yes-or-no queries. The only shared state is a test switch that stops a write just before its
 * rename.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Bom = "\xEF\xBB\xBF";
constexpr size_t MaxFileNameBytes = 120;

// Stays on until it is cleared, and affects every WriteTextAtomic in the process meanwhile.
std::atomic<bool> failBeforeRename{false};

std::string ErrnoText(int err) {
  return std::strerror(err);
}

Status WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return Status::Fail(ErrnoText(errno));
    }
    // write may take only part of the data, so the loop goes on with the rest; a call interrupted
    // by a signal is simply repeated.
    data.remove_prefix(static_cast<size_t>(n));
  }
  return Status::Ok();
}

// Makes the rename itself durable; a folder that cannot be synced is not an error worth failing.
void SyncFolder(const fs::path& folder) {
  // A bare file name has an empty parent path, which here means the current folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

Status Files::ReadText(const fs::path& path, std::string& out, uint64_t maxBytes) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    return Status::Fail("cannot read " + path.string() + ": no such file");
  }
  const uintmax_t size = fs::file_size(path, ec);
  if (ec) return Status::Fail("cannot read " + path.string() + ": " + ec.message());
  // Checked before the reserve below, so an oversized file costs no memory. A file of exactly
  // maxBytes is accepted.
  if (size > maxBytes) {
    return Status::Fail("cannot read " + path.string() + ": " + std::to_string(size) +
                        " bytes is above the limit of " + std::to_string(maxBytes));
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return Status::Fail("cannot open " + path.string());
  std::string text;
  text.reserve(static_cast<size_t>(size));
  char buf[64 * 1024];
  // The last read usually comes up short and sets the fail bit, yet gcount still tells how many
  // bytes arrived. They are appended before the loop condition is tested again, so the tail is not
  // lost.
  while (in) {
    in.read(buf, sizeof buf);
    text.append(buf, static_cast<size_t>(in.gcount()));
    // The file may have grown since its size was taken.
    if (text.size() > maxBytes) {
      return Status::Fail("cannot read " + path.string() + ": above the limit of " +
                          std::to_string(maxBytes) + " bytes");
    }
  }
  // Reaching the end also leaves the stream failed; only bad() marks a real read error.
  if (in.bad()) return Status::Fail("cannot read " + path.string());
  if (text.starts_with(Bom)) text.erase(0, Bom.size());
  out = std::move(text);
  return Status::Ok();
}

Status Files::WriteTextAtomic(const fs::path& path, std::string_view text, bool withBom) {
  if (path.filename().empty()) return Status::Fail("cannot write " + path.string() + ": no name");
  const fs::path folder = path.parent_path();
  fs::path temp = path;
  // The process id keeps two processes writing the same path off each other's temporary file. The
  // same folder means the same file system, which rename needs.
  temp += ".tmp-" + std::to_string(::getpid());

  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Status::Fail("cannot write " + path.string() + ": " + ErrnoText(errno));

  // Removal errors are ignored so that the first cause is the one reported; callers take the errno
  // text before this can change errno.
  auto fail = [&](const std::string& why) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return Status::Fail("cannot write " + path.string() + ": " + why);
  };

  Status written = withBom ? WriteAll(fd, Bom) : Status::Ok();
  if (written) written = WriteAll(fd, text);
  // The data must be on disk before the rename: otherwise a crash could leave the new name
  // pointing at missing content.
  if (written && ::fsync(fd) != 0) written = Status::Fail(ErrnoText(errno));
  // The descriptor is closed whatever happened before, but a close error counts only when no
  // earlier one is held.
  if (::close(fd) != 0 && written) written = Status::Fail(ErrnoText(errno));
  if (!written) return fail(written.Error());
  if (failBeforeRename.load()) return fail("simulated failure before rename");
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail(ErrnoText(errno));
  SyncFolder(folder);
  return Status::Ok();
}

bool Files::Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

Status Files::Remove(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) return Status::Fail("cannot remove " + path.string() + ": " + ec.message());
  return Status::Ok();
}

Status Files::EnsureFolder(const fs::path& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return Status::Ok();
  fs::create_directories(path, ec);
  if (ec || !fs::is_directory(path)) {
    return Status::Fail("cannot create folder " + path.string() +
                        (ec ? ": " + ec.message() : std::string()));
  }
  return Status::Ok();
}

std::vector<std::string> Files::List(const fs::path& folder, std::string_view extension) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return names;
  for (const fs::directory_entry& entry : it) {
    std::error_code typeError;
    // An entry whose type cannot be read gives false and is skipped, without ending the listing.
    if (!entry.is_regular_file(typeError)) continue;
    std::string name = entry.path().filename().string();
    // The name must be longer than the extension: for ".json", "a.json" is listed and a file
    // called just ".json" is not.
    if (!extension.empty() && !(name.size() > extension.size() && name.ends_with(extension))) {
      continue;
    }
    names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool Files::IsPlainFileName(std::string_view name) {
  if (name.empty() || name.size() > MaxFileNameBytes) return false;
  if (name == "." || name == "..") return false;
  // Unsigned matters: where char is signed, bytes from 0x80 up would be negative, fall below 0x20
  // and rule out every non-ASCII name.
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
  }
  return IsValidUtf8(name);
}

void Files::SetFailBeforeRenameForTests(bool fail) {
  failBeforeRename.store(fail);
}

}  // namespace engine
