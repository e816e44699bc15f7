#pragma once

#include <filesystem>
#include <string>

namespace tolvarin::test {

// A fresh, empty folder under the system temp folder, removed when the object dies.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string Str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// The folder of small content fixtures shipped with the tests.
std::filesystem::path FixturesDir();

}  // namespace tolvarin::test
