/*
 * Makes uniquely named scratch folders for tests, deletes them with their contents, and supplies
 * the fixtures path.
 */
#include "tests/support/TestSupport.h"

#include <atomic>
#include <random>
#include <system_error>

#include <unistd.h>

namespace tolvarin::test {

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  for (;;) {
    path_ = base / ("tolvarin-test-" + std::to_string(::getpid()) + "-" +
                    std::to_string(counter++) + "-" + std::to_string(rd() % 100000));
    std::error_code ec;
    // False for a folder that already exists, so a name clash draws another name.
    if (std::filesystem::create_directories(path_, ec)) break;
  }
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code overload reports failure without throwing from the destructor.
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path FixturesDir() {
  return TOLVARIN_TEST_FIXTURES;
}

}  // namespace tolvarin::test
