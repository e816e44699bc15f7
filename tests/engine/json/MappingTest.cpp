/*
 * Pins what Read, Write and DeepCopy do with the small records shared by the JSON tests. The read
 * cases are table rows: each text is read into a fresh NpcRec, the status must be Ok, and the
 * row's own check then looks at the record. A record's Describe fixes the order of its members,
 * with fields ahead of properties in both directions. Many expectations rest on the creation
 * values in NpcRec, StatsRec and WorldRec, such as Hp 100 or Cap 60, so changing a default there
 * breaks tests here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/json/Reflect.h"
#include "tests/engine/json/TestRecords.h"

namespace jsontest {
namespace {

using engine::json::DeepCopy;
using engine::json::Read;
using engine::json::Write;

// Returns the keys in iteration order, so comparing the result with a vector checks the order of
// the entries as well as their presence.
template <class K, class V>
std::vector<K> KeysOf(const engine::OrderedMap<K, V>& m) {
  std::vector<K> keys;
  for (const auto& [k, v] : m)
    keys.push_back(k);
  return keys;
}

TEST(JsonWriteTest, ObjectFieldsInDeclarationOrderThenProperties) {
  ObjectRec o;
  o.Id = 3;
  o.Name = "a\"b";
  // Enums are written as their number: Rare has the value 3, hence "Quality":3 below.
  o.Quality = Grade::Rare;
  o.SetTitle("掌门");
  EXPECT_EQ(Write(o), R"({"Id":3,"Name":"a\"b","Quality":3,"Title":"掌门"})");
}

TEST(JsonWriteTest, BaseFieldsFirstAndAllPropertiesAfterAllFields) {
  // The base's fields lead, and its property Title comes out before the derived Mood.
  PetRec p;
  p.Bond = 2;
  p.SetMood(5);
  // Mood is declared before Bond, but properties always follow the fields.
  EXPECT_EQ(Write(p), R"({"Id":0,"Name":"","Quality":0,"Bond":2,"Title":"","Mood":5})");
}

TEST(JsonWriteTest, ContainersAndNestedRecords) {
  NpcRec n;
  n.Skills = {4, 5};
  n.Grid = {{0.5f}, {}};
  // z goes in before a, so a writer that sorted the keys would fail the Counters check.
  n.Counters.Insert("z", 1);
  n.Counters.Insert("a", 2);
  // Integer keys become quoted strings, and 10 must stay ahead of -2 because it was inserted
  // first.
  n.ByLevel.Insert(10, StatsRec{});
  n.ByLevel.Insert(-2, StatsRec{});
  // The text is searched for fragments, so this test does not depend on the order of the members
  // it checks.
  const std::string text = Write(n);
  EXPECT_NE(text.find(R"("Skills":[4,5])"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("Grid":[[0.5],[]])"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("Counters":{"z":1,"a":2})"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("ByLevel":{"10":{"Hp":100,"Speed":1.5,"Ratio":0.25,"Alive":true,)"
                      R"("Money":0},"-2":{)"),
            std::string::npos)
      << text;
  // Nothing above touches Flags; this entry comes from the NpcRec constructor.
  EXPECT_NE(text.find(R"("Flags":{"默认":true})"), std::string::npos) << text;
}

// One read case: text read into a fresh NpcRec, then a check of the result.
struct ReadCase {
  const char* name;
  std::string text;
  std::function<void(const NpcRec&)> check;
};

class JsonReadMappingTest : public testing::TestWithParam<ReadCase> {};

TEST_P(JsonReadMappingTest, Reads) {
  NpcRec n;
  engine::Status s = Read(GetParam().text, n);
  // A failed read ends the test here, so check is not run on a record whose read reported an
  // error.
  ASSERT_TRUE(s.IsOk()) << s.Error();
  GetParam().check(n);
}

// The cases expect an Ok status, so failing input needs a test of its own. Int64Exact uses 2^53 +
// 1, which a double cannot hold: a reader that went through double would give 9007199254740992.
const ReadCase kReadCases[] = {
    {"KeysIgnoreCase", R"({"id":5,"NAME":"x","qUaLiTy":1,"stats":{"hp":7}})",
     [](const NpcRec& n) {
       EXPECT_EQ(n.Id, 5);
       EXPECT_EQ(n.Name, "x");
       EXPECT_EQ(n.Quality, Grade::Good);
       EXPECT_EQ(n.Stats.Hp, 7);
     }},
    {"UnknownKeysIgnored", R"({"Nope":1,"Id":2,"Deep":{"x":[1,{"y":null}]},"Stats":{"Zz":[]}})",
     [](const NpcRec& n) {
       // Deep is skipped with its whole nested value, and reading goes on to Stats behind it.
       EXPECT_EQ(n.Id, 2);
       EXPECT_EQ(n.Stats.Hp, 100);
     }},
    {"MissingKeysKeepCreationValues", "{}",
     [](const NpcRec& n) {
       EXPECT_EQ(n.Stats.Hp, 100);
       EXPECT_FLOAT_EQ(n.Stats.Speed, 1.5f);
       EXPECT_EQ(n.Tags, std::vector<std::string>{"新手"});
       // The extra parentheses keep the macro from splitting the braced list at its commas.
       EXPECT_EQ(n.Slots, (std::vector<int>{1, 2, 3}));
     }},
    {"ListAppendsToCreationValue", R"({"Tags":["a","b"]})",
     [](const NpcRec& n) {
       EXPECT_EQ(n.Tags, (std::vector<std::string>{"新手", "a", "b"}));
     }},
    {"ArrayIsReplaced", R"({"Slots":[9]})",
     [](const NpcRec& n) { EXPECT_EQ(n.Slots, std::vector<int>{9}); }},
    {"ArrayNullBecomesEmpty", R"({"Slots":null})",
     [](const NpcRec& n) { EXPECT_TRUE(n.Slots.empty()); }},
    {"EnumFromNumber", R"({"Quality":3})",
     [](const NpcRec& n) { EXPECT_EQ(n.Quality, Grade::Rare); }},
    {"EnumOutOfRangeKept", R"({"Quality":42})",
     [](const NpcRec& n) { EXPECT_EQ(static_cast<int>(n.Quality), 42); }},
    {"EnumNegativeKept", R"({"Quality":-1})",
     [](const NpcRec& n) { EXPECT_EQ(static_cast<int>(n.Quality), -1); }},
    {"FloatsFromIntegers", R"({"Stats":{"Speed":3,"Ratio":-2}})",
     [](const NpcRec& n) {
       EXPECT_EQ(n.Stats.Speed, 3.0f);
       EXPECT_EQ(n.Stats.Ratio, -2.0);
     }},
    {"FloatsFromFractions", R"({"Stats":{"Speed":0.1,"Ratio":1e-3}})",
     [](const NpcRec& n) {
       // 0.1 has no exact binary form, so equality holds only if the reader lands on the same
       // float as the literal.
       EXPECT_EQ(n.Stats.Speed, 0.1f);
       EXPECT_EQ(n.Stats.Ratio, 1e-3);
     }},
    {"Int64Exact", R"({"Stats":{"Money":9007199254740993}})",
     [](const NpcRec& n) { EXPECT_EQ(n.Stats.Money, 9007199254740993LL); }},
    {"Int64Extremes",
     R"({"Companions":[{"Money":9223372036854775807},)"
     R"({"Money":-9223372036854775808}]})",
     [](const NpcRec& n) {
       // Asserted, not just expected, because the next lines index into the vector.
       ASSERT_EQ(n.Companions.size(), 2u);
       EXPECT_EQ(n.Companions[0].Money, INT64_MAX);
       EXPECT_EQ(n.Companions[1].Money, INT64_MIN);
     }},
    {"IntExtremes", R"({"Skills":[2147483647,-2147483648,0]})",
     [](const NpcRec& n) {
       EXPECT_EQ(n.Skills, (std::vector<int>{INT32_MAX, INT32_MIN, 0}));
     }},
    {"StringNullIsEmpty", R"({"Name":null})", [](const NpcRec& n) { EXPECT_EQ(n.Name, ""); }},
    {"StringEscapesDecoded", R"({"Name":"a\"b\\c\n\u5d14\ud83d\ude00"})",
     [](const NpcRec& n) { EXPECT_EQ(n.Name, "a\"b\\c\n崔\xF0\x9F\x98\x80"); }},
    {"NestedRecordNullResets", R"({"Stats":null})",
     [](const NpcRec& n) { EXPECT_EQ(n.Stats.Hp, 100); }},
    {"MapOrderKept", R"({"Counters":{"z":1,"a":2,"m":3}})",
     [](const NpcRec& n) {
       EXPECT_EQ(KeysOf(n.Counters), (std::vector<std::string>{"z", "a", "m"}));
       EXPECT_EQ(*n.Counters.Find("a"), 2);
     }},
    {"IntKeyMapOrderKept", R"({"ByLevel":{"10":{"Hp":1},"-2":{},"3":{"Hp":3}}})",
     [](const NpcRec& n) {
       // This order is neither numeric (-2, 3, 10) nor that of the key texts, so sorting of either
       // kind would show.
       EXPECT_EQ(KeysOf(n.ByLevel), (std::vector<int>{10, -2, 3}));
       EXPECT_EQ(n.ByLevel.Find(10)->Hp, 1);
       EXPECT_EQ(n.ByLevel.Find(-2)->Hp, 100);  // a missing key keeps the creation value
     }},
    {"ListMapMergesIntoCreationValue", R"({"Flags":{"a":false,"默认":false}})",
     [](const NpcRec& n) {
       // The document lists "a" first, but "默认" is already in the map: it keeps its place and
       // takes the new value, while "a" is added behind it.
       EXPECT_EQ(KeysOf(n.Flags), (std::vector<std::string>{"默认", "a"}));
       EXPECT_FALSE(*n.Flags.Find("默认"));
     }},
    {"NestedArrays", R"({"Grid":[[1,2.5],[],[-0.5]]})",
     [](const NpcRec& n) {
       EXPECT_EQ(n.Grid, (std::vector<std::vector<float>>{{1, 2.5f}, {}, {-0.5f}}));
     }},
    {"BaseProperty", R"({"title":"长老"})",
     [](const NpcRec& n) { EXPECT_EQ(n.GetTitle(), "长老"); }},
};

// The row's name becomes part of the test's name, so it has to be unique in the table and made of
// ASCII letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, JsonReadMappingTest, testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One unsigned byte wide, unlike Grade, whose underlying type is int and which therefore accepts
// 42 and -1 in the table above.
enum class Tiny : std::uint8_t { A = 1 };

struct TinyRec {
  Tiny T = Tiny::A;
  static void Describe(engine::RecordBuilder<TinyRec>& r) { r.Field("T", &TinyRec::T); }
};

TEST(JsonReadTest, EnumRangeIsItsUnderlyingType) {
  TinyRec r;
  ASSERT_TRUE(Read(R"({"T":255})", r).IsOk());
  // 255 matches no enumerator; what counts is that it fits the underlying type, which holds 0 to
  // 255.
  EXPECT_EQ(static_cast<int>(r.T), 255);
  EXPECT_EQ(Write(r), R"({"T":255})");
  for (const char* bad : {R"({"T":256})", R"({"T":-1})"}) {
    engine::Status s = Read(bad, r);
    EXPECT_FALSE(s.IsOk()) << bad;
    // rfind with position 0 is a prefix test, so the message may go on after these words.
    EXPECT_EQ(s.Error().rfind("$.T: integer out of range", 0), 0u) << s.Error();
  }
  // The two rejected values left the 255 from the first read in place.
  EXPECT_EQ(static_cast<int>(r.T), 255);
}

TEST(JsonReadTest, LargeMapKeepsOrder) {
  engine::OrderedMap<std::string, int> m;
  for (int i = 5000; i > 0; --i) {
    std::string key = "k";  // appended: g++ 12 -O3 warns on `"k" + std::string`
    // 7 and 5001 share no factor, so the 5000 keys are distinct and scrambled: i = 5000 gives
    // 35000 % 5001 = 4994, the next one 4987. A repeated key would make the map smaller than the
    // loop count.
    key += std::to_string(i * 7 % 5001);
    m.Insert(key, i);
  }
  engine::OrderedMap<std::string, int> back;
  ASSERT_TRUE(Read(Write(m), back).IsOk());
  EXPECT_TRUE(back == m);
}

TEST(JsonReadTest, ByteOrderMarkSkipped) {
  NpcRec n;
  ASSERT_TRUE(Read("\xEF\xBB\xBF{\"Id\":4}", n).IsOk());
  EXPECT_EQ(n.Id, 4);
}

TEST(JsonReadTest, MissingKeysKeepWhatTheTargetHolds) {
  NpcRec n;
  n.Id = 9;
  // Differs from the creation value 1.5, so a reader that reset Stats before filling it would be
  // caught.
  n.Stats.Speed = 9.0f;
  ASSERT_TRUE(Read(R"({"Name":"n","Stats":{"Hp":5}})", n).IsOk());
  EXPECT_EQ(n.Id, 9);
  EXPECT_EQ(n.Name, "n");
  // Nested records are read in place, not replaced.
  EXPECT_EQ(n.Stats.Hp, 5);
  EXPECT_EQ(n.Stats.Speed, 9.0f);
}

TEST(JsonReadTest, FieldMapIsReplaced) {
  NpcRec n;
  // Counters is declared with Field, so the read drops this entry; a map declared with List, such
  // as Flags, would keep it.
  n.Counters.Insert("x", 1);
  ASSERT_TRUE(Read(R"({"Counters":{"y":2}})", n).IsOk());
  EXPECT_EQ(KeysOf(n.Counters), std::vector<std::string>{"y"});
}

TEST(JsonReadTest, TopLevelContainers) {
  std::vector<StatsRec> list;
  ASSERT_TRUE(Read(R"([{"Hp":1},{}])", list).IsOk());
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Hp, 1);
  // The empty object still yields an element, with the creation values of StatsRec.
  EXPECT_EQ(list[1].Hp, 100);
  engine::OrderedMap<int, std::string> names;
  ASSERT_TRUE(Read(R"({"2":"b","1":"a"})", names).IsOk());
  EXPECT_EQ(KeysOf(names), (std::vector<int>{2, 1}));
  EXPECT_EQ(Write(names), R"({"2":"b","1":"a"})");
}

struct ClampCase {
  const char* name;
  std::string text;
  int level;
};

class JsonClampingPropertyTest : public testing::TestWithParam<ClampCase> {};

// WorldRec starts with Cap 60, so 75 ends as 60 unless the text brings its own cap. In
// CapListedAfter, applying members in document order would clamp 75 to 60 before the 80 arrived.
TEST_P(JsonClampingPropertyTest, ReadThroughSetterAfterTheFields) {
  WorldRec w;
  ASSERT_TRUE(Read(GetParam().text, w).IsOk());
  EXPECT_EQ(w.GetWorldLevel(), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonClampingPropertyTest,
    testing::Values(ClampCase{"AboveCap", R"({"WorldLevel":75})", 60},
                    ClampCase{"BelowCap", R"({"WorldLevel":12})", 12},
                    // Fields are read first, so the setter clamps against the read cap
                    // wherever the document lists it.
                    ClampCase{"CapReadFirst", R"({"Cap":80,"WorldLevel":75})", 75},
                    ClampCase{"CapListedAfter", R"({"WorldLevel":75,"Cap":80})", 75},
                    ClampCase{"LowerCapFirst", R"({"Cap":10,"worldlevel":75})", 10}),
    [](const auto& info) { return std::string(info.param.name); });

// Two properties where the second clamps against the first.
struct HealthRec {
  int GetMaxHp() const { return maxHp_; }
  void SetMaxHp(int v) {
    maxHp_ = v < 0 ? 0 : v;
    // Lowering the maximum pulls hp_ down with it, which keeps hp_ within 0 and maxHp_ after
    // either setter.
    if (hp_ > maxHp_) hp_ = maxHp_;
  }
  int GetHp() const { return hp_; }
  // Depends on the current maxHp_: on a new record that is 0, so whatever is passed ends as 0.
  void SetHp(int v) { hp_ = v < 0 ? 0 : (v > maxHp_ ? maxHp_ : v); }
  static void Describe(engine::RecordBuilder<HealthRec>& r) {
    // MaxHp has to be declared before Hp, because properties are applied in this order and SetHp
    // clamps against the maximum already stored.
    r.Property("MaxHp", &HealthRec::GetMaxHp, &HealthRec::SetMaxHp);
    r.Property("Hp", &HealthRec::GetHp, &HealthRec::SetHp);
  }

 private:
  int maxHp_ = 0;
  int hp_ = 0;
};

TEST(JsonClampingPropertyTest, PropertiesApplyInTheRecordsOrderWhateverTheDocumentsOrder) {
  // In the first row, following the document would call SetHp(80) while maxHp_ is 0 and store 0,
  // and the later SetMaxHp(100) would not bring the 80 back. In the record's order the maximum is
  // 100 by then and 80 stays.
  struct Case {
    const char* text;
    int maxHp;
    int hp;
  } cases[] = {
      {R"({"Hp":80,"MaxHp":100})", 100, 80},
      {R"({"MaxHp":100,"Hp":80})", 100, 80},
      {R"({"hp":180,"maxhp":100})", 100, 100},
      {R"({"Hp":80})", 0, 0},  // clamped against what the record holds
  };
  for (const auto& c : cases) {
    HealthRec h;
    ASSERT_TRUE(Read(c.text, h).IsOk()) << c.text;
    EXPECT_EQ(h.GetMaxHp(), c.maxHp) << c.text;
    EXPECT_EQ(h.GetHp(), c.hp) << c.text;
  }
}

TEST(JsonClampingPropertyTest, WriteAfterSetShowsClampedValueAfterFields) {
  WorldRec w;
  w.SetWorldLevel(75);
  EXPECT_EQ(Write(w), R"({"Cap":60,"WorldLevel":60})");
  WorldRec high;
  // Cap has to be raised before the setter runs: it clamps once, when called, and with Cap still
  // 60 the 75 would be lost.
  high.Cap = 80;
  high.SetWorldLevel(75);
  WorldRec back;
  // back starts with Cap 60, so 75 survives only because the written Cap of 80 is applied first.
  ASSERT_TRUE(Read(Write(high), back).IsOk());
  EXPECT_EQ(back.GetWorldLevel(), 75);
}

// Gives the members listed in NpcRec::Describe, base included, values that differ from the
// creation values, so one that a copy drops shows up. A member added to Describe should be set
// here too.
NpcRec FullNpc() {
  NpcRec n;
  n.Id = 12;
  n.Name = "崔雪儿 \"小雪\"\n";
  // 6 is not a named Grade; the copy has to carry it unchanged.
  n.Quality = static_cast<Grade>(6);
  n.SetTitle("弟子");
  n.Stats.Hp = -3;
  n.Stats.Speed = 0.1f;
  n.Stats.Ratio = 1.0 / 3.0;
  n.Stats.Alive = false;
  n.Stats.Money = 1LL << 40;
  n.Skills = {1, 2, 3};
  n.Tags = {"a", "b"};
  // An empty array is a real value here: if it were skipped, the copy would keep the creation
  // value 1, 2, 3.
  n.Slots = {};
  n.Companions.resize(2);
  n.Companions[1].Hp = 55;
  n.Grid = {{1.25f, 2}, {}};
  n.Counters.Insert("甲", 1);
  n.Counters.Insert("乙", 2);
  n.ByLevel.Insert(30, StatsRec{});
  n.ByLevel.Insert(0, StatsRec{});
  n.Flags.Set("x", false);
  return n;
}

TEST(JsonDeepCopyTest, CopiesEveryDeclaredMember) {
  NpcRec n = FullNpc();
  NpcRec copy = DeepCopy(n);
  // The list Tags is read into a fresh record's creation value, so the copy has both.
  EXPECT_EQ(copy.Tags, (std::vector<std::string>{"新手", "a", "b"}));
  // With the doubled list put right, equal texts mean that the other declared members survived the
  // round trip. Flags needs no such step, since merging the same keys adds nothing.
  copy.Tags = n.Tags;
  EXPECT_EQ(Write(copy), Write(n));
  EXPECT_EQ(copy.GetTitle(), "弟子");
  EXPECT_EQ(copy.Stats.Speed, 0.1f);
  EXPECT_EQ(copy.Stats.Ratio, 1.0 / 3.0);
}

TEST(JsonDeepCopyTest, UndeclaredMemberComesBackAtCreationValue) {
  NpcRec n;
  // cache_ is not listed in Describe, so the JSON that DeepCopy goes through does not carry it.
  n.SetCache(9);
  EXPECT_EQ(DeepCopy(n).GetCache(), 0);
}

TEST(JsonDeepCopyTest, ClampedPropertyStaysClamped) {
  WorldRec w;
  w.SetWorldLevel(75);
  EXPECT_EQ(DeepCopy(w).GetWorldLevel(), 60);
}

}  // namespace
}  // namespace jsontest
