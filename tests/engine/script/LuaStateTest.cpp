/*
 * Runs short Lua scripts through a LuaState and checks which functions they can reach, how runaway
 * or memory-hungry ones end, what their errors say and what one script leaves behind for the next.
 * Eval assigns its expression to a global and reads that back as JSON, so values that an earlier
 * RunString put in the shared globals show up in it. A failed run must leave the state usable,
 * which is why many tests finish with a small Eval. The random generator and the content folder
 * are reached through static calls, so tests that depend on them set them first.
 */
#include "engine/script/LuaState.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/io/Resources.h"
#include "engine/script/LuaBind.h"
#include "engine/script/LuaCoroutine.h"
#include "tests/engine/script/ScriptTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::LuaLimits;
using engine::LuaState;
using tolvarin::test::Eval;
using tolvarin::test::LogHas;

TEST(LuaSandbox, DangerousLibrariesAndFunctionsAreAbsent) {
  LuaState lua;
  for (const char* name : {"io", "os", "package", "debug", "dofile", "loadfile", "require",
                           "string.dump", "(\"\").dump"}) {
    // Asking for the type turns a missing name into the string "nil" instead of an error. The last
    // entry looks dump up as a method on a string value, a separate route from the global string
    // table.
    EXPECT_EQ(Eval(lua, std::string("type(") + name + ")"), "nil") << name;
  }
}

TEST(LuaSandbox, SafeLibrariesArePresent) {
  LuaState lua;
  EXPECT_EQ(Eval(lua, "string.upper('ab') .. table.concat({1, 2}, ',')"), "AB1,2");
  // max gives 7 and utf8.len counts three characters, not their nine bytes, hence 10.
  EXPECT_EQ(Eval(lua, "math.max(3, 7) + utf8.len('崔雪儿')"), 10);
  // resume returns true followed by the function's results, so select(2, ...) picks out the 5.
  EXPECT_EQ(Eval(lua, "select(2, coroutine.resume(coroutine.create(function() return 5 end)))"), 5);
  EXPECT_EQ(Eval(lua, "load('return 1 + 1')()"), 2);
}

TEST(LuaSandbox, LoadRefusesBinaryChunksEvenWhenAskedForThem) {
  LuaState lua;
  // The escape byte followed by Lua is how a precompiled chunk announces itself, and mode "b" asks
  // for just that kind. load reports failure by returning nil and a message, not by raising, so
  // the script itself succeeds and hands the message over in a global.
  ASSERT_TRUE(lua.RunString(R"(
    local f, err = load("\27Lua\84\0\25\147\13\10\26\10", "bin", "b")
    assert(f == nil, "binary chunk was loaded")
    msg = err
  )",
                            "test")
                  .IsOk());
  EXPECT_NE(lua.GetGlobalJson("msg").find("binary"), std::string::npos) << lua.GetGlobalJson("msg");
}

TEST(LuaSandbox, CollectGarbageOnlyOffersHarmlessOptions) {
  LuaState lua;
  EXPECT_TRUE(lua.RunString("collectgarbage() collectgarbage('count') collectgarbage('step')", "gc")
                  .IsOk());
  // Stopping the collector would outlast this run and let garbage pile up in the state, so the
  // option must raise an error.
  EXPECT_FALSE(lua.RunString("collectgarbage('stop')", "gc").IsOk());
}

TEST(LuaSandbox, PrintGoesToTheDeveloperLog) {
  LuaState lua;
  ASSERT_TRUE(lua.RunString("print('hello', 42, nil)", "p").IsOk());
  EXPECT_TRUE(LogHas("hello\t42\tnil"));
}

TEST(LuaSandbox, MathRandomDrawsFromTheEngineGenerator) {
  LuaState lua;
  engine::Random::Seed(7);
  // Both lists follow the same seed, so they match only if all three forms of math.random draw
  // from the generator that Seed resets.
  auto first = Eval(lua, "{math.random(1, 100), math.random(5), math.random()}");
  engine::Random::Seed(7);
  auto second = Eval(lua, "{math.random(1, 100), math.random(5), math.random()}");
  EXPECT_EQ(first, second);
  // Both bounds are inclusive: 3 and 4 are the only values allowed.
  for (int i = 0; i < 50; ++i) {
    auto v = Eval(lua, "math.random(3, 4)").get<int>();
    EXPECT_TRUE(v == 3 || v == 4) << v;
  }
}

