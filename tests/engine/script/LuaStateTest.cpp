#include "engine/script/LuaState.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/io/Resources.h"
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
    EXPECT_EQ(Eval(lua, std::string("type(") + name + ")"), "nil") << name;
  }
}

TEST(LuaSandbox, SafeLibrariesArePresent) {
  LuaState lua;
  EXPECT_EQ(Eval(lua, "string.upper('ab') .. table.concat({1, 2}, ',')"), "AB1,2");
  EXPECT_EQ(Eval(lua, "math.max(3, 7) + utf8.len('崔雪儿')"), 10);
  EXPECT_EQ(Eval(lua, "select(2, coroutine.resume(coroutine.create(function() return 5 end)))"), 5);
  EXPECT_EQ(Eval(lua, "load('return 1 + 1')()"), 2);
}

TEST(LuaSandbox, LoadRefusesBinaryChunksEvenWhenAskedForThem) {
  LuaState lua;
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
  auto first = Eval(lua, "{math.random(1, 100), math.random(5), math.random()}");
  engine::Random::Seed(7);
  auto second = Eval(lua, "{math.random(1, 100), math.random(5), math.random()}");
  EXPECT_EQ(first, second);
  for (int i = 0; i < 50; ++i) {
    auto v = Eval(lua, "math.random(3, 4)").get<int>();
    EXPECT_TRUE(v == 3 || v == 4) << v;
  }
}

struct RunawayCase {
  const char* name;
  const char* code;
};

class LuaRunaway : public ::testing::TestWithParam<RunawayCase> {};

TEST_P(LuaRunaway, IsStoppedWithTheScriptNameAndTheStateGoesOn) {
  LuaState lua(LuaLimits{200'000, std::size_t{64} << 20});
  engine::Status s = lua.RunString(GetParam().code, "Dialogue/死循环");
  ASSERT_FALSE(s.IsOk());
  EXPECT_NE(s.Error().find("Dialogue/死循环"), std::string::npos) << s.Error();
  EXPECT_NE(s.Error().find("stopped"), std::string::npos) << s.Error();
  EXPECT_EQ(Eval(lua, "1 + 2"), 3);
}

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

TEST(LuaLimits, EachRunHasItsOwnBudget) {
  LuaState lua(LuaLimits{200'000, std::size_t{64} << 20});
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(lua.RunString("for i = 1, 20000 do end", "short").IsOk()) << i;
  }
}

TEST(LuaLimits, MemoryHungryScriptFailsAndTheStateRecovers) {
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
  engine::Status s = lua.RunResource("Dialogue/开场");
  ASSERT_FALSE(s.IsOk());
  EXPECT_NE(s.Error().find("Dialogue/开场:2:"), std::string::npos) << s.Error();
  EXPECT_EQ(Eval(lua, "greeting"), "你好");
  EXPECT_FALSE(lua.RunResource("Dialogue/没有").IsOk());
  EXPECT_FALSE(lua.RunResource("../outside").IsOk());
}

TEST(LuaGlobals, JsonRoundTrip) {
  LuaState lua;
  ASSERT_TRUE(lua.SetGlobalJson("data", R"({"a":[1,2,{"b":"c"}],"d":true,"e":1.5})").IsOk());
  EXPECT_EQ(nlohmann::json::parse(lua.GetGlobalJson("data")),
            nlohmann::json::parse(R"({"a":[1,2,{"b":"c"}],"d":true,"e":1.5})"));
  EXPECT_FALSE(lua.SetGlobalJson("bad", "{").IsOk());
}

}  // namespace
