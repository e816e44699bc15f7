/*
 * Tests how a single Flowchart runs its blocks. ExecuteBlock runs commands until one needs an
 * answer from the host or time from Update; the host gets a Reply, and answering it runs the
 * following commands inside that call. RecordingHost writes requests and endings down as lines, so
 * most tests compare that list with the expected order. Charts are written as JSON inside the
 * tests. The later part covers stopping, runaway loops, failing commands, and hosts that act on
 * the chart from inside a callback.
 */
#include "engine/flow/Flowchart.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/flow/Characters.h"
#include "tests/engine/flow/FlowTestSupport.h"

namespace {

using engine::flow::Characters;
using engine::flow::Flowchart;
using engine::flow::Value;
using flowtest::Chart;
using flowtest::RecordingHost;
using Lines = std::vector<std::string>;

class FlowchartTest : public testing::Test {
 protected:
  // Gives a chart connected to the recording host. The chart keeps only a pointer, which works
  // because charts are locals of a test body and are destroyed before the fixture that holds
  // host_.
  std::unique_ptr<Flowchart> Make(std::string_view text) {
    auto chart = Chart(text);
    chart->SetHost(&host_);
    return chart;
  }
  RecordingHost host_;
};

// Nothing in these blocks waits except for the host, which makes them the plainest case for the
// order of answers.
const char* kThreeLines = R"({"Blocks": [
  {"Name": "三句", "Description": "说三句话", "Commands": [
    {"Command": "say", "Text": "一"}, {"Command": "say", "Text": "二"},
    {"Command": "say", "Text": "三"}]},
  {"Name": "另一个", "Commands": [{"Command": "say", "Text": "另"}]}]})";

TEST_F(FlowchartTest, FindsBlocksByName) {
  auto chart = Make(kThreeLines);
  EXPECT_TRUE(chart->HasBlock("三句"));
  EXPECT_FALSE(chart->HasBlock("四句"));
  ASSERT_NE(chart->FindBlock("三句"), nullptr);
  EXPECT_EQ(chart->FindBlock("三句")->Description, "说三句话");
  // An unknown block is refused with false and the host hears nothing, not even an ending.
  EXPECT_FALSE(chart->ExecuteBlock("四句"));
  EXPECT_FALSE(chart->HasExecutingBlocks());
  EXPECT_TRUE(host_.Take().empty());
}

TEST_F(FlowchartTest, RunsUntilTheHostAnswersThenGoesOnInsideTheAnswer) {
  auto chart = Make(kThreeLines);
  ASSERT_TRUE(chart->ExecuteBlock("三句"));
  EXPECT_EQ(host_.Take(), Lines{"say 一"});
  EXPECT_TRUE(chart->IsExecuting("三句"));
  EXPECT_TRUE(host_.Pending.IsPending());
  // Continue does not return until the chart has reached its next request, so by then the host has
  // already replaced Pending with the reply for the second line.
  host_.Pending.Continue();
  EXPECT_EQ(host_.Take(), Lines{"say 二"});
  host_.Pending.Continue();
  // Pending now belongs to the third line. Answering it finds no more commands, so the ending is
  // reported inside this same call.
  host_.Pending.Continue();
  EXPECT_EQ(host_.Take(), (Lines{"say 三", "ended 三句"}));
  EXPECT_FALSE(chart->IsExecuting("三句"));
  EXPECT_FALSE(chart->HasExecutingBlocks());
}

TEST_F(FlowchartTest, AHostThatAnswersAtOnceRunsTheBlockThrough) {
  auto chart = Make(kThreeLines);
  host_.AutoContinue = true;
  ASSERT_TRUE(chart->ExecuteBlock("三句"));
  // Each answer is given inside Say, so the whole block has run before ExecuteBlock returns.
  EXPECT_EQ(host_.Take(), (Lines{"say 一", "say 二", "say 三", "ended 三句"}));
  EXPECT_FALSE(chart->HasExecutingBlocks());
}

TEST_F(FlowchartTest, AnsweringTwiceOrLateDoesNothing) {
  auto chart = Make(kThreeLines);
  chart->ExecuteBlock("三句");
  // A copy is needed because the host overwrites Pending with the reply to the next line as soon
  // as this one is answered.
  engine::flow::Reply first = host_.Pending;
  first.Continue();
  first.Continue();  // the second answer to the first line must not skip the second
  EXPECT_EQ(host_.Take(), (Lines{"say 一", "say 二"}));
  EXPECT_FALSE(first.IsPending());
  EXPECT_FALSE(first.Choose(0));  // not a menu
}

struct IndexCase {
  // Used as the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  int index;
  // What ExecuteBlock should return. A refused start expects no lines at all, not even an ending.
  bool started;
  Lines lines;
};

// Joins the chart fixture with a table of parameters; the other table tests in this file are built
// the same way.
class ExecuteFromIndexTest : public FlowchartTest, public testing::WithParamInterface<IndexCase> {};

