/*
 * Feeds JSON held in string literals to ReadFlowchart and checks what comes back. The plain tests
 * read good input and look into the filled FlowchartData: variables, blocks, command fields and
 * the Next and End indexes that link the branches of an if. The parameterised test runs one body
 * over a table of bad inputs, comparing the error text and checking that the output's name was
 * left alone. Each test builds its own FlowchartData, so the tests can run in any order.
 */
#include "engine/flow/FlowchartReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::flow::CommandKind;
using engine::flow::FlowchartData;
using engine::flow::ReadFlowchart;
using engine::flow::Value;

// The js delimiter is needed because the lua command's text contains a closing parenthesis
// followed by a quote, which would end a plain raw string early. Command positions matter: the
// test below addresses them by index, with if at 3, elseif at 5, else at 7 and end at 9, so add
// new commands after the last one or renumber the checks.
const char* kEveryCommand = R"js({
  "Variables": {
    "String": {"String": "", "PlayerName": "无名"},
    "Bool": {"Bool": false},
    "Int": {"Int": 0, "Gold": 5},
    "Float": {"Rate": 1}
  },
  "Blocks": [
    {"Name": "开场", "Description": "第一次见面", "Commands": [
      {"Command": "say", "Character": "player", "Portrait": "p1", "Voice": "Sound/hi",
       "Dialog": "narrator", "Text": "你好，{$PlayerName}。", "Comment": "ignored"},
      {"Command": "menu", "Options": [
        {"Text": "好", "Block": "同意"},
        {"Text": "再说", "Condition": "Gold > 3"}]},
      {"Command": "set", "Assign": "Gold += 1"},
      {"Command": "if", "Condition": "Gold > 5"},
      {"Command": "call", "Block": "同意"},
      {"Command": "elseif", "Condition": "Bool"},
      {"Command": "lua", "Code": "DialogMgr.AddMoney(1)"},
      {"Command": "else"},
      {"Command": "wait", "Seconds": 0.5},
      {"Command": "end"},
      {"Command": "STOP"}
    ]},
    {"Name": "同意"}
  ]
})js";

// Besides the ordinary fields, the input holds two special cases: a "Comment" key that must not
// cause an error, and "STOP" in capitals, which must still give CommandKind::Stop.
TEST(ReaderTest, ReadsEveryPartOfTheFormat) {
  FlowchartData d;
  engine::Status s = ReadFlowchart(kEveryCommand, "Test", "Flowcharts/Test", d);
  // ASSERT rather than EXPECT, since the checks below dereference lookups and index into vectors
  // that a failed read would not have filled.
  ASSERT_TRUE(s.IsOk()) << s.Error();
  EXPECT_EQ(d.Name, "Test");
  // The third argument comes back as Source. In the error table the same argument leads every
  // message.
  EXPECT_EQ(d.Source, "Flowcharts/Test");
  // Declaration order: strings, bools, ints, floats, each in file order.
  EXPECT_EQ(d.Vars.Names(),
            (std::vector<std::string>{"String", "PlayerName", "Bool", "Int", "Gold", "Rate"}));
  EXPECT_EQ(*d.Vars.Find("PlayerName"), Value(std::string("无名")));
  EXPECT_EQ(*d.Vars.Find("Gold"), Value(5));
  EXPECT_EQ(*d.Vars.Find("Rate"), Value(1.0f));  // a whole number read into a float
  ASSERT_EQ(d.Blocks.size(), 2u);
  EXPECT_EQ(d.Blocks[0].Description, "第一次见面");
  // The second block has no "Commands" key, which reads as an empty list and not as an error.
  EXPECT_TRUE(d.Blocks[1].Commands.empty());

  const auto& c = d.Blocks[0].Commands;
  // Stops the test on a wrong count, because the loop below uses c.size() to index kinds, which
  // has exactly 11 entries.
  ASSERT_EQ(c.size(), 11u);
  const CommandKind kinds[] = {CommandKind::Say, CommandKind::Menu, CommandKind::Set,
                               CommandKind::If,  CommandKind::Call, CommandKind::ElseIf,
                               CommandKind::Lua, CommandKind::Else, CommandKind::Wait,
                               CommandKind::End, CommandKind::Stop};
  for (std::size_t i = 0; i < c.size(); ++i)
    EXPECT_EQ(c[i].Kind, kinds[i]) << i;
  EXPECT_EQ(c[0].Character, "player");
  EXPECT_EQ(c[0].Portrait, "p1");
  EXPECT_EQ(c[0].Voice, "Sound/hi");
  EXPECT_EQ(c[0].Dialog, "narrator");
  // The {$PlayerName} placeholder is still in the text after reading; the reader does not
  // substitute the variable's value.
  EXPECT_EQ(c[0].Text, "你好，{$PlayerName}。");
  ASSERT_EQ(c[1].Options.size(), 2u);
  EXPECT_EQ(c[1].Options[0].Block, "同意");
  // The second option leaves out "Block", so the field is an empty string and the read still
  // succeeds.
  EXPECT_EQ(c[1].Options[1].Block, "");
  EXPECT_EQ(c[1].Options[1].Condition, "Gold > 3");
  EXPECT_EQ(c[2].Change.Target, "Gold");
  EXPECT_EQ(c[4].Block, "同意");
  EXPECT_EQ(c[6].Code, "DialogMgr.AddMoney(1)");
  EXPECT_FLOAT_EQ(c[8].Seconds, 0.5f);
  // The if's branches chain to each other and all know their end.
  EXPECT_EQ(c[3].Next, 5);
  // Next leads from one branch to the following one and finally to the end: 3 to 5, 5 to 7, 7 to
  // 9. The call at 4 and the lua at 6 are branch bodies and are stepped over. End is 9 for all
  // three.
  EXPECT_EQ(c[5].Next, 7);
  EXPECT_EQ(c[7].Next, 9);
  EXPECT_EQ(c[3].End, 9);
  EXPECT_EQ(c[5].End, 9);
  EXPECT_EQ(c[7].End, 9);
}

