/*
 * Checks where log lines go: to a replaceable sink, to a bounded list of recent lines, and through
 * the default sink to a file. Log's state is static and outlives a test, so the fixture clears the
 * recent lines before and resets the sink and file after.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/TestSupport.h"

namespace {

using engine::Log;

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::ClearRecent(); }
  void TearDown() override {
    Log::SetSink(nullptr);
    Log::SetFile("");
  }
};

TEST_F(LogTest, SinkCapturesLines) {
  std::vector<std::string> lines;
  Log::SetSink([&](std::string_view line) { lines.emplace_back(line); });
  Log::Debug("first");
  Log::Debug("缺少图片 Icons/剑");
  EXPECT_EQ(lines, (std::vector<std::string>{"first", "缺少图片 Icons/剑"}));
}

TEST_F(LogTest, RecentKeepsTheLastLinesInOrder) {
  Log::SetSink([](std::string_view) {});
  for (int i = 0; i < 250; ++i)
    Log::Debug("line " + std::to_string(i));
  const std::vector<std::string> recent = Log::Recent();
  ASSERT_EQ(recent.size(), Log::RecentCapacity);
  EXPECT_EQ(recent.front(), "line 50");
  EXPECT_EQ(recent.back(), "line 249");
}

TEST_F(LogTest, SinkMayLogAgain) {
  int depth = 0;
  Log::SetSink([&](std::string_view) {
    // The counter lets just the first call log again; without it the sink would recurse without
    // end.
    if (depth++ == 0) Log::Debug("nested");
  });
  Log::Debug("outer");
  EXPECT_EQ(depth, 2);
}

TEST_F(LogTest, DefaultSinkAppendsToTheLogFile) {
  tolvarin::test::TempFolder folder;
  const std::string path = (folder.Path() / "dev.log").string();
  { std::ofstream(path) << "earlier\n"; }
  Log::SetSink(nullptr);
  Log::SetFile(path);
  Log::Debug("to the file");
  Log::SetFile("");
  Log::Debug("not to the file");
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "earlier\nto the file\n");
}

}  // namespace
