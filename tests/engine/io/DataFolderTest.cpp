/*
 * Checks which folder DataFolder gives and when it comes into being: a path handed to Set is used
 * as it is, and after an empty Set the path follows TOLVARIN_DATA or, without it, a "tolvarin"
 * folder under XDG_DATA_HOME. The environment and the chosen folder belong to the whole process,
 * so the fixture puts them back after a test.
 */
#include "engine/io/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::DataFolder;

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* xdg = std::getenv("XDG_DATA_HOME")) savedXdg_ = xdg;
  }
  void TearDown() override {
    unsetenv("TOLVARIN_DATA");
    // An unset and an empty XDG_DATA_HOME both leave savedXdg_ empty, and both end up unset here.
    if (savedXdg_.empty()) {
      unsetenv("XDG_DATA_HOME");
    } else {
      setenv("XDG_DATA_HOME", savedXdg_.c_str(), 1);
    }
    DataFolder::Set({});
  }
  std::string savedXdg_;
  tolvarin::test::TempFolder folder_;
};

TEST_F(DataFolderTest, SetFolderIsCreatedOnFirstUse) {
  const fs::path wanted = folder_.Path() / "nested" / "data";
  const uint64_t before = DataFolder::Generation();
  DataFolder::Set(wanted);
  EXPECT_NE(DataFolder::Generation(), before);
  // Must come before the Path() call below, since that call is what creates the folder, with its
  // missing parent; Set merely records the path.
  EXPECT_FALSE(fs::exists(wanted));
  EXPECT_EQ(DataFolder::Path(), wanted);
  EXPECT_TRUE(fs::is_directory(wanted));
}

TEST_F(DataFolderTest, DefaultFollowsTheEnvironment) {
  const fs::path fromEnv = folder_.Path() / "env";
  setenv("TOLVARIN_DATA", fromEnv.c_str(), 1);
  // The empty Set drops the earlier choice, so the next Path() is worked out from the environment
  // as it now stands.
  DataFolder::Set({});
  EXPECT_EQ(DataFolder::Path(), fromEnv);

  unsetenv("TOLVARIN_DATA");
  setenv("XDG_DATA_HOME", folder_.Str().c_str(), 1);
  DataFolder::Set({});
  EXPECT_EQ(DataFolder::Path(), folder_.Path() / "tolvarin");
}

}  // namespace