TEST(ReaderTest, NestedIfsPairWithTheirOwnEnds) {
  FlowchartData d;
  ASSERT_TRUE(ReadFlowchart(R"({"Variables": {"Bool": {"A": true, "B": true}}, "Blocks": [
    {"Name": "x", "Commands": [
      {"Command": "if", "Condition": "A"},
        {"Command": "if", "Condition": "B"},
        {"Command": "else"},
        {"Command": "end"},
      {"Command": "else"},
      {"Command": "end"}]}]})",
                            "T", "T", d)
                  .IsOk());
  // Indexes are: outer if 0, inner if 1, inner else 2, inner end 3, outer else 4, outer end 5. The
  // outer if must skip the inner else, so its Next is 4; pairing with the nearest else would give
  // 2.
  const auto& c = d.Blocks[0].Commands;
  EXPECT_EQ(c[0].Next, 4);
  EXPECT_EQ(c[0].End, 5);
  EXPECT_EQ(c[1].Next, 2);
  EXPECT_EQ(c[1].End, 3);
  EXPECT_EQ(c[4].End, 5);
}

// Both top-level keys, "Variables" and "Blocks", may be absent.
TEST(ReaderTest, AnEmptyObjectIsAnEmptyChart) {
  FlowchartData d;
  ASSERT_TRUE(ReadFlowchart("{}", "Empty", "Flowcharts/Empty", d).IsOk());
  EXPECT_EQ(d.Vars.Size(), 0u);
  EXPECT_TRUE(d.Blocks.empty());
}

// One row of the error table. The pointers refer to string literals, which live for the whole run,
// so copying a row is harmless.
struct BadFile {
  // Becomes the test's name suffix, so it must be unique in the table and use only characters
  // GoogleTest accepts in names.
  const char* name;
  const char* text;
  // The whole expected message, or only its beginning when the last character is '*'. It must not
  // be empty, because the test calls back() on it.
  const char* error;
};

class ReaderErrorTest : public testing::TestWithParam<BadFile> {};

TEST_P(ReaderErrorTest, NamesFileBlockAndCommand) {
  FlowchartData d;
  // A marker value: if the reader wrote the new name "Bad" before finding the error, the last
  // check would fail.
  d.Name = "untouched";
  engine::Status s = ReadFlowchart(GetParam().text, "Bad", "Flowcharts/Bad", d);
  ASSERT_FALSE(s.IsOk());
  const std::string want = GetParam().error;
  if (want.back() == '*') {  // a prefix: the parser's own words follow
    // Both sides are cut to the length of the pattern without its star. An error shorter than that
    // is compared whole and simply fails to match.
    EXPECT_EQ(s.Error().substr(0, want.size() - 1), want.substr(0, want.size() - 1)) << s.Error();
  } else {
    EXPECT_EQ(s.Error(), want);
  }
  EXPECT_EQ(d.Name, "untouched");
}

// Wraps commands in a block placed second, so messages must locate it by name. The argument has to
// be a string literal, since the pieces are joined by literal concatenation; commas inside it do
// not split the macro argument. Commands count from 0 within the block.
#define BLOCK(commands) \
  R"({"Blocks": [{"Name": "ok"}, {"Name": "坏", "Commands": [)" commands "]}]}"