TEST_P(ExecuteFromIndexTest, StartsAtTheCommand) {
  auto chart = Make(R"({"Variables": {"Bool": {"No": false}}, "Blocks": [{"Name": "b", "Commands": [
    {"Command": "say", "Text": "0"},
    {"Command": "if", "Condition": "No"},
      {"Command": "say", "Text": "2"},
    {"Command": "else"},
      {"Command": "say", "Text": "4"},
    {"Command": "end"},
    {"Command": "say", "Text": "6"}]}]})");
  host_.AutoContinue = true;
  // The index counts entries of the command list from 0, with if, else and end counted like any
  // other command.
  EXPECT_EQ(chart->ExecuteBlock("b", GetParam().index), GetParam().started);
  EXPECT_EQ(host_.Take(), GetParam().lines);
  EXPECT_FALSE(chart->HasExecutingBlocks());
}

// The block has 7 commands, numbered 0 to 6. Index 7 is accepted and ends at once, while 8 and -1
// are refused. Starting on the else at 3 is treated as coming out of the first branch, so command
// 4 is skipped and 6 is said. Starting at 1 evaluates the condition, and as No is false the else
// branch runs.
INSTANTIATE_TEST_SUITE_P(
    Table, ExecuteFromIndexTest,
    testing::Values(IndexCase{"Start", 0, true, {"say 0", "say 4", "say 6", "ended b"}},
                    IndexCase{"AtTheIf", 1, true, {"say 4", "say 6", "ended b"}},
                    // inside the if's first branch: that branch runs and the else is skipped
                    IndexCase{"InsideABranch", 2, true, {"say 2", "say 6", "ended b"}},
                    IndexCase{"AtTheElse", 3, true, {"say 6", "ended b"}},
                    IndexCase{"InsideTheElse", 4, true, {"say 4", "say 6", "ended b"}},
                    IndexCase{"LastCommand", 6, true, {"say 6", "ended b"}},
                    IndexCase{"AtTheEnd", 7, true, {"ended b"}},
                    IndexCase{"PastTheEnd", 8, false, {}}, IndexCase{"Negative", -1, false, {}}),
    [](const testing::TestParamInfo<IndexCase>& info) { return std::string(info.param.name); });

TEST_F(FlowchartTest, SaysSubstituteVariablesOfEachTypeAndNameTheSpeaker) {
  auto chart = Make(R"({"Variables": {"String": {"S": "小明"}, "Bool": {"B": true},
    "Int": {"I": -3}, "Float": {"F": 0.25}}, "Blocks": [{"Name": "b", "Commands": [
    {"Command": "say", "Character": "player", "Portrait": "P", "Voice": "V", "Dialog": "D",
     "Text": "{$S}/{$B}/{$I}/{$F}/{$Missing}/{color=red}{$S}{/color}"},
    {"Command": "say", "Character": "randomCharacter", "Text": "x"},
    {"Command": "say", "Character": "崔雪儿", "Text": "y"},
    {"Command": "say", "Text": "旁白"}]}]})");
  Characters characters;
  characters.SetDisplayName(Characters::kPlayer, "阿福");
  characters.SetDisplayName(Characters::kRandomCharacter, "路人");
  chart->SetCharacters(&characters);
  host_.AutoContinue = true;
  chart->ExecuteBlock("b");
  ASSERT_EQ(host_.Says.size(), 4u);
  const auto& say = host_.Says[0];
  // Values are written as they would be read: a bool as true, a float without padding. An unknown
  // variable stays visible as {$Missing}, and style tags such as {color=red} are passed on
  // untouched.
  EXPECT_EQ(say.Text, "小明/true/-3/0.25/{$Missing}/{color=red}小明{/color}");
  // The id stays as written in the chart, while CharacterName holds the name to show, so a host
  // can use either.
  EXPECT_EQ(say.Character, "player");
  EXPECT_EQ(say.CharacterName, "阿福");
  EXPECT_EQ(say.Portrait, "P");
  EXPECT_EQ(say.Voice, "V");
  EXPECT_EQ(say.Dialog, "D");
  EXPECT_EQ(say.At.Chart, chart.get());
  EXPECT_EQ(say.At.Block, "b");
  EXPECT_EQ(say.At.Command, 0);
  // The same description of the place stands in front of run-time errors, as the failure tests
  // further down show.
  EXPECT_EQ(say.At.Text, "Flowcharts/Test: block \"b\" command 0 (say)");
  EXPECT_EQ(host_.Says[1].CharacterName, "路人");
  EXPECT_EQ(host_.Says[2].CharacterName, "崔雪儿");  // no name set: the id is the name
  EXPECT_EQ(host_.Says[3].CharacterName, "");
}

TEST_F(FlowchartTest, ValuesAreSubstitutedOnceSoAValueCannotExpandAnother) {
  auto chart = Make(R"({"Variables": {"String": {"A": "{$B}", "B": "秘密"}}, "Blocks": [
    {"Name": "b", "Commands": [{"Command": "say", "Text": "{$A}{$B}"}]}]})");
  chart->ExecuteBlock("b");
  // The value of A looks like a reference to B. Replacing in a single pass leaves it as plain
  // text, while the reference written in the line itself is replaced.
  EXPECT_EQ(host_.Says.at(0).Text, "{$B}秘密");
}

