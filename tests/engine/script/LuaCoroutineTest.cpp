/*
 * Runs scripts as coroutines that pause inside bound C++ calls, resumes them step by step and
 * checks what has run so far and how failures end them. The bound Say and Menu record a line and
 * then call YieldFromC, so one Resume takes a script to its next wait, its end or an error. The
 * recorded lines and Lua globals show how far it got. The last tests cover lifetime: a coroutine
 * that outlives its state, and one destroyed during its own run.
 */
#include "engine/script/LuaCoroutine.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/script/LuaBind.h"
#include "engine/script/LuaFunction.h"
#include "tests/engine/script/ScriptTestSupport.h"

namespace {

using engine::LuaCoroutine;
using engine::LuaState;
using tolvarin::test::Eval;
using tolvarin::test::LogHas;

// A talk panel in miniature: Say shows a line and waits; Menu waits for a choice.
class LuaDialogue : public ::testing::Test {
 protected:
  void SetUp() override {
    lua = std::make_unique<LuaState>();
    lua->Table("DialogMgr")
        .Function("Say",
                  [this](const std::string& line) {
                    // Recorded before the wait, so the line is already there while the script is
                    // still paused on it.
                    lines.push_back(line);
                    lua->YieldFromC();
                  })
        .Function("Menu", [this](const std::vector<std::string>& options) {
          lines.push_back("menu:" + std::to_string(options.size()));
          lua->YieldFromC();
          // A script that waited does not see this 0: the call gives it the value handed to the
          // next Resume.
          return 0;
        });
  }
  std::unique_ptr<LuaState> lua;
  std::vector<std::string> lines;
};

// Creating the coroutine runs nothing. Two waits need three resumes: the third one leaves the
// second Say and runs the rest. Resuming once more after the end is an error.
TEST_F(LuaDialogue, SayWaitsUntilResumed) {
  LuaCoroutine co(*lua, "DialogMgr.Say('一') DialogMgr.Say('二') done = true", "Dialogue/对话");
  EXPECT_TRUE(co.IsSuspended());
  ASSERT_TRUE(co.Resume().IsOk());
  EXPECT_EQ(lines, (std::vector<std::string>{"一"}));
  EXPECT_FALSE(co.IsFinished());
  ASSERT_TRUE(co.Resume().IsOk());
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_EQ(Eval(*lua, "done"), nullptr);
  ASSERT_TRUE(co.Resume().IsOk());
  EXPECT_TRUE(co.IsFinished());
  EXPECT_EQ(Eval(*lua, "done"), true);
  EXPECT_FALSE(co.Resume().IsOk());
}

TEST_F(LuaDialogue, ResumeValuesAreWhatTheWaitingCallReturns) {
  LuaCoroutine co(*lua, "choice = DialogMgr.Menu({'吃饭', '睡觉'})", "Dialogue/菜单");
  ASSERT_TRUE(co.Resume().IsOk());
  EXPECT_EQ(lines, (std::vector<std::string>{"menu:2"}));
  // The 2 becomes the result of the Menu call that is waiting, and from there the value of choice.
  ASSERT_TRUE(co.Resume({nlohmann::json(2)}).IsOk());
  EXPECT_TRUE(co.IsFinished());
  EXPECT_EQ(Eval(*lua, "choice"), 2);
}

// Two coroutines take turns on one state. The failure of one must leave the other where it paused,
// so good still goes on to its second line afterwards.
TEST_F(LuaDialogue, AnErrorEndsThatScriptOnlyWithNameAndLine) {
  LuaCoroutine bad(*lua, "DialogMgr.Say('a')\nlocal t = nil\nt.x = 1", "Dialogue/坏脚本");
  LuaCoroutine good(*lua, "DialogMgr.Say('b') DialogMgr.Say('c')", "Dialogue/好脚本");
  ASSERT_TRUE(bad.Resume().IsOk());
  ASSERT_TRUE(good.Resume().IsOk());
  engine::Status s = bad.Resume();
  ASSERT_FALSE(s.IsOk());
  EXPECT_TRUE(bad.IsFinished());
  EXPECT_TRUE(bad.Failed());
  EXPECT_NE(bad.Error().find("Dialogue/坏脚本:3:"), std::string::npos) << bad.Error();
  EXPECT_TRUE(LogHas("Dialogue/坏脚本:3:"));
  ASSERT_TRUE(good.Resume().IsOk());
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(LuaDialogue, SyntaxErrorFailsOnTheFirstResume) {
  LuaCoroutine co(*lua, "DialogMgr.Say(", "Dialogue/残缺");
  // The text is already found to be broken when the coroutine is made; the error is kept and
  // handed out by Resume.
  EXPECT_TRUE(co.IsFinished());
  engine::Status s = co.Resume();
  ASSERT_FALSE(s.IsOk());
  EXPECT_NE(s.Error().find("Dialogue/残缺:1:"), std::string::npos) << s.Error();
}

TEST_F(LuaDialogue, WaitingOutsideACoroutineIsAnError) {
  engine::Status s = lua->RunString("DialogMgr.Say('x')", "plain");
  ASSERT_FALSE(s.IsOk());
  EXPECT_NE(s.Error().find("DialogMgr.Say: cannot wait here"), std::string::npos) << s.Error();
  // The refused wait must leave the state usable for further scripts.
  EXPECT_TRUE(lua->RunString("y = 1", "after").IsOk());
}

// The wait has to pass through a Lua function and a pcall. The first two resumes stop at l1 and
// l2, and the third lets pcall return true.
TEST_F(LuaDialogue, WaitsInsideNestedLuaFunctionsAndPcall) {
  LuaCoroutine co(*lua,
                  "local function talk(n) for i = 1, n do DialogMgr.Say('l' .. i) end end\n"
                  "ok = pcall(talk, 2)",
                  "Dialogue/嵌套");
  ASSERT_TRUE(co.Resume().IsOk());
  ASSERT_TRUE(co.Resume().IsOk());
  ASSERT_TRUE(co.Resume().IsOk());
  EXPECT_TRUE(co.IsFinished());
  EXPECT_EQ(lines, (std::vector<std::string>{"l1", "l2"}));
  EXPECT_EQ(Eval(*lua, "ok"), true);
}

TEST_F(LuaDialogue, ScriptYieldsAlsoSuspend) {
  LuaCoroutine co(*lua, "n = 1 coroutine.yield() n = 2", "Dialogue/让出");
  ASSERT_TRUE(co.Resume().IsOk());
  EXPECT_EQ(Eval(*lua, "n"), 1);
  ASSERT_TRUE(co.Resume().IsOk());
  EXPECT_EQ(Eval(*lua, "n"), 2);
  EXPECT_TRUE(co.IsFinished());
}

// The first three resumes each run a loop of 30,000 rounds and stop at Say. The fourth leaves the
// outer loop and enters the endless one, which only the budget can end.
TEST_F(LuaDialogue, EachResumeHasItsOwnInstructionBudget) {
  lua->SetLimits(engine::LuaLimits{300'000, std::size_t{64} << 20});
  LuaCoroutine co(*lua,
                  "for k = 1, 3 do for i = 1, 30000 do end DialogMgr.Say('x') end\n"
                  "while true do end",
                  "Dialogue/长");
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(co.Resume().IsOk()) << i;
  engine::Status s = co.Resume();
  ASSERT_FALSE(s.IsOk());
  EXPECT_NE(s.Error().find("Dialogue/长"), std::string::npos) << s.Error();
  EXPECT_NE(s.Error().find("stopped"), std::string::npos) << s.Error();
}

TEST_F(LuaDialogue, RunsALuaFunctionAsACoroutine) {
  ASSERT_TRUE(lua->RunString("f = function() DialogMgr.Say('from f') end", "def").IsOk());
  lua_getglobal(lua->Raw(), "f");
  // Made from the value on top of the stack. It keeps its own hold on the function, so the pop
  // that balances lua_getglobal can come before its use.
  engine::LuaFunction f(lua->Raw(), -1);
  lua_pop(lua->Raw(), 1);
  LuaCoroutine co(*lua, f, "f");
  ASSERT_TRUE(co.Resume().IsOk());
  EXPECT_EQ(lines, (std::vector<std::string>{"from f"}));
}

TEST_F(LuaDialogue, OutlivingTheStateIsSafe) {
  auto co = std::make_unique<LuaCoroutine>(*lua, "DialogMgr.Say('x') DialogMgr.Say('y')", "d");
  ASSERT_TRUE(co->Resume().IsOk());
  // The state closes while the coroutine is paused in it. Both a later Resume and the destruction
  // below must cope with that.
  lua.reset();
  EXPECT_FALSE(co->Resume().IsOk());
  co.reset();
}

TEST_F(LuaDialogue, DestroyedByABoundCallWhileRunningStopsTheScript) {
  std::unique_ptr<LuaCoroutine> co;
  lua->Table("DialogMgr").Function("Stop", [&co]() { co.reset(); });
  co = std::make_unique<LuaCoroutine>(
      *lua, "DialogMgr.Say('a') DialogMgr.Stop() DialogMgr.Say('b')", "Dialogue/中断");
  ASSERT_TRUE(co->Resume().IsOk());
  // Stop empties co while Resume is still running on that object. Resume must then return an error
  // without using its own members, and the script must not get as far as the second Say.
  LuaCoroutine* running = co.get();
  EXPECT_FALSE(running->Resume().IsOk());
  EXPECT_EQ(co, nullptr);
  EXPECT_EQ(lines, (std::vector<std::string>{"a"}));
  EXPECT_TRUE(lua->RunString("z = 1", "after").IsOk());
}

TEST_F(LuaDialogue, ContentScriptAsACoroutine) {
  // A script that cannot be found still gives an object, one that is finished from the start and
  // fails on Resume, so callers need no null check here.
  auto missing = LuaCoroutine::FromResource(*lua, "Dialogue/不存在的对话");
  EXPECT_TRUE(missing->IsFinished());
  EXPECT_FALSE(missing->Resume().IsOk());
}

}  // namespace
