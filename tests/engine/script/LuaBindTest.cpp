/*
 * Binds C++ callables into Lua tables, runs short snippets against them and checks the values,
 * side effects and error texts that come back. Each test has its own LuaState, registers
 * functions, methods or properties through Table or Globals, then drives them with RunString for
 * statements and Eval for expressions. Three fixtures hold bindings that a group of tests shares:
 * overloads, trailing defaults and stored callbacks. Many of the bound lambdas capture locals or
 * fixture members by reference, so these must be alive whenever a script calls in.
 */
#include "engine/script/LuaBind.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "tests/engine/script/ScriptTestSupport.h"

namespace {

using engine::LuaState;
using tolvarin::test::Eval;
using tolvarin::test::LogHas;

// The numbers matter to scripts, which pass an enum as an integer: Season(2) arrives as Snow and
// gives 2 * 10 = 20.
enum class Weather { Sunny = 0, Rain = 1, Snow = 2 };

struct Helper {
  static int money;
  // The flag changes the sum so that a lost boolean would show: -50 with true moves money by -50,
  // with false by -500.
  static void AddMoney(int amount, bool show) { money += show ? amount : amount * 10; }
};
int Helper::money = 0;

// Seven overloads share the name F, and each returns a text naming its own signature, so the
// result of a call tells which one ran.
class LuaOverloads : public ::testing::Test {
 protected:
  void SetUp() override {
    // Repeating a name on one table adds an overload; it does not replace the earlier one.
    lua.Table("T")
        .Function("F", [](int) { return std::string("int"); })
        .Function("F", [](float) { return std::string("float"); })
        .Function("F", [](const std::string&) { return std::string("string"); })
        .Function("F", [](std::vector<int>) { return std::string("list"); })
        .Function("F", [](std::function<int(int)>) { return std::string("function"); })
        .Function("F", [](int, bool) { return std::string("int,bool"); })
        .Function("F", [](std::string, int) { return std::string("string,int"); });
  }
  LuaState lua;
};

// The choice goes by the Lua type and not by what could be converted. 3.0 is a float to Lua
// although its value is whole, and '3' stays a string although Lua could read it as a number. An
// empty table counts as a list. T.F(3, nil) passes two arguments, yet the trailing nil leaves the
// one-argument int signature in play.
TEST_F(LuaOverloads, PickTheSignatureThatFitsTheLuaTypes) {
  struct Case {
    const char* call;
    const char* picked;
  } cases[] = {
      {"T.F(3)", "int"},
      {"T.F(-7)", "int"},
      {"T.F(3.5)", "float"},
      {"T.F(3.0)", "float"},
      {"T.F('x')", "string"},
      {"T.F('3')", "string"},
      {"T.F({1, 2})", "list"},
      {"T.F({})", "list"},
      {"T.F(function(x) return x end)", "function"},
      {"T.F(1, true)", "int,bool"},
      {"T.F('a', 2)", "string,int"},
      {"T.F(3, nil)", "int"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Eval(lua, c.call), c.picked) << c.call;
}

// A boolean is taken by one overload only, and there as the second argument, so a lone true fits
// none. The message lists the Lua types that were passed.
TEST_F(LuaOverloads, NoFittingSignatureIsALuaErrorNamingTheFunction) {
  engine::Status s = lua.RunString("T.F(true)", "call");
  ASSERT_FALSE(s.IsOk());
  EXPECT_NE(s.Error().find("T.F: no overload takes (boolean)"), std::string::npos) << s.Error();
}

// With a single signature there is nothing to choose between, so arguments are converted where the
// value fits: 4.0 becomes the int 4 and the number 12 becomes the text "12".
TEST(LuaBind, ConvertsTheOneSignatureWhenTypesDifferButFit) {
  LuaState lua;
  lua.Table("T")
      .Function("Half", [](double x) { return x / 2; })
      .Function("Twice", [](int x) { return x * 2; })
      .Function("Text", [](std::string s) { return s + "!"; })
      .Function("Big", [](std::int64_t x) { return x + 1; })
      .Function("Season", [](Weather w) { return static_cast<int>(w) * 10; });
  EXPECT_EQ(Eval(lua, "T.Half(3)"), 1.5);
  EXPECT_EQ(Eval(lua, "T.Twice(4.0)"), 8);
  EXPECT_EQ(Eval(lua, "T.Text(12)"), "12!");
  // 5000000000 does not fit 32 bits, so this fails if the value passes through a plain int on the
  // way in or out.
  EXPECT_EQ(Eval(lua, "T.Big(5000000000)"), 5000000001LL);
  EXPECT_EQ(Eval(lua, "T.Season(2)"), 20);
}

TEST(LuaBind, StaticFunctionsAndLambdasWithOneLineEach) {
  LuaState lua;
  // The counter is static and outlives a test, so it is set back before it is used.
  Helper::money = 0;
  int hours = 0;
  lua.Table("MyHelper").Function("AddMoney", &Helper::AddMoney);
  lua.Table("WorldMgr").Function("AddHour", [&hours](int h, bool) { hours += h; });
  ASSERT_TRUE(lua.RunString("MyHelper.AddMoney(-50, true) WorldMgr.AddHour(8, true)", "s").IsOk());
  EXPECT_EQ(Helper::money, -50);
  EXPECT_EQ(hours, 8);
}

// Each error names the table, the function and the position of the argument, counted from one. For
// a list, the bad element is named as well: in {'a', {}} it is [2]. The texts are searched for
// inside the message, since the script position may stand in front of them.
TEST(LuaBind, WrongArgumentsNameTheFunctionAndTheArgument) {
  LuaState lua;
  lua.Table("WorldMgr").Function("AddHour", [](int, bool) {});
  lua.Table("T").Function("Names", [](std::vector<std::string>) {});
  // 2^40 // 1 is a float with the whole value 1099511627776. It is an integer by value but too
  // large for int, so its message differs from the "expected integer" that 1.5 gets.
  struct Case {
    const char* call;
    const char* error;
  } cases[] = {
      {"WorldMgr.AddHour('x', true)", "WorldMgr.AddHour: argument 1: expected integer, got string"},
      {"WorldMgr.AddHour(1, 2)", "WorldMgr.AddHour: argument 2: expected boolean, got number"},
      {"WorldMgr.AddHour(1.5, true)", "WorldMgr.AddHour: argument 1: expected integer"},
      {"WorldMgr.AddHour(2^40 // 1, true)", "WorldMgr.AddHour: argument 1: integer"},
      {"WorldMgr.AddHour(1)", "WorldMgr.AddHour: expected 2 argument(s), got 1"},
      {"WorldMgr.AddHour(1, true, 3)", "WorldMgr.AddHour: expected 2 argument(s), got 3"},
      {"T.Names({'a', {}})", "T.Names: argument 1: [2] expected string, got table"},
      {"T.Names('a')", "T.Names: argument 1: expected a list"},
  };
  for (const auto& c : cases) {
    engine::Status s = lua.RunString(c.call, "call");
    ASSERT_FALSE(s.IsOk()) << c.call;
    EXPECT_NE(s.Error().find(c.error), std::string::npos) << c.call << " -> " << s.Error();
  }
  // A conversion failure is an ordinary Lua error, so a script can catch it itself; the first
  // result of pcall is then false.
  EXPECT_EQ(Eval(lua, "pcall(WorldMgr.AddHour, 'x', true)"), false);
}

TEST(LuaBind, ErrorsCarryTheScriptPosition) {
  LuaState lua;
  lua.Table("WorldMgr").Function("AddHour", [](int, bool) {});
  // The call lacks its second argument and stands on the second line, so the message must hold the
  // chunk name given to RunString followed by 2.
  engine::Status s = lua.RunString("local x = 1\nWorldMgr.AddHour(x)", "Dialogue/时间");
  ASSERT_FALSE(s.IsOk());
  EXPECT_NE(s.Error().find("Dialogue/时间:2: WorldMgr.AddHour"), std::string::npos) << s.Error();
}

TEST(LuaBind, CppExceptionsBecomeLuaErrors) {
  LuaState lua;
  // The explicit return type makes this a binding that returns a value, though its body only
  // throws.
  lua.Table("T").Function("Throw", []() -> int { throw std::runtime_error("bad thing"); });
  engine::Status s = lua.RunString("T.Throw()", "call");
  ASSERT_FALSE(s.IsOk());
  EXPECT_NE(s.Error().find("T.Throw: bad thing"), std::string::npos) << s.Error();
  // select(2, ...) drops the false from pcall and leaves the message; match then cuts out the
  // text, so a position in front of it does not matter.
  EXPECT_EQ(Eval(lua, "select(2, pcall(T.Throw)):match('bad thing')"), "bad thing");
}

TEST(LuaBind, ContainersCrossBothWays) {
  LuaState lua;
  lua.Table("T")
      .Function("Sum",
                [](const std::vector<int>& v) {
                  int s = 0;
                  for (int x : v)
                    s += x;
                  return s;
                })
      .Function("Keys",
                [](const std::set<std::string>& s) {
                  // The set has sorted the keys, so the result is a, b in whatever order Lua walks
                  // the table.
                  return std::vector<std::string>(s.begin(), s.end());
                })
      .Function("Ordered",
                [](const engine::OrderedMap<std::string, int>& m) {
                  std::string s;
                  for (const auto& [k, v] : m)
                    s += k + "=" + std::to_string(v) + ";";
                  return s;
                })
      .Function("Grid",
                []() {
                  return std::vector<std::vector<int>>{{1, 2}, {3}};
                })
      .Function("Counts",
                []() {
                  return std::map<std::string, int>{{"木头", 3}};
                })
      .Function("Data", [](const nlohmann::json& j) { return j; });
  EXPECT_EQ(Eval(lua, "T.Sum({1, 2, 3})"), 6);
  EXPECT_EQ(Eval(lua, "T.Keys({b = true, a = true})"), nlohmann::json({"a", "b"}));
  // A Lua table keeps no order of its own. The expected text has y before z although z was written
  // first, so the keys reach the ordered map sorted.
  EXPECT_EQ(Eval(lua, "T.Ordered({z = 1, y = 2})"), "y=2;z=1;");
  // Nested lists become nested tables that count from one: 2 from the first row, 3 from the second
  // and a length of 2 make 7.
  EXPECT_EQ(Eval(lua, "T.Grid()[1][2] + T.Grid()[2][1] + #T.Grid()"), 7);
  EXPECT_EQ(Eval(lua, "T.Counts()['木头']"), 3);
  // The table goes to JSON and back without loss: string keys make an object, and the keys 1 to n
  // make an array.
  EXPECT_EQ(Eval(lua, "T.Data({x = {1, 'y'}})"), nlohmann::json::parse(R"({"x":[1,"y"]})"));
}

TEST(LuaBind, GlobalFunctions) {
  LuaState lua;
  int frames = 0;
  // Globals chains and overloads like a table does. The two forms differ in their number of
  // arguments, so step() adds 1 and step(5) adds 5, which makes 6.
  lua.Globals().Function("step", [&frames]() { frames += 1; }).Function("step", [&frames](int n) {
    frames += n;
  });
  ASSERT_TRUE(lua.RunString("step() step(5)", "e2e").IsOk());
  EXPECT_EQ(frames, 6);
}

TEST(LuaBind, PropertiesReadAsFieldsAndWriteThroughSetters) {
  LuaState lua;
  int hour = 18;
  // Hour has a getter and a setter, while Version has a getter only and is therefore read-only for
  // scripts.
  lua.Table("WorldMgr")
      .Property(
          "Hour", [&hour]() { return hour; }, [&hour](int h) { hour = h < 0 ? 0 : h; })
      .Property("Version", []() { return std::string("1.0"); });
  EXPECT_EQ(Eval(lua, "WorldMgr.Hour"), 18);
  // The assignment runs the setter, which turns -4 into 0; a raw write into the table would have
  // left hour at 18.
  ASSERT_TRUE(lua.RunString("WorldMgr.Hour = -4", "set").IsOk());
  EXPECT_EQ(hour, 0);
  EXPECT_FALSE(lua.RunString("WorldMgr.Hour = 'late'", "set").IsOk());
  engine::Status s = lua.RunString("WorldMgr.Version = '2'", "set");
  ASSERT_FALSE(s.IsOk());
  EXPECT_NE(s.Error().find("WorldMgr.Version cannot be assigned"), std::string::npos);
  // Other keys are plain table fields.
  EXPECT_EQ(Eval(lua, "(function() WorldMgr.Note = 5 return WorldMgr.Note end)()"), 5);
  // 0/0 is NaN, which Lua refuses as a table key. The error must come back as a failed Status even
  // though the write passes through the handling for properties.
  EXPECT_FALSE(lua.RunString("WorldMgr[0/0] = 1", "set").IsOk());
  // The script gets this text in place of the real metatable, which is how Lua treats a
  // __metatable field, so it cannot change how the properties work.
  EXPECT_EQ(Eval(lua, "getmetatable(WorldMgr)"), "bound table");
}

// The bag of a session in miniature, for member functions bound directly.
struct Bag {
  int total = 0;
  // Returns the running total and not the amount added, so the result of a call depends on the
  // calls before it.
  int Add(int n, int times) {
    total += n * times;
    return total;
  }
  int Total() const { return total; }
};

// Three AddItem overloads with defaults write what they received into calls. An id is marked with
// '#', and the form without a count leaves out the "x" part, so the text shows both the overload
// and the values it got.
class LuaDefaultArguments : public ::testing::Test {
 protected:
  void SetUp() override {
    lua.Table("InventoryMgr")
        .Function(
            "AddItem",
            [this](const std::string& name, int num, bool show, const std::string& npcId) {
              // The parentheses are needed: + binds tighter than ?:, so without them the whole
              // text so far would become the condition.
              calls.push_back(name + "x" + std::to_string(num) + (show ? " shown" : " quiet") +
                              (npcId.empty() ? "" : " to " + npcId));
            },
            engine::LuaDefaults(1, true, std::string()))
        .Function(
            "AddItem",
            [this](int id, int num, bool show) {
              calls.push_back("#" + std::to_string(id) + "x" + std::to_string(num) +
                              (show ? " shown" : " quiet"));
            },
            engine::LuaDefaults(1, true))
        .Function(
            "AddItem",
            [this](const std::string& name, bool show, const std::string& npcId) {
              calls.push_back(name + (show ? " shown" : " quiet") +
                              (npcId.empty() ? "" : " to " + npcId));
            },
            engine::LuaDefaults(std::string()));
  }
  // Declared before the state, so it is destroyed after it and the bound lambdas never outlive it.
  std::vector<std::string> calls;
  LuaState lua;
};

// Defaults fill the last parameters, and nil in the middle also takes the default: ('木头', nil,
// false) gives a count of 1 and quiet. A name alone fits only the first form, because the third
// still needs its boolean. ('木头', false) goes to the third, as a boolean is no count.
TEST_F(LuaDefaultArguments, OneBindingServesEveryFormOfACall) {
  struct Case {
    const char* call;
    const char* made;
  } cases[] = {
      {"InventoryMgr.AddItem('木头')", "木头x1 shown"},
      {"InventoryMgr.AddItem('木头', 3)", "木头x3 shown"},
      {"InventoryMgr.AddItem('木头', 3, false)", "木头x3 quiet"},
      {"InventoryMgr.AddItem('木头', 3, true, '')", "木头x3 shown"},
      {"InventoryMgr.AddItem('木头', 3, true, '崔雪儿')", "木头x3 shown to 崔雪儿"},
      {"InventoryMgr.AddItem('木头', nil, false)", "木头x1 quiet"},  // nil takes the default
      {"InventoryMgr.AddItem('木头', 2, nil, '崔雪儿')", "木头x2 shown to 崔雪儿"},
      {"InventoryMgr.AddItem(1001)", "#1001x1 shown"},
      {"InventoryMgr.AddItem(1001, 5, false)", "#1001x5 quiet"},
      {"InventoryMgr.AddItem('木头', false)", "木头 quiet"},
      {"InventoryMgr.AddItem('木头', true, '崔雪儿')", "木头 shown to 崔雪儿"},
  };
  for (const auto& c : cases) {
    // With the list emptied, the comparison below also proves that exactly one overload ran, and
    // ran once.
    calls.clear();
    ASSERT_TRUE(lua.RunString(c.call, "call").IsOk()) << c.call;
    EXPECT_EQ(calls, std::vector<std::string>{c.made}) << c.call;
  }
}

// The range in the message comes from the signature: three parameters, two of them with defaults,
// accept 1 to 3 arguments.
TEST(LuaBindDefaults, WrongCallsSayWhatTheFunctionTakes) {
  LuaState lua;
  lua.Table("T").Function(
      "F", [](const std::string&, int, bool) {}, engine::LuaDefaults(1, true));
  struct Case {
    const char* call;
    const char* error;
  } cases[] = {
      {"T.F()", "T.F: expected 1 to 3 argument(s), got 0"},
      {"T.F('a', 1, true, 5)", "T.F: expected 1 to 3 argument(s), got 4"},
      {"T.F('a', 'x')", "T.F: argument 2: expected integer, got string"},
      {"T.F('a', 1, 0)", "T.F: argument 3: expected boolean, got number"},
  };
  for (const auto& c : cases) {
    engine::Status s = lua.RunString(c.call, "call");
    ASSERT_FALSE(s.IsOk()) << c.call;
    EXPECT_NE(s.Error().find(c.error), std::string::npos) << c.call << " -> " << s.Error();
  }
  // A fourth argument that is nil is let through, while the 5 in the same place above was an
  // error.
  EXPECT_TRUE(lua.RunString("T.F('a', 1, true, nil)", "call").IsOk());
}

TEST(LuaBindMethods, MemberFunctionsOfAnObjectBindDirectly) {
  LuaState lua;
  Bag bag;
  // The binding works on this very object through its address, so bag has to outlive the calls.
  // The default stands for times: Add(2) adds 2 * 1, then Add(2, 3) adds 6 and gives 8. Total
  // shows that const members bind as well.
  lua.Table("Bag")
      .Method("Add", &Bag::Add, &bag, engine::LuaDefaults(1))
      .Method("Total", &Bag::Total, &bag);
  EXPECT_EQ(Eval(lua, "Bag.Add(2)"), 2);
  EXPECT_EQ(Eval(lua, "Bag.Add(2, 3)"), 8);
  EXPECT_EQ(Eval(lua, "Bag.Total()"), 8);
  EXPECT_EQ(bag.total, 8);
}

TEST(LuaBindMethods, AGetterFindsTheObjectAtEachCall) {
  LuaState lua;
  std::unique_ptr<Bag> owned;
  Bag other;
  // In place of an object, a callable can be given that returns a pointer or a reference. It is
  // asked at each call, so the object may appear, change or go after the binding is made.
  lua.Table("Session")
      .Method("Total", &Bag::Total, [&owned]() { return owned.get(); })
      .Method("Add", &Bag::Add, [&other]() -> Bag& { return other; });
  // owned is still empty, so the getter returns null. That must become a Lua error and not a call
  // on a null object.
  engine::Status s = lua.RunString("Session.Total()", "call");
  ASSERT_FALSE(s.IsOk());
  EXPECT_NE(s.Error().find("Session.Total: its object is gone"), std::string::npos) << s.Error();
  // The same binding works from here on without being registered again.
  owned = std::make_unique<Bag>();
  owned->total = 5;
  EXPECT_EQ(Eval(lua, "Session.Total()"), 5);
  EXPECT_EQ(Eval(lua, "Session.Add(4, 2)"), 8);
  EXPECT_EQ(other.total, 8);
}

// The bound functions keep the script's callbacks in members, so that tests can call them after
// RunString has returned. The state is held by pointer so that a test can close it while the
// callbacks live on.
class LuaCallbacks : public ::testing::Test {
 protected:
  void SetUp() override {
    lua = std::make_unique<LuaState>();
    lua->Table("UI").Function("OnClose", [this](std::function<int(int)> cb) { saved = cb; });
    // Asking for the same table name again extends that table: scripts below use both UI.OnClose
    // and UI.OnDone.
    lua->Table("UI").Function("OnDone", [this](std::function<void()> cb) { done = cb; });
  }
  std::unique_ptr<LuaState> lua;
  std::function<int(int)> saved;
  std::function<void()> done;
};

TEST_F(LuaCallbacks, AreCalledFromCppWithArgumentsAndResults) {
  ASSERT_TRUE(
      lua->RunString("calls = 0 UI.OnClose(function(x) calls = calls + 1 return x * 3 end)", "cb")
          .IsOk());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved(4), 12);
  EXPECT_EQ(saved(5), 15);
  EXPECT_EQ(Eval(*lua, "calls"), 2);
}

TEST_F(LuaCallbacks, ErrorsAreLoggedAndGiveADefault) {
  ASSERT_TRUE(
      lua->RunString("UI.OnClose(function(x) error('cb failed') end)", "Dialogue/回调").IsOk());
  // The C++ caller has no script above it to receive the error, so the callback logs it and
  // returns a value-initialized int.
  EXPECT_EQ(saved(1), 0);
  EXPECT_TRUE(LogHas("cb failed"));
  // The callback itself succeeds here, but its text cannot become an int; this ends in the same
  // way, with a log line and 0.
  ASSERT_TRUE(lua->RunString("UI.OnClose(function(x) return 'text' end)", "cb").IsOk());
  EXPECT_EQ(saved(1), 0);
  EXPECT_TRUE(LogHas("returned the wrong type"));
}

TEST_F(LuaCallbacks, AfterTheStateClosedAreANoOpWithALogLine) {
  ASSERT_TRUE(lua->RunString("UI.OnClose(function(x) return x end) UI.OnDone(function() end)", "cb")
                  .IsOk());
  lua.reset();
  // Cleared after the state is closed, so that the line found below must come from the two calls
  // that follow.
  engine::Log::ClearRecent();
  EXPECT_EQ(saved(9), 0);
  done();
  EXPECT_TRUE(LogHas("after its script state closed"));
}

// Control goes from the script into Each, back into Lua for every element, and from there into
// Seen, all on one state and before the first call has returned.
TEST_F(LuaCallbacks, CanCallBackIntoBoundFunctionsWhileTheScriptRuns) {
  std::vector<int> seen;
  lua->Table("T").Function("Each", [](const std::vector<int>& v, std::function<void(int)> f) {
    for (int x : v)
      f(x);
  });
  lua->Table("T").Function("Seen", [&seen](int x) { seen.push_back(x); });
  ASSERT_TRUE(lua->RunString("T.Each({1, 2, 3}, function(x) T.Seen(x * x) end)", "cb").IsOk());
  EXPECT_EQ(seen, (std::vector<int>{1, 4, 9}));
}

// nil converts to an empty std::function and is no error, so code that takes a callback has to
// test it before calling.
TEST_F(LuaCallbacks, NilIsAnEmptyCallback) {
  ASSERT_TRUE(lua->RunString("UI.OnDone(nil)", "cb").IsOk());
  EXPECT_FALSE(done);
}

TEST_F(LuaCallbacks, RunawayCallbackIsStopped) {
  // The first value is the instruction budget; the second comes to 67,108,864.
  lua->SetLimits(engine::LuaLimits{100'000, std::size_t{64} << 20});
  ASSERT_TRUE(
      lua->RunString("UI.OnClose(function(x) while true do end end)", "Dialogue/循环回调").IsOk());
  // The endless loop ends only because the budget also covers calls that start from C++. The
  // caller gets 0, as with other callback errors, and the log names the chunk.
  EXPECT_EQ(saved(1), 0);
  EXPECT_TRUE(LogHas("Dialogue/循环回调"));
}

}  // namespace