TEST_F(FlowchartTest, DisplayNamesAreReadWhenTheLineIsSaid) {
  auto chart = Make(R"({"Blocks": [{"Name": "b", "Commands": [
    {"Command": "say", "Character": "randomCharacter", "Text": "1"},
    {"Command": "say", "Character": "randomCharacter", "Text": "2"}]}]})");
  Characters characters;
  chart->SetCharacters(&characters);
  characters.SetDisplayName(Characters::kRandomCharacter, "甲");
  chart->ExecuteBlock("b");
  // The first line has already been said with the old name; only the second, which is said after
  // the change, uses the new one.
  characters.SetDisplayName(Characters::kRandomCharacter, "乙");
  host_.Pending.Continue();
  EXPECT_EQ(host_.Take(), (Lines{"say 甲: 1", "say 乙: 2"}));
}

TEST_F(FlowchartTest, TheFirstSayCommandCanBeChangedBeforeALine) {
  auto chart = Make(R"({"Variables": {"String": {"String": ""}}, "Blocks": [
    {"Name": "空", "Commands": [{"Command": "wait", "Seconds": 0}]},
    {"Name": "创建对话旁白", "Commands": [{"Command": "say", "Text": "{$String}"}]}]})");
  // Skips the first block, which holds only a wait. The pointer leads into the chart's own data,
  // so a change made through it is seen when the block runs.
  engine::flow::Command* say = chart->FirstSayCommand();
  ASSERT_NE(say, nullptr);
  say->Voice = "Sound/Voice/1";
  chart->SetString("String", "一句话");
  chart->ExecuteBlock("创建对话旁白");
  EXPECT_EQ(host_.Says.at(0).Voice, "Sound/Voice/1");
  EXPECT_EQ(host_.Says.at(0).Text, "一句话");
}

struct BranchCase {
  int x;
  Lines lines;
};

// Runs one chart with different values of X, so that each branch of the chain is taken in turn.
class IfElseTest : public FlowchartTest, public testing::WithParamInterface<BranchCase> {};

TEST_P(IfElseTest, TakesOneBranch) {
  auto chart = Make(R"({"Variables": {"Int": {"X": 0}, "Bool": {"Flag": true}}, "Blocks": [
    {"Name": "b", "Commands": [
      {"Command": "if", "Condition": "X < 0"},
        {"Command": "say", "Text": "负"},
      {"Command": "elseif", "Condition": "X == 0"},
        {"Command": "say", "Text": "零"},
      {"Command": "elseif", "Condition": "X <= 10 and Flag"},
        {"Command": "say", "Text": "小"},
        {"Command": "if", "Condition": "X == 10"},
          {"Command": "say", "Text": "正好十"},
        {"Command": "end"},
      {"Command": "else"},
        {"Command": "say", "Text": "大"},
      {"Command": "end"},
      {"Command": "say", "Text": "完"}]}]})");
  host_.AutoContinue = true;
  // Must come before ExecuteBlock: with AutoContinue the whole block runs inside that call and the
  // conditions are read there.
  ASSERT_TRUE(chart->SetInt("X", GetParam().x));
  chart->ExecuteBlock("b");
  EXPECT_EQ(host_.Take(), GetParam().lines) << "X = " << GetParam().x;
}

// The first condition that holds wins and the rest are passed over. X = 10 fails the first two,
// meets X <= 10 and then also the nested if, whose end must not be taken for the end of the outer
// one. X = 11 meets none and falls to the else.
INSTANTIATE_TEST_SUITE_P(Table, IfElseTest,
                         testing::Values(BranchCase{-5, {"say 负", "say 完", "ended b"}},
                                         BranchCase{0, {"say 零", "say 完", "ended b"}},
                                         BranchCase{3, {"say 小", "say 完", "ended b"}},
                                         BranchCase{10,
                                                    {"say 小", "say 正好十", "say 完", "ended b"}},
                                         BranchCase{11, {"say 大", "say 完", "ended b"}}));

TEST_F(FlowchartTest, SetChangesVariablesThatLaterCommandsRead) {
  auto chart = Make(R"({"Variables": {"Int": {"Gold": 1}, "String": {"Who": "甲"}}, "Blocks": [
    {"Name": "b", "Commands": [
      {"Command": "set", "Assign": "Gold *= 7"},
      {"Command": "set", "Assign": "Who += \"乙\""},
      {"Command": "say", "Text": "{$Who}{$Gold}"}]}]})");
  chart->ExecuteBlock("b");
  // Set commands need no answer, so both have run by the time the line is said: 1 * 7 is 7, and 乙
  // is appended to 甲. The block is still waiting on this line.
  EXPECT_EQ(host_.Take(), Lines{"say 甲乙7"});
  EXPECT_EQ(chart->GetInt("Gold"), 7);
}

