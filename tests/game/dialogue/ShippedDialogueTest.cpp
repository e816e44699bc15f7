/*
 * Checks the content folder itself rather than texts written by a test. One test compiles each Lua
 * file of the Dialogue folder without running it; the other loads and validates the flowcharts and
 * looks up the charts and blocks that are needed by name. Problems are reported one by one, so a
 * single run lists them together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/flow/FlowchartSet.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/script/LuaState.h"
#include "tests/support/TestSupport.h"

extern "C" {
#include <lua.h>
}

namespace tolvarin {
namespace {

std::filesystem::path ShippedContent() {
  return test::FixturesDir() / ".." / ".." / "content";
}

// Every dialogue script of the shipped content compiles (loaded, not run).
TEST(ShippedDialogueTest, EveryScriptCompiles) {
  engine::LuaState lua;
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ShippedContent() / "Dialogue")) {
    if (entry.path().extension() != ".lua") continue;
    std::string code;
    ASSERT_TRUE(engine::Files::ReadText(entry.path(), code).IsOk());
    lua_State* L = lua.Raw();
    const engine::Status loaded =
        engine::LuaState::LoadChunk(L, code, entry.path().filename().string());
    EXPECT_TRUE(loaded.IsOk()) << loaded.Error();
    // A loaded chunk stays on the Lua stack. Dropping it keeps the one shared state from growing
    // with every file.
    if (loaded.IsOk()) lua_pop(L, 1);
    ++count;
  }
  // Without this, a folder with no scripts would pass, since the loop would check nothing.
  EXPECT_GT(count, 0);
}

// The shipped flowcharts read and have nothing that would fail only when reached.
TEST(ShippedDialogueTest, EveryFlowchartReadsAndValidates) {
  const auto saved = engine::Resources::ContentFolder();
  engine::Resources::SetContentFolder(ShippedContent());
  engine::flow::FlowchartSet set;
  const auto errors = set.Load("Flowcharts");
  // The folder is restored before the checks, because a failing ASSERT leaves the test at once and
  // later tests would then read the wrong content.
  engine::Resources::SetContentFolder(saved);
  for (const std::string& e : errors)
    ADD_FAILURE() << e;
  for (const auto& p : set.Validate())
    ADD_FAILURE() << p.Text();
  ASSERT_NE(set.Find("Settings"), nullptr);
  ASSERT_NE(set.Find("MissMain0"), nullptr);
  EXPECT_TRUE(set.Find("Settings")->HasBlock("创建对话主角"));
  EXPECT_TRUE(set.Find("Settings")->HasBlock("创建对话旁白"));
  EXPECT_TRUE(set.FindBlockOwner("游戏开始") != nullptr);
  EXPECT_TRUE(set.FindBlockOwner("游戏开始简略") != nullptr);
}

}  // namespace
}  // namespace tolvarin
