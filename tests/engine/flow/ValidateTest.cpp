/*
 * Feeds small flowchart JSON texts through ReadFlowchart and then Validate, and compares the whole
 * list of problem texts, in order, with the expected one. Problems does both steps, while
 * WithCommands wraps a list of commands in a chart that already declares variables and a block to
 * lead to, so a table case supplies nothing but commands. Comparing whole lists means an extra
 * problem fails a case just as a missing or reworded one does. Charts that need other blocks or
 * variables hand their own JSON straight to Problems.
 */
#include "engine/flow/Validate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/flow/FlowchartReader.h"

namespace {

using engine::flow::FlowchartData;
using Lines = std::vector<std::string>;

// The path given to ReadFlowchart, "Flowcharts/V", comes back as the prefix of the expected
// messages, so changing it here means changing those texts too.
Lines Problems(const std::string& text) {
  FlowchartData d;
  engine::Status s = engine::flow::ReadFlowchart(text, "V", "Flowcharts/V", d);
  // EXPECT, not ASSERT: the fatal form returns without a value and so does not compile in a
  // function that returns Lines. A chart that cannot be read is recorded as a failure, and
  // Validate still runs on whatever d holds.
  EXPECT_TRUE(s.IsOk()) << s.Error();
  Lines out;
  for (const auto& p : engine::flow::Validate(d))
    out.push_back(p.Text());
  return out;
}

// Variables every case may use, and a block "有" to lead to.
std::string WithCommands(const std::string& commands) {
  // The commands land in the second block, "b", which is why the expected texts name that block
  // and count commands from 0 within it. The array brackets are already here, so the argument is a
  // bare comma-separated run of JSON objects.
  return R"({"Variables": {"Int": {"Gold": 0}, "String": {"Name": ""}, "Bool": {"Met": false},
    "Float": {"Rate": 0}}, "Blocks": [{"Name": "有"}, {"Name": "b", "Commands": [)" +
         commands + "]}]}";
}

TEST(ValidateTest, AGoodChartHasNoProblems) {
  // The "js" delimiter is needed because the Lua code "x()" contains a parenthesis followed by a
  // quote, which would end a plain raw string early. The second menu option has no Block and is
  // still accepted.
  EXPECT_EQ(Problems(WithCommands(R"js(
    {"Command": "say", "Text": "{$Name}有{$Gold}文"},
    {"Command": "menu", "Options": [{"Text": "去", "Block": "有"}, {"Text": "留",
      "Condition": "Met and Rate > 0.5"}]},
    {"Command": "set", "Assign": "Gold += 1"},
    {"Command": "if", "Condition": "Gold >= 1 or Name == \"x\""},
    {"Command": "call", "Block": "有"},
    {"Command": "end"},
    {"Command": "lua", "Code": "x()"},
    {"Command": "wait", "Seconds": 1},
    {"Command": "stop"})js")),
            Lines{});
}

// The name becomes part of the test's name, so it must be unique in the table and made of letters
// and digits. Problems are listed in the order of the commands that cause them.
struct ValidateCase {
  const char* name;
  const char* commands;
  Lines problems;
};

class ValidateTableTest : public testing::TestWithParam<ValidateCase> {};

TEST_P(ValidateTableTest, Reports) {
  EXPECT_EQ(Problems(WithCommands(GetParam().commands)), GetParam().problems);
}

// Builds the fixed start of a message by joining string literals, so kind must be a literal as
// well. AT(2, "if") gives: Flowcharts/V: block "b" command 2 (if): and the rest of the text
// follows directly.
#define AT(n, kind) "Flowcharts/V: block \"b\" command " #n " (" kind "): "

// Command numbers count the commands without a problem too: in BadTypesInCondition the second "if"
// is command 2 because an "end" sits at 1. Options are also counted from 0, so the menu whose
// second option leads nowhere reports option 1.
INSTANTIATE_TEST_SUITE_P(
    Table, ValidateTableTest,
    testing::Values(
        ValidateCase{"CallToAMissingBlock",
                     R"({"Command": "call", "Block": "无"})",
                     {AT(0, "call") "the call leads to no block \"无\""}},
        ValidateCase{"OptionToAMissingBlock",
                     R"({"Command": "menu", "Options": [{"Text": "a", "Block": "有"},
                        {"Text": "b", "Block": "无"}]})",
                     {AT(0, "menu") "option 1 leads to no block \"无\""}},
        ValidateCase{"EmptyMenu", R"({"Command": "menu"})", {AT(0, "menu") "menu without options"}},
        ValidateCase{"OptionWithoutText",
                     R"({"Command": "menu", "Options": [{"Block": "有"}]})",
                     {AT(0, "menu") "option 0 has no text"}},
        ValidateCase{"UnknownVariableInText",
                     R"({"Command": "say", "Text": "{$Gold}{$Silver}"},
                        {"Command": "menu", "Options": [{"Text": "{$Copper}"}]})",
                     {AT(0, "say") "the text names unknown variable \"Silver\" in {$Silver}",
                      AT(1, "menu") "option 0 names unknown variable \"Copper\" in {$Copper}"}},
        ValidateCase{"SayWithoutText",
                     R"({"Command": "say", "Character": "player"})",
                     {AT(0, "say") "say without text"}},
        ValidateCase{"UnknownVariableInCondition",
                     R"({"Command": "if", "Condition": "Silver > 1"},
                        {"Command": "elseif", "Condition": "Met"}, {"Command": "end"})",
                     {AT(0, "if") "condition \"Silver > 1\": unknown variable \"Silver\""}},
        ValidateCase{"BadTypesInCondition",
                     R"({"Command": "if", "Condition": "Name > 1"}, {"Command": "end"},
                        {"Command": "if", "Condition": "Gold"}, {"Command": "end"})",
                     {AT(0, "if") "condition \"Name > 1\": cannot compare string > int",
                      AT(2, "if") "condition \"Gold\": a condition must be a bool, found int"}},
        ValidateCase{"BadOptionCondition",
                     R"({"Command": "menu", "Options": [{"Text": "a", "Condition": "Gold"}]})",
                     {AT(0, "menu") "option 0 condition \"Gold\": a condition must be a bool, "
                                    "found int"}},
        ValidateCase{"BadAssignments",
                     R"({"Command": "set", "Assign": "Silver = 1"},
                        {"Command": "set", "Assign": "Gold = Name"},
                        {"Command": "set", "Assign": "Met += true"})",
                     {AT(0, "set") "assignment \"Silver = 1\": unknown variable \"Silver\"",
                      AT(1, "set") "assignment \"Gold = Name\": cannot do int Gold = string",
                      AT(2, "set") "assignment \"Met += true\": cannot do bool Met += bool"}},
        ValidateCase{"EmptyLua", R"({"Command": "lua"})", {AT(0, "lua") "lua without code"}}),
    [](const testing::TestParamInfo<ValidateCase>& info) { return std::string(info.param.name); });