// A calls B and B calls C, each with a line before and after the call except C, so the order of
// lines shows where execution returns to.
const char* kCalls = R"({"Blocks": [
  {"Name": "A", "Commands": [
    {"Command": "say", "Text": "a1"}, {"Command": "call", "Block": "B"},
    {"Command": "say", "Text": "a2"}]},
  {"Name": "B", "Commands": [
    {"Command": "say", "Text": "b1"}, {"Command": "call", "Block": "C"},
    {"Command": "say", "Text": "b2"}]},
  {"Name": "C", "Commands": [{"Command": "say", "Text": "c"}]}]})";

TEST_F(FlowchartTest, ACallRunsTheBlockAndReturnsAfterIt) {
  auto chart = Make(kCalls);
  chart->ExecuteBlock("A");
  std::vector<std::vector<std::string>> executing;
  for (int i = 0; i < 5; ++i) {
    // ExecutingBlocks names the innermost block of an execution, so it changes as calls go in and
    // out. IsExecuting also counts the callers, so it stays true for A during all five lines.
    executing.push_back(chart->ExecutingBlocks());
    EXPECT_TRUE(chart->IsExecuting("A"));
    host_.Pending.Continue();
  }
  EXPECT_EQ(host_.Take(), (Lines{"say a1", "say b1", "say c", "say b2", "say a2", "ended A"}));
  EXPECT_EQ(executing, (std::vector<Lines>{{"A"}, {"B"}, {"C"}, {"B"}, {"A"}}));
  EXPECT_FALSE(chart->HasExecutingBlocks());
}

TEST_F(FlowchartTest, ABlockIsNotStartedTwiceButOthersRunBesideIt) {
  auto chart = Make(kCalls);
  chart->ExecuteBlock("A");
  host_.Pending.Continue();  // now in B, called by A
  EXPECT_TRUE(chart->IsExecuting("B"));
  EXPECT_FALSE(chart->ExecuteBlock("A"));
  EXPECT_FALSE(chart->ExecuteBlock("B"));  // part of A's execution
  // Keeps the answer for B's line, since starting C replaces host_.Pending.
  engine::flow::Reply inB = host_.Pending;
  EXPECT_TRUE(chart->ExecuteBlock("C"));  // a second execution
  EXPECT_EQ(chart->ExecutingBlocks(), (Lines{"B", "C"}));
  host_.Pending.Continue();  // C ends
  EXPECT_EQ(chart->ExecutingBlocks(), Lines{"B"});
  // While C ran on its own, a call to it from here would have met a running block. It has ended by
  // now, so the second "say c" belongs to A's execution.
  inB.Continue();  // B's line answered: B calls C, which may now run in A's execution
  EXPECT_EQ(host_.Take(), (Lines{"say a1", "say b1", "say c", "ended C", "say c"}));
}

TEST_F(FlowchartTest, ACallAtTheEndOfABlockTakesItsPlace) {
  // A conversation that loops back to its start as often as the player likes.
  auto chart = Make(R"({"Variables": {"Int": {"N": 0}}, "Blocks": [
    {"Name": "hub", "Commands": [
      {"Command": "set", "Assign": "N += 1"},
      {"Command": "say", "Text": "{$N}"},
      {"Command": "call", "Block": "hub"}]}]})");
  chart->ExecuteBlock("hub");
  // Each answer makes one more pass through the block. If the last call were nested, three times
  // the allowed depth would end in an error; because the call takes the place of its finished
  // caller, the depth does not grow.
  for (int i = 0; i < 3 * static_cast<int>(Flowchart::kMaxCallDepth); ++i)
    host_.Pending.Continue();
  EXPECT_TRUE(chart->IsExecuting("hub"));
  // One more than the number of answers, since ExecuteBlock already made the first pass.
  EXPECT_EQ(chart->GetInt("N"), 3 * static_cast<int>(Flowchart::kMaxCallDepth) + 1);
  EXPECT_TRUE(host_.Ends.empty());
}

// One option has a condition, one leads to no block and one names a block that does not exist. The
// last block calls the one with the menu, so a test can see whether execution returns to the
// caller after a choice.
const char* kMenu = R"({"Variables": {"Bool": {"Rich": false}}, "Blocks": [
  {"Name": "问", "Commands": [
    {"Command": "say", "Text": "去哪儿？"},
    {"Command": "menu", "Options": [
      {"Text": "去东边", "Block": "东"},
      {"Text": "买下它", "Block": "买", "Condition": "Rich"},
      {"Text": "再想想"},
      {"Text": "坏的", "Block": "不存在"}]},
    {"Command": "say", "Text": "想好了"}]},
  {"Name": "东", "Commands": [{"Command": "say", "Text": "到东边"}]},
  {"Name": "买", "Commands": [{"Command": "say", "Text": "买了"}]},
  {"Name": "外", "Commands": [
    {"Command": "call", "Block": "问"}, {"Command": "say", "Text": "回到外面"}]}]})";

struct MenuCase {
  const char* name;
  bool rich;
  // Position among the options that were offered, not among those written in the chart.
  std::size_t choice;
  Lines lines;
};

class MenuTest : public FlowchartTest, public testing::WithParamInterface<MenuCase> {};

