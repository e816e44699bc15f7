/*
 * Gives scripts live references to C++ records and checks reading, writing, iterating and what
 * happens once a record is gone. A reference stands for a root and a path of members, list places
 * or keys, and the path is followed anew at each use, so it sees changes made in C++. Describe
 * functions supply the member names that paths go by. Roots come from a property or from
 * RegisterRoot. Most tests change hero or guest from one side and look at the result from the
 * other.
 */
#include "engine/script/LuaRef.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/json/Reflect.h"
#include "engine/script/LuaBind.h"
#include "tests/engine/script/ScriptTestSupport.h"

namespace {

using engine::LuaRef;
using engine::LuaState;
using tolvarin::test::Eval;

struct Item {
  std::string Name;
  int Count = 0;
  static void Describe(engine::RecordBuilder<Item>& r);
};

// The names given here are the ones scripts use, and pairs over a record visits them in this
// order.
void Item::Describe(engine::RecordBuilder<Item>& r) {
  r.Field("Name", &Item::Name);
  r.Field("Count", &Item::Count);
}

// One record with each kind of member under test: plain values, a nested record, lists of records
// and of values, maps with text and integer keys, and a level behind a getter and setter.
struct Hero {
  std::string Name = "阿青";
  float Money = 100;
  Item Weapon;
  std::vector<Item> Items;
  std::vector<int> Scores;
  // A vector<bool> packs its elements into bits, so there is no bool to point at and its elements
  // cannot be handled like those of the other lists.
  std::vector<bool> Flags;
  engine::OrderedMap<std::string, int> Tags;
  engine::OrderedMap<int, int> Visits;

  int GetLevel() const { return level_; }
  // Keeps the level from 1 to 99: a script's 500 is stored as 99 and its -3 as 1.
  void SetLevel(int v) { level_ = std::clamp(v, 1, 99); }
  static void Describe(engine::RecordBuilder<Hero>& r);

 private:
  int level_ = 1;
};

void Hero::Describe(engine::RecordBuilder<Hero>& r) {
  r.Field("Name", &Hero::Name);
  r.Field("Money", &Hero::Money);
  r.Field("Weapon", &Hero::Weapon);
  r.Field("Items", &Hero::Items);
  r.Field("Scores", &Hero::Scores);
  r.Field("Flags", &Hero::Flags);
  r.Field("Tags", &Hero::Tags);
  r.Field("Visits", &Hero::Visits);
  // The level is private, so scripts reach it through these two functions and cannot get round the
  // limits.
  r.Property("Level", &Hero::GetLevel, &Hero::SetLevel);
}

// hero is reached through the property GameMgr.Player and guest through a registered root.
// guestHere makes that root return null, which plays the part of a record that has gone.
class LuaRecordRefs : public ::testing::Test {
 protected:
  void SetUp() override {
    hero.Items = {{"木头", 3}, {"铁剑", 1}};
    hero.Scores = {10, 20, 30};
    hero.Flags = {true, false};
    hero.Tags.Set("a", 1);
    hero.Tags.Set("b", 2);
    // Because the getter returns a reference, scripts get the live hero; returning Hero by value,
    // as Copy does below, gives them a copy.
    lua.Table("GameMgr").Property("Player", [this]() -> Hero& { return hero; });
    lua.RegisterRoot(
        "Guest", [this]() -> void* { return guestHere ? &guest : nullptr; },
        engine::json::TypeOf<Hero>());
    lua.Table("MyHelper")
        .Function("AddExp",
                  [](int exp, Hero& who, bool) { who.SetLevel(who.GetLevel() + exp / 100); })
        .Function("Wealth", [](const Hero& who) { return who.Money; })
        .Function("Bag",
                  [](int i) {
                    // The number in a LuaRef counts from zero as in C++, so Bag(1) is what a
                    // script calls Items[2].
                    return LuaRef{"GameMgr.Player", {"Items", i}};
                  })
        .Function("Guest",
                  []() {
                    // An empty path means the root record itself.
                    return LuaRef{"Guest", {}};
                  })
        .Function("Copy", [this]() { return hero; })
        .Function("Data", [](const nlohmann::json& j) { return j; });
  }

