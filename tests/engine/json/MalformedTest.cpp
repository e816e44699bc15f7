/*
 * Checks what the JSON layer does with input it must refuse: wrong types, numbers out of range,
 * repeated keys, broken syntax, and documents too deep or too large. The recurring promise is that
 * a failed read reports the path of the trouble and leaves the target record untouched. To see
 * this, tests fill a record, write it to text, attempt the bad read and compare the text again.
 * The last tests turn to writing, where values JSON cannot hold are replaced so that the result
 * can be read back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/json/Reflect.h"
#include "tests/engine/json/TestRecords.h"

namespace jsontest {
namespace {

using engine::json::ParseOptions;
using engine::json::Read;
using engine::json::Write;

// A record whose content differs from a fresh one in every member, to see it untouched.
NpcRec Sentinel() {
  NpcRec n;
  n.Id = 77;
  n.Name = "原样";
  n.Stats.Hp = 1;
  n.Skills = {7};
  n.Counters.Insert("k", 1);
  return n;
}

// The name ends up in the test's name, so it must be unique and made of letters and digits. The
// "*" form is used for syntax errors, where the words after the start of the message are left
// open.
struct ErrorCase {
  const char* name;
  std::string text;
  std::string error;  // exact text, or a prefix when it ends with "*"
};

class JsonReadErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(JsonReadErrorTest, FailsNamingThePathAndLeavesTargetUnchanged) {
  NpcRec n = Sentinel();
  // The record is compared through its written form, which covers its written members without an
  // equality operator.
  const std::string before = Write(n);
  engine::Status s = Read(GetParam().text, n);
  ASSERT_FALSE(s.IsOk());
  const std::string& want = GetParam().error;
  if (!want.empty() && want.back() == '*') {
    // Both sides are cut to the length of the expected text without its star, so whatever follows
    // in the message is ignored.
    EXPECT_EQ(s.Error().substr(0, want.size() - 1), want.substr(0, want.size() - 1)) << s.Error();
  } else {
    EXPECT_EQ(s.Error(), want);
  }
  EXPECT_EQ(Write(n), before);
}

// In a path, "$" is the document, ".key" a member and "[1]" the second element; a key holding a
// dot is put in brackets and quotes. Keys appear as the document spells them, hence "$.stats.hp".
// Range cases sit one step past the limits: 2147483648 for 32 bits, 9223372036854775808 for 64. In
// LaterMemberFails good members come before the bad one, and still nothing may be stored. Syntax
// errors count bytes from 1, including the mark: its 3 bytes, then {"Id": for 6, put the stray
// brace at byte 10.
const ErrorCase kErrorCases[] = {
    {"StringForInt", R"({"Stats":{"Hp":"x"}})", "$.Stats.Hp: expected a number, found a string"},
    {"BoolInArrayOfRecords", R"({"Id":5,"Companions":[{},{"Hp":true}]})",
     "$.Companions[1].Hp: expected a number, found a boolean"},
    {"IntKeyMapValue", R"({"ByLevel":{"3":{"Speed":"fast"}}})",
     "$.ByLevel.3.Speed: expected a number, found a string"},
    {"NonIntegerMapKey", R"({"ByLevel":{"x":{}}})", "$.ByLevel.x: expected an integer key"},
    {"MapKeyOutOfRange", R"({"ByLevel":{"99999999999":{}}})",
     "$.ByLevel.99999999999: expected an integer key"},
    {"MapKeyWithSpace", R"({"ByLevel":{" 3":{}}})", "$.ByLevel. 3: expected an integer key"},
    {"ArrayElement", R"({"Skills":[1,"2"]})", "$.Skills[1]: expected a number, found a string"},
    {"NestedArrayElement", R"({"Grid":[[1],[2,null]]})",
     "$.Grid[1][1]: expected a number, found null"},
    {"ObjectForArray", R"({"Skills":{}})", "$.Skills: expected an array, found an object"},
    {"ArrayForRecord", R"({"Stats":[]})", "$.Stats: expected an object, found an array"},
    {"ArrayForMap", R"({"Counters":[]})", "$.Counters: expected an object, found an array"},
    {"NumberForString", R"({"Name":5})", "$.Name: expected a string, found a number"},
    {"NumberForBool", R"({"Stats":{"Alive":1}})",
     "$.Stats.Alive: expected a boolean, found a number"},
    {"NullForInt", R"({"stats":{"hp":null}})", "$.stats.hp: expected a number, found null"},
    {"OddMapKeyQuoted", R"({"Counters":{"a.b":"x"}})",
     R"($.Counters["a.b"]: expected a number, found a string)"},
    {"TopLevelArray", "[]", "$: expected an object, found an array"},
    {"TopLevelNull", "null", "$: expected an object, found null"},
    {"StringForEnum", R"({"Quality":"RARE"})", "$.Quality: expected a number, found a string"},
    {"FractionForEnum", R"({"Quality":1.5})",
     "$.Quality: expected an integer, found a fractional number"},
    {"FractionForInt", R"({"Id":3.5})", "$.Id: expected an integer, found a fractional number"},
    {"IntegralFloatForInt", R"({"Id":3.0})",
     "$.Id: expected an integer, found a fractional number"},
    {"IntAboveRange", R"({"Id":2147483648})", "$.Id: integer out of range: 2147483648"},
    {"IntBelowRange", R"({"Id":-2147483649})", "$.Id: integer out of range: -2147483649"},
    {"Int64AboveRange", R"({"Stats":{"Money":9223372036854775808}})",
     "$.Stats.Money: integer out of range: 9223372036854775808"},
    {"FloatAboveRange", R"({"Stats":{"Speed":1e39}})", "$.Stats.Speed: number out of range"},
    {"LaterMemberFails", R"({"Id":1,"Name":"n","Tags":["t"],"Slots":[1,2,false]})",
     "$.Slots[2]: expected a number, found a boolean"},
    {"NumberTooLargeForDouble", R"({"Stats":{"Ratio":1e400}})", "$: invalid JSON*"},
    {"NotANumberLiteral", R"({"Stats":{"Ratio":NaN}})", "$: invalid JSON at byte 19*"},
    {"Empty", "", "$: empty document"},
    {"Blank", " \n\t ", "$: empty document"},
    {"BomOnly", "\xEF\xBB\xBF", "$: empty document"},
    {"TrailingGarbage", R"({"Id":1} x)", "$: invalid JSON at byte 10*"},
    {"BomCountsInOffset", "\xEF\xBB\xBF{\"Id\":}", "$: invalid JSON at byte 10*"},
    {"BadUtf8InString", "{\"Name\":\"\xFF\"}", "$: invalid JSON*"},
    // A key given twice, in any spelling, is malformed: which value was meant cannot be told.
    {"RepeatedKey", R"({"Id":1,"Id":2})", "$.Id: duplicate key"},
    {"RepeatedKeyInAnotherSpelling", R"({"Stats":{"Hp":1,"HP":2}})",
     R"($.Stats.HP: duplicate key (given as "Hp" and as "HP"))"},
    {"RepeatedRecordKeyAfterTheRecord", R"({"Stats":{"Hp":5},"stats":null})",
     R"($.stats: duplicate key (given as "Stats" and as "stats"))"},
    {"RepeatedProperty", R"({"title":"a","Id":3,"TITLE":"b"})",
     R"($.TITLE: duplicate key (given as "title" and as "TITLE"))"},
    {"RepeatedKeyInAListOfRecords", R"({"Companions":[{},{"Alive":true,"alive":false}]})",
     R"($.Companions[1].alive: duplicate key (given as "Alive" and as "alive"))"},
    {"RepeatedUnknownKey", R"({"Extra":1,"Id":2,"EXTRA":2})",
     R"($.EXTRA: duplicate key (given as "Extra" and as "EXTRA"))"},
    {"RepeatedMapKey", R"({"Counters":{"a":1,"b":2,"a":3}})", "$.Counters.a: duplicate key"},
    {"RepeatedIntMapKeyInTwoSpellings", R"({"ByLevel":{"1":{},"3":{},"01":{}}})",
     R"($.ByLevel.01: duplicate key (given as "1" and as "01"))"},
    {"RepeatedKeyOfAMergedMap", R"({"Flags":{"a":true,"默认":true,"a":false}})",
     "$.Flags.a: duplicate key"},
};

INSTANTIATE_TEST_SUITE_P(Cases, JsonReadErrorTest, testing::ValuesIn(kErrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A save-sized document cut at any point must fail and leave the target as it was.
TEST(JsonTruncationTest, EveryPrefixFailsWithoutTouchingTarget) {
  NpcRec full;
  full.Name = "崔雪儿";
  for (int i = 0; i < 40; ++i) {
    StatsRec s;
    s.Hp = i;
    s.Speed = 0.1f * static_cast<float>(i);
    full.Companions.push_back(s);
    full.Counters.Insert("计数" + std::to_string(i), i * 3);
    full.ByLevel.Insert(i * 10, s);
    full.Grid.push_back({1.5f, static_cast<float>(i)});
  }
  const std::string text = Write(full);
  // Guards the test itself: if the record were written much shorter, the loop below would cover
  // few cut points without anyone noticing.
  ASSERT_GT(text.size(), 4000u);

  NpcRec check;
  // The uncut text has to be readable, or the failures below would prove nothing about cutting.
  ASSERT_TRUE(Read(text, check).IsOk());

  NpcRec target = Sentinel();
  const std::string before = Write(target);
  // Runs from the empty prefix to one byte short of the full text. The outermost brace closes on
  // the last byte, so none of these prefixes is a complete document.
  for (std::size_t cut = 0; cut < text.size(); ++cut) {
    engine::Status s = Read(std::string_view(text).substr(0, cut), target);
    ASSERT_FALSE(s.IsOk()) << "prefix of " << cut << " bytes was accepted";
    // A cut is a fault of the whole document, so the path is the bare "$" and not some member that
    // had been reached.
    ASSERT_TRUE(s.Error().rfind("$: ", 0) == 0) << s.Error();
  }
  // One comparison after the loop is enough: the same target went through all the reads, so a
  // change made by any of them would tend to show here.
  EXPECT_EQ(Write(target), before);
}

std::string Nested(int depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonLimitsTest, NestingLimit) {
  nlohmann::json dom;
  // 256 levels are still allowed. With 257, the bracket that goes too deep is the one at offset
  // 256, counted from zero.
  EXPECT_TRUE(engine::json::ParseDom(Nested(256), dom).IsOk());
  engine::Status deep = engine::json::ParseDom(Nested(257), dom);
  ASSERT_FALSE(deep.IsOk());
  EXPECT_EQ(deep.Error(), "$: nesting deeper than 256 at byte 256");

  NpcRec n = Sentinel();
  const std::string before = Write(n);
  // The limit applies to reading into a record as well, and the failure again leaves the record as
  // it was.
  engine::Status s = Read("{\"Grid\":" + Nested(300) + "}", n);
  ASSERT_FALSE(s.IsOk());
  EXPECT_NE(s.Error().find("nesting deeper than 256"), std::string::npos) << s.Error();
  EXPECT_EQ(Write(n), before);
}

TEST(JsonLimitsTest, BracketsInsideStringsAreNotNesting) {
  ParseOptions options;
  // Three levels are just enough for the object and the two arrays of Grid. The 300 brackets in
  // the name must not count, and the escaped quote must not end the string, or the brace after it
  // would be taken for structure.
  options.MaxDepth = 3;
  NpcRec n;
  const std::string name = std::string(300, '[') + "\\\"{";
  ASSERT_TRUE(Read("{\"Name\":\"" + name + "\",\"Grid\":[[1]]}", n, options).IsOk());
  EXPECT_EQ(n.Name, std::string(300, '[') + "\"{");
  EXPECT_FALSE(Read(R"({"Grid":[[[1]]]})", n, options).IsOk());  // four deep
}

TEST(JsonLimitsTest, SizeLimit) {
  // The default limit is 64 * 1048576 = 67108864 bytes.
  EXPECT_EQ(ParseOptions{}.MaxBytes, std::size_t{64} << 20);
  ParseOptions options;
  options.MaxBytes = 20;
  NpcRec n;
  // Braces, key and colon take 9 bytes and the quoted value 11, which makes exactly 20, so the
  // limit is inclusive. One more digit gives the 21 bytes named in the error.
  EXPECT_TRUE(Read(R"({"Name":"123456789"})", n, options).IsOk());  // 20 bytes
  engine::Status s = Read(R"({"Name":"1234567890"})", n, options);
  ASSERT_FALSE(s.IsOk());
  EXPECT_EQ(s.Error(), "$: document of 21 bytes is larger than the limit of 20");
  // The name from the read that succeeded is still there after the refused one.
  EXPECT_EQ(n.Name, "123456789");
}

TEST(JsonReadDomTest, NonFiniteValuesInDomRefused) {
  for (double bad :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()}) {
    StatsRec s;
    // JSON text has no way to write NaN or infinity, but a document built in code can hold them,
    // so ReadDom has to check by itself.
    nlohmann::json dom = {{"Ratio", bad}, {"Hp", 3}};
    engine::Status status = engine::json::ReadDom(dom, s);
    ASSERT_FALSE(status.IsOk());
    EXPECT_EQ(status.Error(), "$.Ratio: non-finite number");
    // Hp was given as 3 and is valid, yet the record keeps its default of 100: one bad member
    // means none is stored.
    EXPECT_EQ(s.Hp, 100);
    // Speed is a float where Ratio is a double, so both widths are checked.
    dom = {{"Speed", bad}};
    EXPECT_FALSE(engine::json::ReadDom(dom, s).IsOk());
  }
}

TEST(JsonReadDomTest, KeysInTwoSpellingsRefused) {
  StatsRec s;
  // The two spellings are different keys to the document object, which keeps both, sorted by byte
  // value. Upper case sorts first, so "Hp" is met first and "hp" is reported as the duplicate.
  nlohmann::json dom = {{"Hp", 1}, {"hp", 2}};
  engine::Status status = engine::json::ReadDom(dom, s);
  ASSERT_FALSE(status.IsOk());
  EXPECT_EQ(status.Error(), R"($.hp: duplicate key (given as "Hp" and as "hp"))");
  EXPECT_EQ(s.Hp, 100);
}

// Map keys are exact: only records match keys ignoring case.
TEST(JsonReadTest, MapKeysDifferingInCaseAreTwoKeys) {
  NpcRec n;
  ASSERT_TRUE(Read(R"({"Counters":{"a":1,"A":2}})", n).IsOk());
  EXPECT_EQ(n.Counters.Size(), 2u);
}

TEST(JsonWriteTest, NonFiniteValuesWrittenAsZeroAndReadBack) {
  StatsRec s;
  // JSON has no form for infinity or NaN, so both are written as 0. The value is lost, but the
  // text stays readable.
  s.Speed = std::numeric_limits<float>::infinity();
  s.Ratio = std::nan("");
  const std::string text = Write(s);
  EXPECT_EQ(text, R"({"Hp":100,"Speed":0,"Ratio":0,"Alive":true,"Money":0})");
  StatsRec back;
  EXPECT_TRUE(Read(text, back).IsOk());
}

TEST(JsonWriteTest, InvalidUtf8InMemberStillReadsBack) {
  ObjectRec o;
  // 0xFF cannot occur in UTF-8, and the reader refuses text that contains it. The writer therefore
  // puts U+FFFD, the bytes EF BF BD, in its place; otherwise one bad byte would make the whole
  // document unreadable.
  o.Name = "坏\xFF";
  ObjectRec back;
  ASSERT_TRUE(Read(Write(o), back).IsOk());
  EXPECT_EQ(back.Name, "坏\xEF\xBF\xBD");
}

}  // namespace
}  // namespace jsontest