TEST_P(MenuTest, RoutesTheChoice) {
  auto chart = Make(kMenu);
  chart->SetBool("Rich", GetParam().rich);
  host_.AutoContinue = true;
  chart->ExecuteBlock("外");
  // AutoContinue answers lines only, so the menu is still open here. Choosing runs everything that
  // follows before Choose returns.
  EXPECT_TRUE(host_.Pending.Choose(GetParam().choice));
  EXPECT_EQ(host_.Take(), GetParam().lines);
}

// Without Rich the second option is hidden, so index 1 means 再想想; with Rich the same index means
// 买下它. After a jump, 想好了 is not said, because the rest of the asking block is dropped. A missing
// target ends the whole execution, and the ending names the block that was started while the error
// names the one with the menu.
INSTANTIATE_TEST_SUITE_P(
    Table, MenuTest,
    testing::Values(
        // an option with a block runs it in place of the rest of the block, then returns to
        // the caller
        MenuCase{"ToABlock",
                 false,
                 0,
                 {"say 去哪儿？", "menu [去东边] [再想想] [坏的]", "say 到东边", "say 回到外面",
                  "ended 外"}},
        // an option without a block goes on after the menu
        MenuCase{"GoOn",
                 false,
                 1,
                 {"say 去哪儿？", "menu [去东边] [再想想] [坏的]", "say 想好了", "say 回到外面",
                  "ended 外"}},
        // an option whose condition holds is offered, and indices count offered options
        MenuCase{"ConditionalOption",
                 true,
                 1,
                 {"say 去哪儿？", "menu [去东边] [买下它] [再想想] [坏的]", "say 买了",
                  "say 回到外面", "ended 外"}},
        MenuCase{"ToAMissingBlock",
                 false,
                 2,
                 {"say 去哪儿？", "menu [去东边] [再想想] [坏的]",
                  "ended 外 error: Flowcharts/Test: block \"问\" command 1 (menu): the chosen "
                  "option leads to no block \"不存在\""}}),
    [](const testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

TEST_F(FlowchartTest, AMenuWaitsForAValidChoice) {
  auto chart = Make(kMenu);
  host_.AutoContinue = true;
  chart->ExecuteBlock("问");
  host_.Take();
  // A copy, because the line after the menu puts its own reply into Pending.
  engine::flow::Reply menu = host_.Pending;
  EXPECT_FALSE(menu.Choose(3));  // only three are offered
  menu.Continue();               // a menu wants a choice
  EXPECT_TRUE(menu.IsPending());
  EXPECT_TRUE(host_.Take().empty());
  EXPECT_TRUE(menu.Choose(1));
  // The reply has been used up, so even an index that was valid before is refused.
  EXPECT_FALSE(menu.Choose(0));
  EXPECT_EQ(host_.Take(), (Lines{"say 想好了", "ended 问"}));
}

TEST_F(FlowchartTest, AMenuWithNothingToOfferIsPassed) {
  auto chart = Make(R"({"Variables": {"Bool": {"No": false}}, "Blocks": [{"Name": "b", "Commands": [
    {"Command": "menu", "Options": [{"Text": "x", "Condition": "No"}]},
    {"Command": "say", "Text": "过"}]}]})");
  chart->ExecuteBlock("b");
  // The only option is hidden, so the host is never asked. Asking with no options would leave the
  // block waiting for a choice nobody can make.
  EXPECT_EQ(host_.Take(), Lines{"say 过"});
}

TEST_F(FlowchartTest, LuaGoesToTheHostAndTheBlockWaitsForIt) {
  auto chart =
      Make(R"js({"Variables": {"String": {"S": "x"}}, "Blocks": [{"Name": "b", "Commands": [
    {"Command": "lua", "Code": "DialogMgr.AddMoney(10) -- {$S}"},
    {"Command": "say", "Text": "后"}]}]})js");
  chart->ExecuteBlock("b");
  // Code is passed as written: substituting into code would let a value become code.
  EXPECT_EQ(host_.Take(), Lines{"lua DialogMgr.AddMoney(10) -- {$S}"});
  // The request carries its place in the chart, so a script error can be traced back to its
  // command.
  EXPECT_EQ(host_.Luas.at(0).At.Text, "Flowcharts/Test: block \"b\" command 0 (lua)");
  // The host decides when the script is done; until it answers, the next line is not said.
  host_.Pending.Continue();
  EXPECT_EQ(host_.Take(), Lines{"say 后"});
}

TEST_F(FlowchartTest, WaitResumesWhenItsSecondsOfUpdateHavePassed) {
  auto chart = Make(R"({"Blocks": [{"Name": "b", "Commands": [
    {"Command": "say", "Text": "1"}, {"Command": "wait", "Seconds": 0.5},
    {"Command": "say", "Text": "2"}, {"Command": "wait", "Seconds": 0},
    {"Command": "say", "Text": "3"}]}]})");
  host_.AutoContinue = true;
  chart->Update(10);  // time before the wait begins does not count
  chart->ExecuteBlock("b");
  EXPECT_EQ(host_.Take(), Lines{"say 1"});
  for (int i = 0; i < 4; ++i) {
    // After four steps 0.4 of the 0.5 seconds have passed, so nothing may happen yet.
    chart->Update(0.1f);
    EXPECT_TRUE(host_.Take().empty()) << i;
  }
  chart->Update(0.1f);  // five frames of 0.1 make the half second despite rounding
  // Only one line: the wait of 0 that follows is not used up by the update that started it.
  EXPECT_EQ(host_.Take(), Lines{"say 2"});
  EXPECT_TRUE(chart->IsExecuting("b"));
  chart->Update(0.1f);  // a wait of 0 lasts until the next update
  EXPECT_EQ(host_.Take(), (Lines{"say 3", "ended b"}));
}

