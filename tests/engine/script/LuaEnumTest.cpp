/*
 * Binds a C++ enum as a Lua table and checks that scripts can read its values by name, pass them
 * to C++ functions and not overwrite them.
 */
#include "engine/script/LuaEnum.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/script/ScriptTestSupport.h"

namespace luaenumtest {

// The gap between 0 and 3 shows that scripts get the values themselves and not positions in the
// table.
enum class Mood : int { Calm = 0, Angry = 3 };
inline constexpr engine::EnumEntry<Mood> kMoods[] = {{Mood::Calm, "Calm", "平静"},
                                                     {Mood::Angry, "Angry", "愤怒"}};
// The parameter is unused and serves only to select this function by its type.
constexpr engine::EnumTable<Mood> EnumTableOf(Mood) {
  return {"Mood", "a mood", kMoods};
}

namespace {

using tolvarin::test::Eval;

TEST(LuaEnumTest, ScriptsNameValuesByCode) {
  engine::LuaState lua;
  engine::BindEnum<Mood>(lua);
  Mood seen = Mood::Calm;
  lua.Table("T").Function("Set", [&seen](Mood mood) { seen = mood; });
  EXPECT_EQ(Eval(lua, "Mood.Calm"), 0);
  EXPECT_EQ(Eval(lua, "Mood.Angry"), 3);
  // An unknown name reads as nil and raises no error.
  EXPECT_EQ(Eval(lua, "Mood.Happy"), nullptr);
  ASSERT_TRUE(lua.RunString("T.Set(Mood.Angry)", "set").IsOk());
  EXPECT_EQ(seen, Mood::Angry);
}

TEST(LuaEnumTest, ValuesCannotBeReassigned) {
  engine::LuaState lua;
  engine::BindEnum<Mood>(lua);
  engine::Status s = lua.RunString("Mood.Calm = 7", "assign");
  ASSERT_FALSE(s.IsOk());
  EXPECT_NE(s.Error().find("Mood.Calm cannot be assigned"), std::string::npos) << s.Error();
  EXPECT_EQ(Eval(lua, "Mood.Calm"), 0);
}

}  // namespace
}  // namespace luaenumtest