  engine::Status Run(const std::string& code) { return lua.RunString(code, "Dialogue/引用"); }

  // Passes only if the script fails and the message holds the text. The ASSERT leaves just this
  // helper, so the calling test goes on.
  void ExpectError(const std::string& code, const std::string& text) {
    engine::Status s = Run(code);
    ASSERT_FALSE(s.IsOk()) << code;
    EXPECT_NE(s.Error().find(text), std::string::npos) << code << " -> " << s.Error();
  }

  Hero hero;
  Hero guest;
  bool guestHere = true;
  // Declared last, so the state is destroyed before the records that its bindings reach.
  LuaState lua;
};

TEST_F(LuaRecordRefs, ReadMembersByTheirJsonNamesIgnoringCase) {
  EXPECT_EQ(Eval(lua, "GameMgr.Player.Name"), "阿青");
  EXPECT_EQ(Eval(lua, "GameMgr.Player.money"), 100);
  EXPECT_EQ(Eval(lua, "GameMgr.Player.Level"), 1);
  EXPECT_EQ(Eval(lua, "GameMgr.Player.Weapon.Count"), 0);
  ExpectError("return GameMgr.Player.Nope", "has no member 'Nope'");
}

TEST_F(LuaRecordRefs, WritesGoThroughAndSettersClamp) {
  ASSERT_TRUE(Run("GameMgr.Player.Money = 5 GameMgr.Player.Level = 500").IsOk());
  EXPECT_EQ(hero.Money, 5);
  EXPECT_EQ(hero.GetLevel(), 99);
  ASSERT_TRUE(Run("GameMgr.Player.level = -3").IsOk());
  EXPECT_EQ(hero.GetLevel(), 1);
  // w is a reference and no copy, so writing through the local variable changes hero; Count goes
  // from 0 to 2.
  ASSERT_TRUE(Run("local w = GameMgr.Player.Weapon w.Name = '剑' w.Count = w.Count + 2").IsOk());
  EXPECT_EQ(hero.Weapon.Name, "剑");
  EXPECT_EQ(hero.Weapon.Count, 2);
  ASSERT_TRUE(Run("GameMgr.Player.Weapon = {Name = '刀'}").IsOk());
  EXPECT_EQ(hero.Weapon.Name, "刀");
}

TEST_F(LuaRecordRefs, BadWritesAreErrorsNamingThePathAndChangeNothing) {
  ExpectError("GameMgr.Player.Money = 'rich'", "GameMgr.Player.Money");
  EXPECT_EQ(hero.Money, 100);
  ExpectError("GameMgr.Player.Nope = 1", "has no member 'Nope'");
  // Unlike a Lua table, a list does not grow when a place past its end is written, and it still
  // has 3 elements below.
  ExpectError("GameMgr.Player.Scores[9] = 1", "index out of range");
  ExpectError("GameMgr.Player.Weapon = print", "function");
  EXPECT_EQ(hero.Scores.size(), 3u);
}

// Reading place 0 or one past the end gives nil and no error. ipairs depends on that to know where
// to stop.
TEST_F(LuaRecordRefs, ListsReadLikeLuaArraysFromOne) {
  EXPECT_EQ(Eval(lua, "#GameMgr.Player.Items"), 2);
  EXPECT_EQ(Eval(lua, "GameMgr.Player.Items[1].Name"), "木头");
  EXPECT_EQ(Eval(lua, "GameMgr.Player.Items[2].Name"), "铁剑");
  EXPECT_EQ(Eval(lua, "GameMgr.Player.Items[0]"), nullptr);
  EXPECT_EQ(Eval(lua, "GameMgr.Player.Items[3]"), nullptr);
  EXPECT_EQ(Eval(lua, "GameMgr.Player.Scores[3]"), 30);
  EXPECT_EQ(Eval(lua, "GameMgr.Player.Flags[1]"), true);
  // The places must count from one for this sum: 1 * 10 + 2 * 20 + 3 * 30 = 140.
  EXPECT_EQ(Eval(lua,
                 "(function() local s = 0 for i, v in ipairs(GameMgr.Player.Scores) do "
                 "s = s + i * v end return s end)()"),
            140);
  EXPECT_EQ(Eval(lua,
                 "(function() local n = '' for _, it in ipairs(GameMgr.Player.Items) do "
                 "n = n .. it.Name end return n end)()"),
            "木头铁剑");
  ASSERT_TRUE(Run("GameMgr.Player.Items[2].Count = 7 GameMgr.Player.Scores[1] = 11 "
                  "GameMgr.Player.Flags[2] = true")
                  .IsOk());
  EXPECT_EQ(hero.Items[1].Count, 7);
  EXPECT_EQ(hero.Scores[0], 11);
  EXPECT_EQ(hero.Flags[1], true);
}

TEST_F(LuaRecordRefs, MapsReadWriteAndIterateInOrder) {
  EXPECT_EQ(Eval(lua, "GameMgr.Player.Tags.b"), 2);
  EXPECT_EQ(Eval(lua, "GameMgr.Player.Tags.zz"), nullptr);
  // Assigning nil removes the entry, as in a Lua table, so two entries are left: the changed b and
  // the new c.
  ASSERT_TRUE(Run("GameMgr.Player.Tags.c = 3 GameMgr.Player.Tags.a = nil "
                  "GameMgr.Player.Tags.b = 20")
                  .IsOk());
  EXPECT_EQ(hero.Tags.Size(), 2u);
  EXPECT_FALSE(hero.Tags.Contains("a"));
  EXPECT_EQ(*hero.Tags.Find("b"), 20);
  EXPECT_EQ(Eval(lua,
                 "(function() local s = '' for k, v in pairs(GameMgr.Player.Tags) do "
                 "s = s .. k .. v end return s end)()"),
            "b20c3");
}

// Maps keep insertion order: a script's change stays where the entry stands, a new entry and
// one removed and added again go to the end, whatever the alphabetical or numeric order.
TEST_F(LuaRecordRefs, ScriptChangesToMapsKeepTheirOrder) {
  // Joins the keys in the order pairs visits them, so a test can compare the order as one text.
  const auto keys = [this](const std::string& map) {
    return Eval(lua, "(function() local s = {} for k in pairs(GameMgr.Player." + map +
                         ") do s[#s + 1] = k end return table.concat(s, ',') end)()");
  };
  // From a, b the map grows to a, b, zz, m. Removing a leaves b first, the new value for b does
  // not move it, and the a that is added again goes last.
  ASSERT_TRUE(
      Run("local t = GameMgr.Player.Tags t.zz = 9 t.m = 4 t.a = nil t.b = 5 t.a = 7").IsOk());
  EXPECT_EQ(keys("Tags"), "b,zz,m,a");
  EXPECT_EQ(*hero.Tags.Find("b"), 5);

  // The text '-3' is accepted for an integer key and stored as -3. Removing 9 and adding it again
  // moves it behind -3.
  ASSERT_TRUE(Run("local v = GameMgr.Player.Visits v[10] = 1 v[9] = 2 v['-3'] = 3 v[9] = nil "
                  "v[9] = 4")
                  .IsOk());
  EXPECT_EQ(keys("Visits"), "10,-3,9");
  EXPECT_EQ(*hero.Visits.Find(9), 4);

  ExpectError("GameMgr.Player.Visits.x = 1", "integer key");
  ExpectError("GameMgr.Player.Tags.q = 'many'", "expected a number");
  // The two refused writes must not leave a new entry behind.
  EXPECT_EQ(keys("Visits"), "10,-3,9");
  EXPECT_FALSE(hero.Tags.Contains("q"));
}

TEST_F(LuaRecordRefs, PairsOverARecordVisitsItsMembers) {
  EXPECT_EQ(Eval(lua,
                 "(function() local s = {} for k in pairs(GameMgr.Player.Weapon) do "
                 "s[#s + 1] = k end return table.concat(s, ',') end)()"),
            "Name,Count");
}

TEST_F(LuaRecordRefs, StaleReferencesAreLuaErrorsNotCrashes) {
  // Both are kept in Lua globals, so they last from one script run to the next while the C++ side
  // changes.
  ASSERT_TRUE(Run("guest = MyHelper.Guest() last = GameMgr.Player.Items[2]").IsOk());
  EXPECT_EQ(Eval(lua, "guest.Name"), "阿青");
  guestHere = false;
  ExpectError("return guest.Money", "Dialogue/引用:1: record no longer exists: Guest");
  ExpectError("guest.Money = 1", "record no longer exists: Guest");

  hero.Items.pop_back();
  ExpectError("return last.Name", "record no longer exists: GameMgr.Player.Items[2]");
  ExpectError("last.Count = 3", "record no longer exists: GameMgr.Player.Items[2]");
  ExpectError("return #last", "record no longer exists");
  ExpectError("for k in pairs(last) do end", "record no longer exists");
  // Printing a dead reference gives a text and raises no error, so it can still be used in
  // messages.
  EXPECT_EQ(Eval(lua, "tostring(last)"), "stale reference GameMgr.Player.Items[2]");

  guestHere = true;
  // The getter would return guest again by now, so the error comes from the root having been
  // removed.
  lua.RemoveRoot("Guest");
  ExpectError("MyHelper.AddExp(100, guest, true)", "record no longer exists: Guest");
  EXPECT_EQ(Eval(lua, "GameMgr.Player.Items[1].Name"), "木头");
}

// A reference by place points at whatever moves there; one by key stays on its record.
TEST_F(LuaRecordRefs, KeyedReferencesFollowTheirRecordAndFailOnceItIsGone) {
  lua.Table("MyHelper")
      .Function("Find",
                [](const std::string& name) {
                  return LuaRef{"GameMgr.Player", {"Items", engine::LuaKey{"Name", name}}};
                })
      .Function("FindByCount", [](int count) {
        return LuaRef{"GameMgr.Player", {"Items", engine::LuaKey{"Count", count}}};
      });
  // one looks for a Count of 1, which only the sword has, while first goes by place alone.
  ASSERT_TRUE(Run("wood = MyHelper.Find('木头') sword = MyHelper.Find('铁剑') "
                  "one = MyHelper.FindByCount(1) first = GameMgr.Player.Items[1]")
                  .IsOk());
  // Everything moves back by one: wood goes from place 1 to 2 and the sword from 2 to 3. The keyed
  // references must still find them.
  hero.Items.insert(hero.Items.begin(), Item{"石头", 5});
  EXPECT_EQ(Eval(lua, "wood.Count"), 3);
  EXPECT_EQ(Eval(lua, "sword.Name .. one.Name"), "铁剑铁剑");
  hero.Items.erase(hero.Items.begin() + 1);  // the wood
  ExpectError("return wood.Count", "record no longer exists: GameMgr.Player.Items[Name=\"木头\"]");
  ExpectError("wood.Count = 1", "record no longer exists");
  EXPECT_EQ(Eval(lua, "tostring(wood)"), "stale reference GameMgr.Player.Items[Name=\"木头\"]");
  EXPECT_EQ(Eval(lua, "tostring(one)"), "Item GameMgr.Player.Items[Count=1]");
  // Raises the sword's Count from 1 to 2. After that no item has a Count of 1, so the checks on
  // one have to come first.
  ASSERT_TRUE(Run("sword.Count = sword.Count + 1").IsOk());
  EXPECT_EQ(hero.Items[1].Count, 2);
  EXPECT_EQ(Eval(lua, "first.Name"), "石头") << "by place, as before";
}

TEST_F(LuaRecordRefs, ListsOfKeyedRecordsHandOutKeyedReferences) {
  // From here on, indexing a list of Item by place gives a reference that remembers the Name found
  // there and not the place.
  lua.SetListKey(engine::json::TypeOf<Item>(), "Name");
  ASSERT_TRUE(Run("first = GameMgr.Player.Items[1] last = GameMgr.Player.Items[2]").IsOk());
  EXPECT_EQ(Eval(lua, "tostring(first)"), "Item GameMgr.Player.Items[Name=\"木头\"]");
  // Two references made separately are equal when they lead to the same record.
  EXPECT_EQ(Eval(lua, "GameMgr.Player.Items[2] == last"), true);
  // The sword moves to place 1. first still looks for the wood and fails, while last goes on
  // finding the sword by name.
  hero.Items.erase(hero.Items.begin());
  ExpectError("return first.Count", "record no longer exists: GameMgr.Player.Items[Name=\"木头\"]");
  EXPECT_EQ(Eval(lua, "last.Name"), "铁剑");
  EXPECT_EQ(Eval(lua,
                 "(function() local n = '' for i, it in ipairs(GameMgr.Player.Items) do "
                 "n = n .. i .. it.Name end return n end)()"),
            "1铁剑");
  ASSERT_TRUE(Run("GameMgr.Player.Items[1].Count = 4").IsOk());
  EXPECT_EQ(hero.Items[0].Count, 4);
  // Lists of plain values are not affected.
  EXPECT_EQ(Eval(lua, "GameMgr.Player.Scores[2]"), 20);
}

// Holds its key one level down, in Equip, and has a float and a record member that cannot serve as
// keys.
struct Gear {
  Item Equip;
  float Weight = 1;
  static void Describe(engine::RecordBuilder<Gear>& r) {
    r.Field("Equip", &Gear::Equip);
    r.Field("Weight", &Gear::Weight);
  }
};

TEST(LuaKeyedRefs, AKeyMayLieInsideTheElement) {
  LuaState lua;
  std::vector<Gear> gears(3);
  for (int i = 0; i < 3; ++i)
    gears[i].Equip = Item{"件" + std::to_string(i), 10 + i};
  // A root may be a list itself; the path then begins with a place or a key.
  lua.RegisterRoot(
      "Gears", [&gears]() -> void* { return &gears; }, engine::json::TypeOf<std::vector<Gear>>());
  lua.Table("T")
      .Function("Gear",
                [](int id) {
                  // The key picks the element by a dotted member path, and the next step goes into
                  // its Equip, so the script holds an Item.
                  return LuaRef{"Gears", {engine::LuaKey{"Equip.Count", id}, "Equip"}};
                })
      .Function("Bad", [](const std::string& field) {
        return LuaRef{"Gears", {engine::LuaKey{field, 1}}};
      });
  ASSERT_TRUE(lua.RunString("g = T.Gear(12)", "k").IsOk());
  // Equip counts are 10, 11 and 12, so g means the third element. Without the first one it stands
  // at index 1 and is still found; the pop_back below removes it.
  gears.erase(gears.begin());
  EXPECT_EQ(Eval(lua, "g.Name"), "件2");
  gears.pop_back();
  engine::Status gone = lua.RunString("return g.Name", "k");
  ASSERT_FALSE(gone.IsOk());
  EXPECT_NE(gone.Error().find("record no longer exists: Gears[Equip.Count=12]"), std::string::npos)
      << gone.Error();
  struct Case {
    const char* field;
    const char* error;
  } cases[] = {{"Nope", "Gear has no key field 'Nope'"},
               {"Equip.Nope", "Gear has no key field 'Equip.Nope'"},
               {"Weight", "Gear.Weight holds neither a string nor an integer"},
               {"Equip", "Gear.Equip holds neither a string nor an integer"}};
  for (const auto& c : cases) {
    // Reading Weight makes the script use the reference, which requires the key field to be looked
    // up.
    engine::Status s = lua.RunString(std::string("return T.Bad('") + c.field + "').Weight", "k");
    ASSERT_FALSE(s.IsOk()) << c.field;
    EXPECT_NE(s.Error().find(c.error), std::string::npos) << c.field << " -> " << s.Error();
  }
}

TEST_F(LuaRecordRefs, ReferencesPassWhereCppTakesTheRecord) {
  // 300 / 100 adds three levels to the first, which gives 4 and shows that AddExp changed hero
  // itself.
  ASSERT_TRUE(Run("MyHelper.AddExp(300, GameMgr.Player, true)").IsOk());
  EXPECT_EQ(hero.GetLevel(), 4);
  EXPECT_EQ(Eval(lua, "MyHelper.Wealth(GameMgr.Player)"), 100);
  // A const reference also takes a plain table, as a temporary record.
  EXPECT_EQ(Eval(lua, "MyHelper.Wealth({Money = 7})"), 7);
  // A non-const reference needs a live record. A table would only give a temporary, and the change
  // made to it would be lost.
  ExpectError("MyHelper.AddExp(1, {Money = 7}, true)", "MyHelper.AddExp: argument 2");
  // Weapon is a live record too, but an Item and not a Hero.
  ExpectError("MyHelper.AddExp(1, GameMgr.Player.Weapon, true)", "MyHelper.AddExp: argument 2");
}

TEST_F(LuaRecordRefs, FunctionsReturnLiveReferencesOrCopies) {
  ASSERT_TRUE(Run("MyHelper.Bag(1).Count = 9").IsOk());
  EXPECT_EQ(hero.Items[1].Count, 9);
  // The copy has its nested list as well, and writing to its Money leaves hero at 100.
  ASSERT_TRUE(Run("local c = MyHelper.Copy() c.Money = 1 copied = c.Items[2].Name").IsOk());
  EXPECT_EQ(hero.Money, 100);
  EXPECT_EQ(Eval(lua, "copied"), "铁剑");
  // The message counts from one as scripts do, so index 5 from C++ is shown as 6.
  ExpectError("return MyHelper.Bag(5).Name", "record no longer exists: GameMgr.Player.Items[6]");
}

TEST_F(LuaRecordRefs, ReferencesCompareConvertAndPrint) {
  EXPECT_EQ(Eval(lua, "GameMgr.Player.Items[1] == GameMgr.Player.Items[1]"), true);
  EXPECT_EQ(Eval(lua, "GameMgr.Player.Items[1] == GameMgr.Player.Items[2]"), false);
  // Where C++ takes JSON, a reference is turned into the contents of its record.
  EXPECT_EQ(Eval(lua, "MyHelper.Data(GameMgr.Player.Weapon)"),
            nlohmann::json::parse(R"({"Name":"","Count":0})"));
  EXPECT_EQ(Eval(lua, "tostring(GameMgr.Player.Weapon)"), "Item GameMgr.Player.Weapon");
  ExpectError("GameMgr.Player = {}", "GameMgr.Player cannot be assigned");
}

TEST_F(LuaRecordRefs, HandMadeMetamethodCallsCannotCrash) {
  // Takes the iterator out of pairs and calls it with things pairs would never pass: a number for
  // the record, and a table or a text as the last key. A wrong record must be a Lua error; a key
  // of the wrong kind ends the loop with nil.
  EXPECT_TRUE(Run(R"(
    local f = pairs(GameMgr.Player.Tags)
    assert(not pcall(f, 5, nil))
    assert(f(GameMgr.Player.Weapon, {}) == nil)
    assert(f(GameMgr.Player.Scores, 'x') == nil)
    assert(getmetatable(GameMgr.Player) == 'record')
    assert(GameMgr.Player.Items['x'] == nil)
    assert(GameMgr.Player.Tags[{}] == nil)
  )")
                  .IsOk());
  // Reading with a table as key gave nil above, but a write cannot be ignored quietly, so it is an
  // error.
  ExpectError("GameMgr.Player.Tags[{}] = 1", "a map key is a string or an integer");
  ExpectError("GameMgr.Player.Items.x = 1", "index out of range");
}

}  // namespace