// Messages narrow with depth. A block whose name can't be read is given by index, as Blocks[1],
// and a later "$" means the block or command itself, not the file. "Truncated" has 12 bytes of
// text, so byte 13 is just past its end. In "IfWithoutEnd" the end at 3 closes the inner if at 2,
// leaving the one at 1 to be reported. The closing lambda takes each test's name from its row.
INSTANTIATE_TEST_SUITE_P(
    Table, ReaderErrorTest,
    testing::Values(
        BadFile{"Truncated", R"({"Blocks": [)", "Flowcharts/Bad: $: invalid JSON at byte 13: *"},
        BadFile{"NotAnObject", "[]", "Flowcharts/Bad: $: expected an object, found an array"},
        BadFile{"VariableOfWrongType", R"({"Variables": {"Int": {"Gold": "many"}}})",
                "Flowcharts/Bad: $.Variables.Int.Gold: expected a number, found a string"},
        BadFile{"FractionForInt", R"({"Variables": {"Int": {"Gold": 1.5}}})",
                "Flowcharts/Bad: $.Variables.Int.Gold: expected an integer, found a fractional "
                "number"},
        BadFile{"VariableTwice", R"({"Variables": {"Int": {"X": 1}, "Bool": {"X": true}}})",
                "Flowcharts/Bad: variable \"X\" is declared twice"},
        BadFile{"BlocksNotArray", R"({"Blocks": {}})",
                "Flowcharts/Bad: \"Blocks\" is not an array"},
        BadFile{"BlockNameNotText", R"({"Blocks": [{"Name": "a"}, {"Name": 3}]})",
                "Flowcharts/Bad: Blocks[1]: $.Name: expected a string, found a number"},
        BadFile{"CommandsNotArray", R"({"Blocks": [{"Name": "坏", "Commands": 1}]})",
                "Flowcharts/Bad: block \"坏\": \"Commands\" is not an array"},
        BadFile{"CommandNotObject", BLOCK(R"({"Command": "stop"}, "say")"),
                "Flowcharts/Bad: block \"坏\" command 1: $: expected an object, found a string"},
        BadFile{"FieldOfWrongType", BLOCK(R"({"Command": "wait", "Seconds": "1"})"),
                "Flowcharts/Bad: block \"坏\" command 0: $.Seconds: expected a number, found a "
                "string"},
        BadFile{"OptionOfWrongType", BLOCK(R"({"Command": "menu", "Options": [{"Text": 1}]})"),
                "Flowcharts/Bad: block \"坏\" command 0: $.Options[0].Text: expected a string, "
                "found a number"},
        BadFile{"NoKind", BLOCK(R"({"Text": "hi"})"),
                "Flowcharts/Bad: block \"坏\" command 0: no \"Command\" (say, menu, set, if, ...)"},
        BadFile{"UnknownKind", BLOCK(R"({"Command": "stop"}, {"Command": "sya"})"),
                "Flowcharts/Bad: block \"坏\" command 1: unknown command \"sya\""},
        BadFile{"IfWithoutCondition", BLOCK(R"({"Command": "if"}, {"Command": "end"})"),
                "Flowcharts/Bad: block \"坏\" command 0: no \"Condition\""},
        BadFile{"BadCondition", BLOCK(R"({"Command": "if", "Condition": "A >"})"),
                "Flowcharts/Bad: block \"坏\" command 0: condition \"A >\": expected a value at "
                "the end of \"A >\""},
        BadFile{
            "BadOptionCondition",
            BLOCK(
                R"({"Command": "menu", "Options": [{"Text": "a"}, {"Text": "b", "Condition": "(x"}]})"),
            "Flowcharts/Bad: block \"坏\" command 0: option 1: condition \"(x\": expected "
            "\")\" at the end of \"(x\""},
        BadFile{"SetWithoutAssign", BLOCK(R"({"Command": "set"})"),
                "Flowcharts/Bad: block \"坏\" command 0: no \"Assign\" (such as \"Gold += 10\")"},
        BadFile{"BadAssign", BLOCK(R"({"Command": "set", "Assign": "Gold == 1"})"),
                "Flowcharts/Bad: block \"坏\" command 0: assignment \"Gold == 1\": expected =, "
                "+=, -=, *= or /= at \"== 1\""},
        BadFile{"CallWithoutBlock", BLOCK(R"({"Command": "call"})"),
                "Flowcharts/Bad: block \"坏\" command 0: no \"Block\" to call"},
        BadFile{"WaitWithoutSeconds", BLOCK(R"({"Command": "wait"})"),
                "Flowcharts/Bad: block \"坏\" command 0: no \"Seconds\" of 0 or more"},
        BadFile{"NegativeWait", BLOCK(R"({"Command": "wait", "Seconds": -2})"),
                "Flowcharts/Bad: block \"坏\" command 0: no \"Seconds\" of 0 or more"},
        BadFile{"ElseWithoutIf", BLOCK(R"({"Command": "stop"}, {"Command": "else"})"),
                "Flowcharts/Bad: block \"坏\" command 1: else without an if before it"},
        BadFile{"EndWithoutIf", BLOCK(R"({"Command": "end"})"),
                "Flowcharts/Bad: block \"坏\" command 0: end without an if before it"},
        BadFile{"ElseIfAfterElse",
                BLOCK(R"({"Command": "if", "Condition": "a"}, {"Command": "else"},
                         {"Command": "elseif", "Condition": "b"}, {"Command": "end"})"),
                "Flowcharts/Bad: block \"坏\" command 2: elseif after the else of the if at 0"},
        BadFile{"IfWithoutEnd", BLOCK(R"({"Command": "stop"}, {"Command": "if", "Condition": "a"},
                         {"Command": "if", "Condition": "b"}, {"Command": "end"})"),
                "Flowcharts/Bad: block \"坏\" command 1: this if has no end"}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

#undef BLOCK

}  // namespace