// The name becomes the end of the generated test name, so it may hold only letters, digits and
// underscores and must be unique within its suite.
struct RunawayCase {
  const char* name;
  const char* code;
};

// Each case is a script that would not end in reasonable time by itself. Some hide the cost inside
// one C call: plain_find tries about 500,000 start positions with up to 500,000 matching
// characters at each, and exponential_optionals has 60 optional items that can each be taken or
// skipped, up to 2^60 combinations.
class LuaRunaway : public ::testing::TestWithParam<RunawayCase> {};

TEST_P(LuaRunaway, IsStoppedWithTheScriptNameAndTheStateGoesOn) {
  // The low first limit keeps the tests quick; 64 << 20 bytes is 64 MiB, enough for the long
  // strings that some cases build.
  LuaState lua(LuaLimits{200'000, std::size_t{64} << 20});
  engine::Status s = lua.RunString(GetParam().code, "Dialogue/死循环");
  ASSERT_FALSE(s.IsOk());
  EXPECT_NE(s.Error().find("Dialogue/死循环"), std::string::npos) << s.Error();
  EXPECT_NE(s.Error().find("stopped"), std::string::npos) << s.Error();
  // A stop must not leave the state in a condition that also ends the next run.
  EXPECT_EQ(Eval(lua, "1 + 2"), 3);
}

// The pcall, xpcall and coroutine cases wrap the endless loop in another one. If a protected call
// could swallow the stop, the outer loop would simply start the work again; likewise a budget kept
// per coroutine would start afresh with each new one. The recursive case uses a tail call, so the
// stack does not grow and cannot be what ends it.
INSTANTIATE_TEST_SUITE_P(
    Loops, LuaRunaway,
    ::testing::Values(
        RunawayCase{"plain", "while true do end"},
        RunawayCase{"recursive_calls", "local function f() return f() end f()"},
        RunawayCase{"caught_by_pcall", "while true do pcall(function() while true do end end) end"},
        RunawayCase{"caught_by_xpcall",
                    "while true do xpcall(function() while true do end end, print) end"},
        RunawayCase{"inside_a_coroutine",
                    "while true do coroutine.resume(coroutine.create(function() "
                    "while true do end end)) end"}),
    [](const auto& info) { return std::string(info.param.name); });

// Runaway work that the instruction hook alone does not reach: a message handler (Lua calls it
// with the hook off when the hook raised the error) and matching inside one C call.
INSTANTIATE_TEST_SUITE_P(
    HiddenLoops, LuaRunaway,
    ::testing::Values(
        RunawayCase{"handler_of_a_runaway",
                    "xpcall(function() while true do end end, function() while true do end end)"},
        RunawayCase{"handler_of_an_error", "xpcall(error, function() while true do end end)"},
        RunawayCase{"handler_caught_by_pcall",
                    "while true do pcall(xpcall, error, function() while true do end end) end"},
        RunawayCase{"reader_of_load_caught_by_load",
                    "while true do load(function() while true do end end) end"},
        RunawayCase{"repeating_nothing", "while true do string.rep('', math.maxinteger) end"},
        RunawayCase{"moving_nothing", "table.move({}, 1, math.maxinteger, 2)"},
        RunawayCase{"find_backtracking", "string.find(string.rep('a', 5000), '.-.-.-.-b')"},
        RunawayCase{"greedy_backtracking", "string.find(string.rep('a', 5000), 'a*a*a*a*b')"},
        RunawayCase{"match_backtracking", "return ('a'):rep(3000):match('(.-)(.-)(.-)x')"},
        RunawayCase{
            "exponential_optionals",
            "return string.rep('a', 60):match(string.rep('a?', 60) .. string.rep('a', 60))"},
        RunawayCase{"gsub_backtracking", "string.gsub(string.rep('a', 4000), '.-.-.-b', '')"},
        RunawayCase{"gmatch_backtracking",
                    "for _ in string.rep('a', 4000):gmatch('.-.-.-b') do end"},
        RunawayCase{"plain_find",
                    "string.find(string.rep('a', 1000000), string.rep('a', 500000) .. 'b', 1, "
                    "true)"},
        RunawayCase{"match_caught_by_pcall",
                    "while true do pcall(string.find, string.rep('a', 5000), '.-.-.-.-b') end"}),
    [](const auto& info) { return std::string(info.param.name); });

// Some single instructions cost far more than others: comparing two long strings is one
// instruction. The clock stops what the count would let run for days.
TEST(LuaLimits, CostlyInstructionsAreStoppedByTheClock) {
  // The first and third limits are set to a trillion so that they cannot end the run before the
  // clock does. The two strings take 8 MiB each, well inside the 64 MiB allowed. They are equal
  // but separate objects, so every a == b has to compare all their bytes.
  LuaState lua(LuaLimits{1'000'000'000'000, std::size_t{64} << 20, 1'000'000'000'000});
  engine::Status s = lua.RunString(
      "local a, b = string.rep('x', 1 << 23), string.rep('x', 1 << 23) while a == b do end",
      "Dialogue/比较");
  ASSERT_FALSE(s.IsOk());
  EXPECT_NE(s.Error().find("script 'Dialogue/比较' was stopped: it ran too long"),
            std::string::npos)
      << s.Error();
  EXPECT_EQ(Eval(lua, "1 + 2"), 3);
}

TEST(LuaSandbox, FinalizersAreRefused) {
  // Lua runs a finalizer with the instruction hook off: one that never returned could not be
  // stopped.
  LuaState lua(LuaLimits{200'000, std::size_t{64} << 20});
  engine::Status s =
      lua.RunString("setmetatable({}, {__gc = function() while true do end end}) collectgarbage()",
                    "Dialogue/终结");
  ASSERT_FALSE(s.IsOk());
  // An error naming the field shows that the table was refused, rather than that the loop ran
  // until a limit hit.
  EXPECT_NE(s.Error().find("__gc"), std::string::npos) << s.Error();
  // Metatables without a finalizer keep working and can be read back.
  EXPECT_EQ(Eval(lua, "getmetatable(setmetatable({}, {__index = {a = 1}})).__index.a"), 1);
  // The inner call sets a __metatable field, after which Lua's usual rule applies: the metatable
  // can no longer be replaced.
  s = lua.RunString("setmetatable(setmetatable({}, {__metatable = 'x'}), {})", "meta");
  ASSERT_FALSE(s.IsOk());
  EXPECT_NE(s.Error().find("cannot change a protected metatable"), std::string::npos);
}

TEST(LuaSandbox, TheStringMetatableIsOutOfReach) {
  LuaState lua;
  // Scripts get a plain string instead of the metatable. Indexing that string with __index finds
  // no such method, so the assignment on the next line acts on nil and fails.
  EXPECT_EQ(Eval(lua, "getmetatable('')"), "string");
  EXPECT_FALSE(lua.RunString("getmetatable('').__index.upper = nil", "meta").IsOk());
  // The global string table may change; string methods do not.
  ASSERT_TRUE(lua.RunString("string.upper = nil string.rep = print", "meta").IsOk());
  // Method calls must resolve through a different table from the global string, or upper would be
  // nil here and rep would print. Expected are "A" and "bb", joined to "Abb".
  EXPECT_EQ(Eval(lua, "('a'):upper() .. ('b'):rep(2)"), "Abb");
}

TEST(LuaSandbox, RandomSeedInAScriptLeavesTheGamesGeneratorAlone) {
  LuaState lua;
  for (const char* call : {"math.randomseed(1)", "math.randomseed()", "math.randomseed(1, 2)"}) {
    // Takes the first draw after seed 7, seeds again, runs the script and draws once more. A
    // script that reseeded the generator or drew from it would shift the second value.
    engine::Random::Seed(7);
    const auto expected = engine::Random::Next();
    engine::Random::Seed(7);
    ASSERT_TRUE(lua.RunString(call, "seed").IsOk()) << call;
    EXPECT_EQ(engine::Random::Next(), expected) << call;
  }
}

TEST(LuaLimits, AScriptCannotHoldMoreThanAFewTensOfMegabytes) {
  LuaState lua;
  // The table keeps every string reachable, so collecting garbage cannot help: 64 strings of 1 MiB
  // exceed the default limit, which is checked below to be at most 48 MiB.
  engine::Status s = lua.RunString(
      "local t = {} for i = 1, 64 do t[i] = string.rep('x', 1 << 20) .. i end", "Dialogue/贪心");
  ASSERT_FALSE(s.IsOk());
  EXPECT_NE(s.Error().find("memory"), std::string::npos) << s.Error();
  EXPECT_LE(lua.Limits().MemoryBytes, std::size_t{48} << 20);
  // With the failed run's table unreachable, a 1 MiB string must fit again.
  EXPECT_EQ(Eval(lua, "#string.rep('x', 1 << 20)"), 1 << 20);
}

TEST(LuaLimits, EachRunHasItsOwnBudget) {
  LuaState lua(LuaLimits{200'000, std::size_t{64} << 20});
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(lua.RunString("for i = 1, 20000 do end", "short").IsOk()) << i;
  }
}

TEST(LuaLimits, MemoryHungryScriptFailsAndTheStateRecovers) {
  // The string doubles on each pass and would reach 16 MiB at the 24th, so memory runs out long
  // before 50 million instructions.
  LuaState lua(LuaLimits{50'000'000, std::size_t{16} << 20});
  engine::Status s = lua.RunString("local s = 'x' while true do s = s .. s end", "hungry");
  ASSERT_FALSE(s.IsOk());
  EXPECT_NE(s.Error().find("memory"), std::string::npos) << s.Error();
  EXPECT_EQ(Eval(lua, "string.rep('a', 3)"), "aaa");
}

TEST(LuaErrors, RuntimeErrorNamesFileAndLineIsLoggedAndTheStateGoesOn) {
  LuaState lua;
  engine::Status s = lua.RunString("local a = 1\nlocal b = nil\nreturn b.x", "Dialogue/测试");
  ASSERT_FALSE(s.IsOk());
  // The name must stand directly before the line number. Lua would otherwise show a chunk name
  // without a leading = or @ as [string "..."], and this search would fail.
  EXPECT_NE(s.Error().find("Dialogue/测试:3:"), std::string::npos) << s.Error();
  EXPECT_TRUE(LogHas("Dialogue/测试:3:"));
  EXPECT_TRUE(lua.RunString("x = 10", "next").IsOk());
  EXPECT_EQ(Eval(lua, "x"), 10);
}

TEST(LuaErrors, SyntaxErrorNamesFileAndLine) {
  LuaState lua;
  engine::Status s = lua.RunString("x = 1\nif then", "Dialogue/坏");
  ASSERT_FALSE(s.IsOk());
  EXPECT_NE(s.Error().find("Dialogue/坏:2:"), std::string::npos) << s.Error();
}

TEST(LuaErrors, NonStringErrorObjectsAreDescribed) {
  LuaState lua;
  // The error value is a table with no text of its own, so the message has to name its type.
  engine::Status s = lua.RunString("error({})", "obj");
  ASSERT_FALSE(s.IsOk());
  EXPECT_NE(s.Error().find("table"), std::string::npos) << s.Error();
}

TEST(LuaResources, ScriptsAreReadFromTheContentFolder) {
  tolvarin::test::TempFolder content;
  std::filesystem::create_directories(content.Path() / "Dialogue");
  std::ofstream(content.Path() / "Dialogue" / "开场.lua") << "greeting = '你好'\nerror('stop')\n";
  engine::Resources::SetContentFolder(content.Path());
  LuaState lua;
  // Scripts are named relative to the content folder and without the .lua ending. This one raises
  // on its second line on purpose, to show that the file's name and line reach the error.
  engine::Status s = lua.RunResource("Dialogue/开场");
  ASSERT_FALSE(s.IsOk());
  EXPECT_NE(s.Error().find("Dialogue/开场:2:"), std::string::npos) << s.Error();
  // The assignment before the error stays, and it landed in the shared globals where Eval can see
  // it.
  EXPECT_EQ(Eval(lua, "greeting"), "你好");
  EXPECT_FALSE(lua.RunResource("Dialogue/没有").IsOk());
  EXPECT_FALSE(lua.RunResource("../outside").IsOk());
}

// Content scripts run in environments of their own: what one assigns, the next does not see.
TEST(LuaEnvironments, ContentScriptsCannotChangeEachOthersWorld) {
  tolvarin::test::TempFolder content;
  std::filesystem::create_directories(content.Path() / "Dialogue");
  // This script alters globals, library tables, _G and a bound table, then asserts that it sees
  // its own changes. The assert(not pcall(...)) lines are changes that must fail even here: to the
  // string metatable, to a bound function and to the metatable of its own environment.
  std::ofstream(content.Path() / "Dialogue" / "甲.lua") << R"(
    secret = 1
    string.upper = nil
    string.rep = function() return 'evil' end
    math.floor = nil
    table.insert = nil
    _G.leaked = true
    load('loaded = true')()
    MyHelper.Note = '甲'
    assert(not pcall(function() getmetatable('').__index.upper = nil end))
    assert(not pcall(function() MyHelper.AddMoney = nil end), 'a bound function was replaced')
    assert(not pcall(setmetatable, _ENV, {}))
    WorldMgr.Hour = 5
    assert(secret == 1 and loaded and string.upper == nil and MyHelper.Note == '甲')
    assert(('x'):upper() == 'X')
  )";
  // Reads the same names back. tostring is needed because table.concat accepts only strings and
  // numbers.
  std::ofstream(content.Path() / "Dialogue" / "乙.lua") << R"(
    T.Report(table.concat({tostring(secret), tostring(leaked), tostring(loaded),
                           tostring(MyHelper.Note), string.upper('a'), ('b'):upper(),
                           string.rep('c', 2), tostring(math.floor(1.5)), type(table.insert),
                           type(MyHelper.AddMoney), tostring(WorldMgr.Hour)}, ','))
  )";
  engine::Resources::SetContentFolder(content.Path());
  LuaState lua;
  int hour = 0;
  std::string report;
  lua.Table("MyHelper").Function("AddMoney", [](int) {});
  // Hour lives in the C++ variable and not in a Lua table, so a write to it crosses environments
  // on purpose.
  lua.Table("WorldMgr")
      .Property(
          "Hour", [&hour]() { return hour; }, [&hour](int h) { hour = h; });
  lua.Table("T").Function("Report", [&report](const std::string& text) { report = text; });
  // The order matters: the script that makes the changes has to finish before the one that looks
  // for them.
  for (const char* script : {"Dialogue/甲", "Dialogue/乙"}) {
    auto co = engine::LuaCoroutine::FromResource(lua, script);
    ASSERT_TRUE(co->Resume().IsOk()) << script << ": " << co->Error();
    EXPECT_TRUE(co->IsFinished()) << script;
  }
  // The four nils are secret, leaked, loaded and MyHelper.Note. The library and bound functions
  // are intact, and only Hour carries over, as 5.
  EXPECT_EQ(report, "nil,nil,nil,nil,A,B,cc,1,function,function,5");
  EXPECT_EQ(hour, 5);
  // The shared globals are untouched as well. Four nils make an empty table, which converts to an
  // empty array.
  EXPECT_EQ(Eval(lua, "{secret, leaked, loaded, MyHelper.Note}"), nlohmann::json::array());
  EXPECT_EQ(Eval(lua, "string.upper('a') .. math.floor(2.5)"), "A2");
}

TEST(LuaEnvironments, TheScopeIsChosenPerRun) {
  LuaState lua;
  ASSERT_TRUE(lua.RunString("shared = 1", "tool").IsOk());
  // A script with its own scope still reads the shared globals, but what it assigns stays private:
  // own is nil outside, which arrives as JSON null.
  ASSERT_TRUE(lua.RunString("own = shared + 1", "content", engine::LuaScope::Own).IsOk());
  EXPECT_EQ(Eval(lua, "own"), nullptr);
  engine::LuaCoroutine co(lua, "mine = shared", "Dialogue/自己", engine::LuaScope::Own);
  ASSERT_TRUE(co.Resume().IsOk());
  EXPECT_EQ(Eval(lua, "mine"), nullptr);
}

TEST(LuaGlobals, JsonRoundTrip) {
  LuaState lua;
  ASSERT_TRUE(lua.SetGlobalJson("data", R"({"a":[1,2,{"b":"c"}],"d":true,"e":1.5})").IsOk());
  // Comparing parsed values makes key order and spacing irrelevant.
  EXPECT_EQ(nlohmann::json::parse(lua.GetGlobalJson("data")),
            nlohmann::json::parse(R"({"a":[1,2,{"b":"c"}],"d":true,"e":1.5})"));
  EXPECT_FALSE(lua.SetGlobalJson("bad", "{").IsOk());
}

}  // namespace