TEST_F(FlowchartTest, WaitsOfSeveralBlocksResumeInTheOrderTheyStarted) {
  auto chart = Make(R"({"Blocks": [
    {"Name": "a", "Commands": [{"Command": "wait", "Seconds": 1}, {"Command": "say", "Text": "a"}]},
    {"Name": "b", "Commands": [{"Command": "wait", "Seconds": 0.5}, {"Command": "say", "Text": "b"}]}]})");
  host_.AutoContinue = true;
  chart->ExecuteBlock("a");
  chart->ExecuteBlock("b");
  // Both waits are over within this one step. Block b was due earlier, at 0.5 seconds against 1,
  // but a was started first and so resumes first.
  chart->Update(2);
  EXPECT_EQ(host_.Take(), (Lines{"say a", "ended a", "say b", "ended b"}));
}

TEST_F(FlowchartTest, StopEndsTheWholeExecution) {
  auto chart = Make(R"({"Blocks": [
    {"Name": "A", "Commands": [{"Command": "call", "Block": "B"}, {"Command": "say", "Text": "不到"}]},
    {"Name": "B", "Commands": [{"Command": "say", "Text": "b"}, {"Command": "stop"},
                               {"Command": "say", "Text": "也不到"}]}]})");
  host_.AutoContinue = true;
  chart->ExecuteBlock("A");
  // The stop is in B, yet it also ends the caller A, whose second line is never said. There is one
  // ending, under the name of the block that was started, and it is marked as stopped.
  EXPECT_EQ(host_.Take(), (Lines{"say b", "ended A (stopped)"}));
  EXPECT_FALSE(chart->HasExecutingBlocks());
}

TEST_F(FlowchartTest, StoppingFromOutsideDropsThePendingAnswer) {
  auto chart = Make(kCalls);
  chart->ExecuteBlock("A");
  host_.Pending.Continue();  // in B
  // Kept so that the test can answer after the stop, when the reply must have lost its effect.
  engine::flow::Reply inB = host_.Pending;
  chart->StopBlock("B");  // B is part of A's execution: all of it ends
  EXPECT_FALSE(chart->HasExecutingBlocks());
  EXPECT_FALSE(inB.IsPending());
  inB.Continue();
  EXPECT_EQ(host_.Take(), (Lines{"say a1", "say b1", "ended A (stopped)"}));
  EXPECT_TRUE(chart->ExecuteBlock("A"));  // and it can start afresh

  // A is still waiting on its first line, so two executions are now open and StopAllBlocks has to
  // end both, in the order they were started.
  chart->ExecuteBlock("C");
  host_.Take();
  chart->StopAllBlocks();
  EXPECT_EQ(host_.Take(), (Lines{"ended A (stopped)", "ended C (stopped)"}));
  chart->StopAllBlocks();  // nothing left: nothing told twice
  EXPECT_TRUE(host_.Take().empty());
}

TEST_F(FlowchartTest, AWaitingBlockStoppedDoesNotResume) {
  auto chart = Make(R"({"Blocks": [{"Name": "b", "Commands": [
    {"Command": "wait", "Seconds": 1}, {"Command": "say", "Text": "x"}]}]})");
  chart->ExecuteBlock("b");
  chart->StopAllBlocks();
  chart->Update(5);
  // The update passes the full second, but the wait went away with its block. The only line is the
  // ending from the stop.
  EXPECT_EQ(host_.Take(), Lines{"ended b (stopped)"});
}

struct RunawayCase {
  const char* name;
  const char* chart;
  // The full text, including the place where the run was cut off.
  const char* error;
};

class RunawayTest : public FlowchartTest, public testing::WithParamInterface<RunawayCase> {};

TEST_P(RunawayTest, IsStoppedWithAnErrorThatNamesWhere) {
  auto chart = Make(GetParam().chart);
  host_.AutoContinue = true;
  // Answers menus at once as well, so the chart never gets a chance to wait.
  host_.AutoChoice = 0;
  chart->ExecuteBlock("A");
  EXPECT_FALSE(chart->HasExecutingBlocks());
  // Exactly one ending, however deep the calls were when the run was cut off.
  ASSERT_EQ(host_.Ends.size(), 1u);
  EXPECT_EQ(host_.Ends[0].Block, "A");
  // A runaway ends with an error and is not marked as stopped, so a host can tell it from a
  // deliberate stop.
  EXPECT_FALSE(host_.Ends[0].Stopped);
  EXPECT_EQ(host_.Ends[0].Error, GetParam().error);
}

