/*
 * Checks the run-time description of types that the JSON mapping works from. TypeOf gives one
 * shared TypeInfo per type; for a record, Record() leads on to its members, which can be found by
 * name and read or set given the object's address. Arrays and maps are reached the same way, by
 * index or by key text. Failed changes must name the spot with a path that starts at $, and must
 * leave the target as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/Reflect.h"
#include "tests/engine/json/TestRecords.h"

namespace jsontest {
namespace {

using engine::json::Kind;
using engine::json::MemberInfo;
using engine::json::RecordInfo;
using engine::json::TypeInfo;
using engine::json::TypeOf;

struct KindCase {
  // Points at the shared instance that TypeOf returns, so the row does not own it.
  const TypeInfo* type;
  Kind kind;
  std::string name;
};

class JsonTypeOfTest : public testing::TestWithParam<KindCase> {};

TEST_P(JsonTypeOfTest, KindAndName) {
  EXPECT_EQ(GetParam().type->GetKind(), GetParam().kind);
  EXPECT_EQ(GetParam().type->Name(), GetParam().name);
}

// Container names are built from the names of their parts, with no space after the comma. NamedRec
// shows up as "Custom" because its Describe sets that name.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonTypeOfTest,
    testing::Values(KindCase{&TypeOf<bool>(), Kind::Bool, "bool"},
                    KindCase{&TypeOf<int>(), Kind::Int, "int"},
                    KindCase{&TypeOf<std::int64_t>(), Kind::Int64, "int64"},
                    KindCase{&TypeOf<float>(), Kind::Float, "float"},
                    KindCase{&TypeOf<double>(), Kind::Double, "double"},
                    KindCase{&TypeOf<std::string>(), Kind::String, "string"},
                    KindCase{&TypeOf<Grade>(), Kind::Enum, "Grade"},
                    KindCase{&TypeOf<NpcRec>(), Kind::Record, "NpcRec"},
                    KindCase{&TypeOf<NamedRec>(), Kind::Record, "Custom"},
                    KindCase{&TypeOf<std::vector<StatsRec>>(), Kind::Array, "vector<StatsRec>"},
                    KindCase{&TypeOf<engine::OrderedMap<int, std::vector<int>>>(), Kind::Map,
                             "map<int,vector<int>>"},
                    KindCase{&TypeOf<engine::OrderedMap<std::string, bool>>(), Kind::Map,
                             "map<string,bool>"}));

TEST(JsonTypeOfTest, OneInstancePerType) {
  // const and the reference are dropped before the lookup, so both spellings reach the same object
  // and types can be compared by address.
  EXPECT_EQ(&TypeOf<NpcRec>(), &TypeOf<const NpcRec&>());
  EXPECT_EQ(TypeOf<std::vector<StatsRec>>().Element(), &TypeOf<StatsRec>());
  EXPECT_EQ(TypeOf<NpcRec>().Record(), TypeOf<NpcRec>().Record());
  // Types that are not records have no RecordInfo. The tests below dereference Record() unchecked
  // because they ask for record types.
  EXPECT_EQ(TypeOf<int>().Record(), nullptr);
}

TEST(JsonRecordInfoTest, MembersFieldsFirstThenProperties) {
  const RecordInfo& info = *TypeOf<PetRec>().Record();
  std::vector<std::string> names;
  std::vector<bool> properties;
  for (const MemberInfo& m : info.Members()) {
    names.push_back(m.Name);
    properties.push_back(m.IsProperty);
  }
  // The base's members are merged into one flat list: three ObjectRec fields, then Bond, then the
  // properties Title and Mood.
  EXPECT_EQ(names, (std::vector<std::string>{"Id", "Name", "Quality", "Bond", "Title", "Mood"}));
  EXPECT_EQ(properties, (std::vector<bool>{false, false, false, false, true, true}));
}

TEST(JsonRecordInfoTest, FindIgnoresCase) {
  const RecordInfo& info = *TypeOf<NpcRec>().Record();
  struct Case {
    const char* key;
    const char* member;  // nullptr: none
  };
  // The misses are a prefix of a name, an empty key and a name with one letter too many: the whole
  // key has to match, whatever its case.
  for (Case c :
       {Case{"stats", "Stats"}, Case{"ID", "Id"}, Case{"Title", "Title"}, Case{"tAgS", "Tags"},
        Case{"Stat", nullptr}, Case{"", nullptr}, Case{"statsx", nullptr}}) {
    const MemberInfo* m = info.Find(c.key);
    if (c.member == nullptr) {
      EXPECT_EQ(m, nullptr) << c.key;
    } else {
      ASSERT_NE(m, nullptr) << c.key;
      EXPECT_EQ(m->Name, c.member);
    }
  }
  EXPECT_TRUE(info.Find("Tags")->IsList);
  EXPECT_FALSE(info.Find("Slots")->IsList);
  EXPECT_EQ(info.Find("Stats")->Type, &TypeOf<StatsRec>());
  // A key far longer than the member names must simply come back as not found.
  EXPECT_EQ(info.Find(std::string(200, 'x')), nullptr);
}

TEST(JsonMemberInfoTest, AddressOfFieldsOnly) {
  NpcRec n;
  const RecordInfo& info = *TypeOf<NpcRec>().Record();
  EXPECT_EQ(info.Find("Stats")->Address(&n), &n.Stats);
  EXPECT_EQ(info.Find("Id")->Address(&n), &n.Id);  // a base field
  // A property lives behind its getter and setter, so there is no address to hand out; callers
  // have to expect null here and use Get and Set.
  EXPECT_EQ(info.Find("Title")->Address(&n), nullptr);
}

TEST(JsonMemberInfoTest, GetAndSetThroughFieldsAndProperties) {
  WorldRec w;
  const RecordInfo& info = *TypeOf<WorldRec>().Record();
  const MemberInfo& level = *info.Find("WorldLevel");
  // Set goes through SetWorldLevel, which clamps 75 to the Cap of 60. Clamping is not an error, so
  // the status is still Ok.
  ASSERT_TRUE(level.Set(&w, 75).IsOk());
  EXPECT_EQ(w.GetWorldLevel(), 60);
  EXPECT_EQ(level.Get(&w), nlohmann::json(60));

  engine::Status bad = level.Set(&w, "high");
  ASSERT_FALSE(bad.IsOk());
  EXPECT_EQ(bad.Error(), "$.WorldLevel: expected a number, found a string");
  EXPECT_EQ(w.GetWorldLevel(), 60);

  NpcRec n;
  const MemberInfo& stats = *TypeOf<NpcRec>().Record()->Find("Stats");
  // The braces build a JSON object, since each inner pair starts with a string. Hp is valid and
  // comes before the bad Speed, so a Set that wrote as it went would leave Hp at 5.
  engine::Status partial = stats.Set(&n, {{"Hp", 5}, {"Speed", "x"}});
  ASSERT_FALSE(partial.IsOk());
  EXPECT_EQ(partial.Error(), "$.Stats.Speed: expected a number, found a string");
  EXPECT_EQ(n.Stats.Hp, 100);  // unchanged, not half-read
  ASSERT_TRUE(stats.Set(&n, {{"Hp", 5}}).IsOk());
  EXPECT_EQ(n.Stats.Hp, 5);
  EXPECT_EQ(stats.Get(&n)["Hp"], 5);

  // Tags is declared as a list, so Set adds to what the member holds, just as a read does.
  const MemberInfo& tags = *TypeOf<NpcRec>().Record()->Find("Tags");
  ASSERT_TRUE(tags.Set(&n, {"x"}).IsOk());
  EXPECT_EQ(n.Tags, (std::vector<std::string>{"新手", "x"}));
}

TEST(JsonTypeInfoTest, ToJsonOfRecord) {
  NpcRec n;
  // Widening 0.1f straight to double would give 0.10000000149011612 and fail the comparison with
  // 0.1 below.
  n.Stats.Speed = 0.1f;
  n.SetTitle("t");
  nlohmann::json j = TypeOf<NpcRec>().ToJson(&n);
  EXPECT_EQ(j["Title"], "t");
  EXPECT_EQ(j["Stats"]["Speed"].get<double>(), 0.1);  // the float's own short value
  EXPECT_EQ(j["Tags"], nlohmann::json({"新手"}));
  EXPECT_EQ(j["Flags"], nlohmann::json({{"默认", true}}));
}

TEST(JsonTypeInfoTest, FromJsonUnchangedOnError) {
  NpcRec n;
  // Id is valid on its own, yet it must stay 0 because the second element of Skills is not a
  // number: the record changes as a whole or not at all.
  engine::Status s = TypeOf<NpcRec>().FromJson(&n, {{"Id", 3}, {"Skills", {1, "x"}}});
  ASSERT_FALSE(s.IsOk());
  EXPECT_EQ(s.Error(), "$.Skills[1]: expected a number, found a string");
  EXPECT_EQ(n.Id, 0);
  ASSERT_TRUE(TypeOf<NpcRec>().FromJson(&n, {{"Id", 3}}).IsOk());
  EXPECT_EQ(n.Id, 3);
}

TEST(JsonTypeInfoTest, ArrayAccess) {
  std::vector<StatsRec> v(2);
  const TypeInfo& t = TypeOf<std::vector<StatsRec>>();
  EXPECT_EQ(t.Size(&v), 2u);
  EXPECT_EQ(t.At(&v, 1), &v[1]);
  // Index 2 equals the size, one past the last element, and gives null.
  EXPECT_EQ(t.At(&v, 2), nullptr);
  std::vector<bool> bits{true};
  EXPECT_EQ(TypeOf<std::vector<bool>>().Size(&bits), 1u);
  // vector<bool> packs its elements into bits, so there is no bool to point at and At gives null
  // even for a valid index.
  EXPECT_EQ(TypeOf<std::vector<bool>>().At(&bits, 0), nullptr);
}

TEST(JsonTypeInfoTest, MapAccess) {
  engine::OrderedMap<int, std::string> byId;
  byId.Insert(5, "五");
  byId.Insert(-1, "负");
  const TypeInfo& t = TypeOf<decltype(byId)>();
  EXPECT_EQ(t.Size(&byId), 2u);
  EXPECT_EQ(t.Keys(&byId), (std::vector<std::string>{"5", "-1"}));
  // The key text is turned back into an int, and the result is the address of the value inside the
  // map, not of a copy.
  EXPECT_EQ(t.FindKey(&byId, "-1"), byId.Find(-1));
  EXPECT_EQ(t.FindKey(&byId, "7"), nullptr);
  // Text that is not an integer counts as a missing key here, while SetKey reports it as an error.
  EXPECT_EQ(t.FindKey(&byId, "x"), nullptr);

  engine::OrderedMap<std::string, int> byName;
  byName.Insert("b", 1);
  byName.Insert("a", 2);
  const TypeInfo& s = TypeOf<decltype(byName)>();
  EXPECT_EQ(s.Keys(&byName), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(s.FindKey(&byName, "a"), byName.Find("a"));
}

TEST(JsonTypeInfoTest, MapEntriesChangeInPlace) {
  engine::OrderedMap<int, std::string> byId;
  byId.Insert(5, "五");
  byId.Insert(-1, "负");
  const TypeInfo& t = TypeOf<decltype(byId)>();
  ASSERT_TRUE(t.SetKey(&byId, "-1", "负一"));  // stays where it stands
  ASSERT_TRUE(t.SetKey(&byId, "3", "三"));     // goes to the end, not into numeric order
  EXPECT_EQ(t.Keys(&byId), (std::vector<std::string>{"5", "-1", "3"}));
  EXPECT_EQ(*byId.Find(-1), "负一");

  // Two ways to fail: a key that does not convert to int, then a good key with a value of the
  // wrong type. Neither may add an entry or touch the old value.
  engine::Status badKey = t.SetKey(&byId, "x", "叉");
  ASSERT_FALSE(badKey);
  EXPECT_EQ(badKey.Error(), "$.x: expected an integer key");
  engine::Status badValue = t.SetKey(&byId, "5", 7);
  ASSERT_FALSE(badValue);
  EXPECT_EQ(badValue.Error(), "$.5: expected a string, found a number");
  EXPECT_EQ(t.Keys(&byId), (std::vector<std::string>{"5", "-1", "3"}));
  EXPECT_EQ(*byId.Find(5), "五");

  EXPECT_TRUE(t.RemoveKey(&byId, "5"));
  // The result tells whether an entry was removed, so repeating the call gives false.
  EXPECT_FALSE(t.RemoveKey(&byId, "5"));
  EXPECT_FALSE(t.RemoveKey(&byId, "x"));
  ASSERT_TRUE(t.SetKey(&byId, "5", "又五"));  // removed and added again: at the end
  EXPECT_EQ(t.Keys(&byId), (std::vector<std::string>{"-1", "3", "5"}));

  // On a type that is not a map, both calls report failure through their result.
  int notAMap = 0;
  EXPECT_FALSE(TypeOf<int>().SetKey(&notAMap, "a", 1));
  EXPECT_FALSE(TypeOf<int>().RemoveKey(&notAMap, "a"));
}

TEST(JsonParseDomTest, ParsesAndReadsDom) {
  nlohmann::json dom;
  // The input starts with a UTF-8 byte order mark and a space, both of which have to be passed
  // over.
  ASSERT_TRUE(engine::json::ParseDom("\xEF\xBB\xBF {\"Hp\": 3}", dom).IsOk());
  StatsRec s;
  ASSERT_TRUE(engine::json::ReadDom(dom, s).IsOk());
  EXPECT_EQ(s.Hp, 3);
  // Bytes are counted from 1: the closing brace, found where a value should stand, is the eighth.
  engine::Status bad = engine::json::ParseDom("{\"Hp\": }", dom);
  ASSERT_FALSE(bad.IsOk());
  EXPECT_EQ(bad.Error().rfind("$: invalid JSON at byte 8", 0), 0u) << bad.Error();
  EXPECT_EQ(dom["Hp"], 3);  // the old DOM is kept
}

}  // namespace
}  // namespace jsontest