#undef AT

TEST(ValidateTest, BlocksWithoutANameOrNamedTwice) {
  // A block without a name can only be pointed at by its place, Blocks[1], while the repeated "a"
  // is reported by name, and once for the pair.
  EXPECT_EQ(Problems(R"({"Blocks": [{"Name": "a"}, {"Description": "x"}, {"Name": "a"}]})"),
            (Lines{"Flowcharts/V: Blocks[1]: block without a name",
                   "Flowcharts/V: block \"a\": a second block of this name (only the first is "
                   "ever run)"}));
}

TEST(ValidateTest, VariableNamesAConditionCannotName) {
  // Two of the six names pass: "好感度" shows that letters outside ASCII are allowed, and "ok_1" that
  // digits and underscores are fine after the first character. The others break the rule in
  // different ways: a space, a leading digit, a keyword and an operator. The chart has no blocks,
  // which adds no problem of its own.
  EXPECT_EQ(Problems(R"({"Variables": {"Int": {"好感度": 0, "two words": 0, "3x": 0, "and": 0,
    "a-b": 0, "ok_1": 0}}})"),
            (Lines{"Flowcharts/V: variable \"two words\" cannot be named in a condition (no "
                   "spaces, quotes, parentheses or operators; not starting with a digit; not and, "
                   "or, not, true or false)",
                   "Flowcharts/V: variable \"3x\" cannot be named in a condition (no spaces, "
                   "quotes, parentheses or operators; not starting with a digit; not and, or, not, "
                   "true or false)",
                   "Flowcharts/V: variable \"and\" cannot be named in a condition (no spaces, "
                   "quotes, parentheses or operators; not starting with a digit; not and, or, not, "
                   "true or false)",
                   "Flowcharts/V: variable \"a-b\" cannot be named in a condition (no spaces, "
                   "quotes, parentheses or operators; not starting with a digit; not and, or, not, "
                   "true or false)"}));
}

}  // namespace
