/*
 * Checks the conversion between Lua values and JSON in both directions. Convert stores an
 * expression in a global, pushes it onto the raw Lua stack and calls LuaToJson on it, while the
 * last test goes in and out through SetGlobalJson and GetGlobalJson. Each test reuses one state
 * for all its cases, so every conversion must leave the stack as it found it.
 */
#include "engine/script/LuaValue.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/script/LuaState.h"

namespace {

using engine::LuaState;

// Converts the value of a Lua expression to JSON.
engine::Status Convert(LuaState& lua, const std::string& expr, nlohmann::json& out,
                       engine::LuaEmptyTable empty = engine::LuaEmptyTable::Array) {
  EXPECT_TRUE(lua.RunString("__v = " + expr, "expr").IsOk()) << expr;
  lua_getglobal(lua.Raw(), "__v");
  engine::Status s = engine::LuaToJson(lua.Raw(), -1, out, empty);
  // Removes the value pushed above, whether or not the conversion succeeded.
  lua_pop(lua.Raw(), 1);
  return s;
}

// A table becomes an array only when its keys are exactly 1 to n. A gap, a key 0 or an extra named
// key makes it an object with number keys written as text: {1, x = 2} gives {"1":1,"x":2}.
TEST(LuaToJson, TablesBecomeArraysOrObjects) {
  struct Case {
    const char* lua;
    const char* json;
  } cases[] = {
      {"nil", "null"},
      {"true", "true"},
      {"3", "3"},
      {"-2.5", "-2.5"},
      {"'崔雪儿'", "\"崔雪儿\""},
      {"{1, 2, 3}", "[1,2,3]"},
      {"{}", "[]"},
      {"{a = 1, b = {true}}", R"({"a":1,"b":[true]})"},
      {"{[1] = 'x', [3] = 'z'}", R"({"1":"x","3":"z"})"},
      {"{1, x = 2}", R"({"1":1,"x":2})"},
      {"{[0] = 'zero'}", R"({"0":"zero"})"},
      {"{{1, {2}}, {}}", "[[1,[2]],[]]"},
  };
  LuaState lua;
  for (const auto& c : cases) {
    nlohmann::json out;
    ASSERT_TRUE(Convert(lua, c.lua, out).IsOk()) << c.lua;
    EXPECT_EQ(out, nlohmann::json::parse(c.json)) << c.lua;
  }
}

TEST(LuaToJson, EmptyTableFollowsTheTarget) {
  LuaState lua;
  nlohmann::json out;
  ASSERT_TRUE(Convert(lua, "{}", out, engine::LuaEmptyTable::Object).IsOk());
  EXPECT_TRUE(out.is_object());
}

TEST(LuaToJson, UnconvertibleValuesFailAndLeaveTheTargetAlone) {
  struct Case {
    const char* lua;
    const char* error;
  } cases[] = {
      {"print", "function"},
      {"{1, print}", "[2]"},
      {"coroutine.create(print)", "thread"},
      {"(function() local t = {} t.self = t return t end)()", "nested too deep"},
      {"{[true] = 1}", "key"},
  };
  LuaState lua;
  for (const auto& c : cases) {
    // The marker string would be lost if a failed conversion wrote a partial result, as it might
    // for {1, print} after its first element.
    nlohmann::json out = "untouched";
    engine::Status s = Convert(lua, c.lua, out);
    ASSERT_FALSE(s.IsOk()) << c.lua;
    EXPECT_NE(s.Error().find(c.error), std::string::npos) << c.lua << " -> " << s.Error();
    EXPECT_EQ(out, "untouched");
  }
}

TEST(LuaPushJson, RoundTripsThroughLua) {
  const char* texts[] = {
      "null",
      "[]",
      "[1,2.5,\"a\"]",
      R"({"k":{"deep":[true,false,null]}})",
      R"({"名字":"崔雪儿","好感":-20})",
  };
  LuaState lua;
  for (const char* text : texts) {
    ASSERT_TRUE(lua.SetGlobalJson("v", text).IsOk()) << text;
    nlohmann::json expected = nlohmann::json::parse(text);
    // Lua cannot hold nil in an array: [true,false,null] comes back without its hole.
    if (expected.is_object() && expected.contains("k")) expected["k"]["deep"] = {true, false};
    EXPECT_EQ(nlohmann::json::parse(lua.GetGlobalJson("v")), expected) << text;
  }
}

}  // namespace