// In the first chart a stop follows each call, so the call is not the last command and has to
// nest. A takes the odd levels and B the even ones, so level 64 is B and its call is refused. The
// loops in the other two have two commands per pass: 10000 commands are 5000 full passes, so the
// error names command 0 as the next one.
INSTANTIATE_TEST_SUITE_P(
    Table, RunawayTest,
    testing::Values(
        RunawayCase{"CallsThatNeverReturn",
                    R"({"Blocks": [
          {"Name": "A", "Commands": [{"Command": "call", "Block": "B"}, {"Command": "stop"}]},
          {"Name": "B", "Commands": [{"Command": "call", "Block": "A"}, {"Command": "stop"}]}]})",
                    "Flowcharts/Test: block \"B\" command 0 (call): calls nested 64 deep; stopped "
                    "as a loop of calls that never ends"},
        RunawayCase{"ALoopThatNeverWaits",
                    R"({"Variables": {"Int": {"N": 0}}, "Blocks": [
          {"Name": "A", "Commands": [{"Command": "set", "Assign": "N += 1"},
                                     {"Command": "call", "Block": "A"}]}]})",
                    "Flowcharts/Test: block \"A\" command 0 (set): ran 10000 commands without "
                    "waiting; stopped as a loop that never ends"},
        // a host that answers at once is no wait: lines said in a loop are still a runaway
        RunawayCase{"AMenuAnsweredAtOnce",
                    R"({"Blocks": [{"Name": "A", "Commands": [
          {"Command": "say", "Text": "再来"},
          {"Command": "menu", "Options": [{"Text": "再来", "Block": "A"}]}]}]})",
                    "Flowcharts/Test: block \"A\" command 0 (say): ran 10000 commands without "
                    "waiting; stopped as a loop that never ends"}),
    [](const testing::TestParamInfo<RunawayCase>& info) { return std::string(info.param.name); });

struct FailCase {
  const char* name;
  // One or more JSON commands without outer brackets, placed between two lines of the block.
  const char* commands;
  const char* error;
};

class CommandFailTest : public FlowchartTest, public testing::WithParamInterface<FailCase> {};

// Content the checker would report still runs up to the bad command, which ends the block.
TEST_P(CommandFailTest, EndsTheExecutionNamingTheCommand) {
  // The line in front is command 0, so the command under test is command 1 in each expected error.
  auto chart = Make(std::string(R"({"Variables": {"Int": {"Gold": 1}, "String": {"S": ""}},
    "Blocks": [{"Name": "b", "Commands": [{"Command": "say", "Text": "前"}, )") +
                    GetParam().commands + R"(, {"Command": "say", "Text": "后"}]}]})");
  host_.AutoContinue = true;
  chart->ExecuteBlock("b");
  // The line in front was said and the one behind was not: commands before the fault keep their
  // effect, and the block does not carry on past it.
  EXPECT_EQ(host_.Take(), (Lines{"say 前", "ended b error: " + std::string(GetParam().error)}));
}

// These charts can be read without error; the faults show only when the command runs. The if needs
// its matching end, so that row has two commands.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandFailTest,
    testing::Values(FailCase{"CallToNothing", R"({"Command": "call", "Block": "无"})",
                             "Flowcharts/Test: block \"b\" command 1 (call): no block \"无\" to "
                             "call"},
                    FailCase{"UnknownVariable", R"({"Command": "set", "Assign": "Lost = 1"})",
                             "Flowcharts/Test: block \"b\" command 1 (set): unknown variable "
                             "\"Lost\""},
                    FailCase{"TypeMismatch", R"({"Command": "set", "Assign": "Gold = S"})",
                             "Flowcharts/Test: block \"b\" command 1 (set): cannot do int Gold = "
                             "string"},
                    FailCase{"DivisionByZero", R"({"Command": "set", "Assign": "Gold /= 0"})",
                             "Flowcharts/Test: block \"b\" command 1 (set): Gold /=: division by "
                             "zero"},
                    FailCase{"ConditionNotBool", R"({"Command": "if", "Condition": "Gold"},
                                                   {"Command": "end"})",
                             "Flowcharts/Test: block \"b\" command 1 (if): a condition must be a "
                             "bool, found int"}),
    [](const testing::TestParamInfo<FailCase>& info) { return std::string(info.param.name); });

TEST(FlowchartHostTest, WithoutAHostALineEndsTheBlockWithAnError) {
  // Uses Chart and not Make, because Make would connect a host.
  auto chart = Chart(kThreeLines);
  // The recent log is shared, so lines left by earlier tests are removed before comparing.
  engine::Log::ClearRecent();
  // True because the block was started; that it failed on its first command is told through the
  // log, as there is no host to hear the ending.
  EXPECT_TRUE(chart->ExecuteBlock("三句"));
  EXPECT_FALSE(chart->HasExecutingBlocks());
  EXPECT_EQ(engine::Log::Recent(),
            Lines{"Flowcharts/Test: block \"三句\" command 0 (say): no host to show it"});
}

TEST_F(FlowchartTest, TheHostMayStartTheNextBlockWhenOneEnds) {
  // A queue of conversations: each waits its turn.
  auto chart = Make(kThreeLines);
  host_.AutoContinue = true;
  // Allows one restart. Without the count, each ending would start the block again.
  int queued = 1;
  host_.OnEnded = [&](const engine::flow::BlockEnd&) {
    if (queued > 0) {
      --queued;
      // Accepted because the block no longer counts as running when its ending is reported. Index
      // 2 starts at the third line.
      EXPECT_TRUE(chart->ExecuteBlock("三句", 2));
    }
  };
  chart->ExecuteBlock("三句");
  // The function refers to locals of this test, while host_ belongs to the fixture and lives
  // longer.
  host_.OnEnded = nullptr;
  EXPECT_EQ(host_.Take(),
            (Lines{"say 一", "say 二", "say 三", "ended 三句", "say 三", "ended 三句"}));
}

TEST_F(FlowchartTest, AHostThatRestartsEveryEndedBlockIsCutOff) {
  auto chart = Make(kThreeLines);
  host_.AutoContinue = true;
  int restarts = 0;
  host_.OnEnded = [&](const engine::flow::BlockEnd&) {
    // With AutoContinue the restarted block finishes inside this call and reports its own ending,
    // so each restart nests in the one before. Refusing at a fixed depth keeps the stack from
    // growing without end.
    if (chart->ExecuteBlock("三句", 2)) ++restarts;
  };
  chart->ExecuteBlock("三句");
  host_.OnEnded = nullptr;
  // The first start is made by the test and is not counted, so with it there are kMaxCallDepth
  // starts in total.
  EXPECT_EQ(restarts, static_cast<int>(Flowchart::kMaxCallDepth) - 1);
  EXPECT_FALSE(chart->HasExecutingBlocks());
}

TEST_F(FlowchartTest, TheHostMayStopOrDestroyTheChartInsideALine) {
  auto chart = Make(kThreeLines);
  host_.OnSay = [&](const engine::flow::SayRequest&) { chart->StopAllBlocks(); };
  host_.AutoContinue = true;  // the answer after the stop must do nothing
  chart->ExecuteBlock("三句");
  // The stop happens while Say is still running, so the ending is recorded before the host gives
  // its answer.
  EXPECT_EQ(host_.Take(), (Lines{"say 一", "ended 三句 (stopped)"}));

  // Destroys the chart while its own ExecuteBlock is still on the call stack, so the chart must
  // not touch its members after the host returns.
  host_.OnSay = [&](const engine::flow::SayRequest&) { chart.reset(); };
  host_.AutoContinue = false;
  auto other = Make(kThreeLines);
  // The function captured the variable chart by reference, so it will destroy whichever chart is
  // held there at that time, which is now the new one.
  chart = std::move(other);
  chart->ExecuteBlock("三句");
  EXPECT_EQ(chart, nullptr);
  host_.Pending.Continue();  // the chart is gone: nothing happens
  // No ending follows: destroying a chart drops its executions without telling the host, unlike
  // StopAllBlocks.
  EXPECT_EQ(host_.Take(), Lines{"say 一"});
}

TEST_F(FlowchartTest, VariablesOfEachTypeGetAndSetByName) {
  // The chart has variables but no Blocks entry, which the reader accepts.
  auto chart = Make(R"({"Variables": {"String": {"S": "a"}, "Bool": {"B": false},
    "Int": {"I": 1}, "Float": {"F": 1.5}}})");
  EXPECT_EQ(chart->GetString("S"), "a");
  EXPECT_FALSE(chart->GetBool("B"));
  EXPECT_EQ(chart->GetInt("I"), 1);
  EXPECT_FLOAT_EQ(chart->GetFloat("F"), 1.5f);
  EXPECT_TRUE(chart->SetString("S", "b"));
  EXPECT_TRUE(chart->SetBool("B", true));
  EXPECT_TRUE(chart->SetInt("I", 2));
  EXPECT_TRUE(chart->SetFloat("F", 2.5f));
  EXPECT_EQ(chart->GetString("S"), "b");
  EXPECT_TRUE(chart->GetBool("B"));
  EXPECT_EQ(chart->GetInt("I"), 2);
  EXPECT_FLOAT_EQ(chart->GetFloat("F"), 2.5f);
  // Missing or of another type: refused, and read as nothing.
  EXPECT_FALSE(chart->SetInt("S", 3));
  EXPECT_FALSE(chart->SetString("Missing", "x"));
  EXPECT_FALSE(chart->SetFloat("I", 1.0f));  // an int stays an int
  EXPECT_EQ(chart->GetString("S"), "b");
  // Reading with the wrong type gives the empty value of the type asked for, here 0, and does not
  // convert the text.
  EXPECT_EQ(chart->GetInt("S"), 0);
  EXPECT_EQ(chart->GetString("Missing"), "");
  EXPECT_FALSE(chart->HasVariable("Missing"));
  EXPECT_EQ(*chart->FindVariable("I"), Value(2));
  // Puts the variables back to the values the chart was read with, undoing the changes made above.
  chart->ResetVariables();
  EXPECT_EQ(chart->GetString("S"), "a");
  EXPECT_EQ(chart->GetInt("I"), 1);
}

}  // namespace
