/*
 * Tests the small language used for flowchart conditions and assignments. Text goes through three
 * stages: parsing into an Expr or Assignment, checking it against a set of Variables, and
 * evaluating or applying it. Parsing looks at form only, so unknown names and wrong types surface
 * in the later stages. Tables of cases drive parameterised tests, and error texts are compared
 * word for word, so changing a message means changing its row here.
 */
#include "engine/flow/Expression.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using engine::flow::Assignment;
using engine::flow::Expr;
using engine::flow::Value;
using engine::flow::Variables;

// Builds a new set on each call, so a test that assigns cannot affect another. The starting values
// matter to the expected results below: Gold 10, Rate 0.5, Zero for division, and Big at INT_MAX
// so that the smallest increase overflows.
Variables Vars() {
  Variables v;
  v.Declare("Gold", 10);
  v.Declare("Zero", 0);
  v.Declare("Rate", 0.5f);
  v.Declare("Met", true);
  v.Declare("Lost", false);
  v.Declare("Name", std::string("小明"));
  // A name outside ASCII shows that identifiers are not limited to Latin letters.
  v.Declare("好感", 3);
  v.Declare("Big", INT_MAX);
  return v;
}

struct ConditionCase {
  const char* text;
  bool expected;
};

class ConditionTest : public testing::TestWithParam<ConditionCase> {};

TEST_P(ConditionTest, Evaluates) {
  Expr e;
  engine::Status parsed = engine::flow::ParseCondition(GetParam().text, e);
  ASSERT_TRUE(parsed.IsOk()) << parsed.Error();
  const Variables vars = Vars();
  // The checker must accept whatever evaluates properly, so each row is checked before it is
  // evaluated.
  ASSERT_TRUE(engine::flow::CheckCondition(e, vars).IsOk());
  // Starts as the opposite of the expected answer, so an evaluation that reports success without
  // writing the result fails.
  bool result = !GetParam().expected;
  engine::Status s = engine::flow::EvaluateCondition(e, vars, result);
  ASSERT_TRUE(s.IsOk()) << s.Error();
  EXPECT_EQ(result, GetParam().expected) << GetParam().text;
}

// The precedence rows are chosen so that the wrong grouping gives the other answer. "Met or Lost
// and Lost" is true as Met or (Lost and Lost), but false when the or is taken first. "not Met or
// Met" is true as (not Met) or Met, but false if the not covered both.
INSTANTIATE_TEST_SUITE_P(
    Table, ConditionTest,
    testing::Values(
        ConditionCase{"Gold == 10", true}, ConditionCase{"Gold != 10", false},
        ConditionCase{"Gold < 10", false}, ConditionCase{"Gold <= 10", true},
        ConditionCase{"Gold > 9", true}, ConditionCase{"Gold >= 11", false},
        ConditionCase{"Gold>=10", true},  // no spaces needed
        ConditionCase{"Gold > -1", true}, ConditionCase{"-5 < Zero", true},
        // int and float compare as numbers
        ConditionCase{"Rate < 1", true}, ConditionCase{"Rate == 0.5", true},
        ConditionCase{"Gold > Rate", true}, ConditionCase{"Zero == 0.0", true},
        ConditionCase{"Name == \"小明\"", true}, ConditionCase{"Name != \"小红\"", true},
        ConditionCase{"\"a\\\"b\" == \"a\\\"b\"", true},  // escaped quote
        ConditionCase{"Met", true}, ConditionCase{"not Met", false}, ConditionCase{"!Lost", true},
        ConditionCase{"Met == true", true}, ConditionCase{"Lost != false", false},
        ConditionCase{"true", true}, ConditionCase{"Met and Lost", false},
        ConditionCase{"Met && !Lost", true}, ConditionCase{"Lost or Gold > 5", true},
        ConditionCase{"Lost || Lost", false},
        // and binds tighter than or; not tighter than and
        ConditionCase{"Met or Lost and Lost", true}, ConditionCase{"(Met or Lost) and Lost", false},
        ConditionCase{"not Met or Met", true}, ConditionCase{"not (Gold > 5 and Met)", false},
        ConditionCase{"好感 >= 3 and Name == \"小明\"", true}, ConditionCase{"Big > 0", true}));

// Short-circuit: the right side is never looked at once the left decides, so a condition
// like "HasKey and Key > 0" may guard a variable a later chart version adds.
TEST(ConditionTest, AndOrStopAtTheDecidingOperand) {
  const Variables vars = Vars();
  // Missing is not declared in Vars(), so evaluating it would return an error; success proves that
  // the right side was skipped. Parsing still succeeds because names are not looked up there.
  for (const char* text : {"Lost and Missing > 0", "Met or Missing > 0"}) {
    Expr e;
    ASSERT_TRUE(engine::flow::ParseCondition(text, e).IsOk());
    bool b = false;
    EXPECT_TRUE(engine::flow::EvaluateCondition(e, vars, b).IsOk()) << text;
  }
}

struct ParseErrorCase {
  const char* text;
  const char* error;
};

class ParseErrorTest : public testing::TestWithParam<ParseErrorCase> {};

TEST_P(ParseErrorTest, NamesWhatIsWrong) {
  Expr e;
  engine::Status s = engine::flow::ParseCondition(GetParam().text, e);
  ASSERT_FALSE(s.IsOk()) << GetParam().text;
  // The whole message is compared, including the quoted remainder that tells a writer where
  // parsing stopped.
  EXPECT_EQ(s.Error(), GetParam().error);
}

// A message quotes the text from the point of failure, or the whole input when it ran out. In
// "Gold >> 1" the first > is taken as the operator, so the error points at "> 1". Comparisons do
// not chain: after "1 < Gold" the expression is complete, and "< 5" is left over.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseErrorTest,
    testing::Values(ParseErrorCase{"", "expected a value at the end of \"\""},
                    ParseErrorCase{"Gold >", "expected a value at the end of \"Gold >\""},
                    ParseErrorCase{"Gold >> 1", "expected a value at \"> 1\""},
                    ParseErrorCase{"Gold = 1", "expected the end at \"= 1\""},
                    ParseErrorCase{"1 < Gold < 5", "expected the end at \"< 5\""},
                    ParseErrorCase{"(Met", "expected \")\" at the end of \"(Met\""},
                    ParseErrorCase{"Met)", "expected the end at \")\""},
                    ParseErrorCase{"Met and", "expected a value at the end of \"Met and\""},
                    ParseErrorCase{"Name == \"abc",
                                   "a string without its closing quote at \"\"abc\""},
                    ParseErrorCase{"Name == \"a\\qb\"", "unknown escape \"\\q\" in \"\"a\\qb\"\""},
                    ParseErrorCase{"Gold > 99999999999", "whole number out of range: 99999999999"},
                    ParseErrorCase{"Gold > 1.", "a number needs digits after its point at \"1.\""},
                    ParseErrorCase{"3abc", "a name cannot start with a digit at \"3abc\""},
                    ParseErrorCase{"Met & Lost", "unexpected \"&\" at \"& Lost\""},
                    ParseErrorCase{"Gold + 1 > 2", "unexpected \"+\" at \"+ 1 > 2\""}));

TEST(ParseErrorTest, DeepNestingIsRefusedNotOverflowed) {
  // The brackets are balanced, so depth is the only reason to refuse this text. Without a limit, a
  // parser that recurses for each bracket could exhaust the stack.
  const std::string deep = std::string(5000, '(') + "Met" + std::string(5000, ')');
  Expr e;
  engine::Status s = engine::flow::ParseCondition(deep, e);
  ASSERT_FALSE(s.IsOk());
  EXPECT_EQ(s.Error(), "expression nested too deeply");
  // Repeated prefix operators nest without any brackets, so the limit has to count them too.
  const std::string nots = std::string(5000, '!') + "Met";
  EXPECT_FALSE(engine::flow::ParseCondition(nots, e).IsOk());
}

struct TypeErrorCase {
  const char* text;
  const char* error;
};

class TypeErrorTest : public testing::TestWithParam<TypeErrorCase> {};

// The checker and evaluation agree: what the checker refuses fails at run time with the same
// words, so content errors read the same in the checker and in the developer log.
TEST_P(TypeErrorTest, CheckerAndEvaluationRefuseAlike) {
  Expr e;
  ASSERT_TRUE(engine::flow::ParseCondition(GetParam().text, e).IsOk()) << GetParam().text;
  const Variables vars = Vars();
  engine::Status checked = engine::flow::CheckCondition(e, vars);
  ASSERT_FALSE(checked.IsOk());
  EXPECT_EQ(checked.Error(), GetParam().error);
  // Evaluation runs although the check has failed, to prove that it refuses by itself and does not
  // depend on the checker having been called.
  bool b = false;
  engine::Status run = engine::flow::EvaluateCondition(e, vars, b);
  ASSERT_FALSE(run.IsOk());
  EXPECT_EQ(run.Error(), GetParam().error);
}

// The faulty operand must really be reached at run time. In "Met and Name" Met is true, so
// evaluation goes on to Name; with Lost on the left it would stop early and report nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, TypeErrorTest,
    testing::Values(TypeErrorCase{"Missing", "unknown variable \"Missing\""},
                    TypeErrorCase{"Gold > Missing", "unknown variable \"Missing\""},
                    TypeErrorCase{"Gold", "a condition must be a bool, found int"},
                    TypeErrorCase{"Name", "a condition must be a bool, found string"},
                    TypeErrorCase{"Name == 3", "cannot compare string == int"},
                    TypeErrorCase{"Name < \"b\"", "cannot compare string < string"},
                    TypeErrorCase{"Met > Lost", "cannot compare bool > bool"},
                    TypeErrorCase{"Met == 1", "cannot compare bool == int"},
                    TypeErrorCase{"not Gold", "not needs bool values, found int"},
                    TypeErrorCase{"Met and Name", "and needs bool values, found string"}));

struct AssignCase {
  const char* text;
  const char* variable;
  // The expected Value carries a type as well as a number: Rate stays a float after "Rate = 2",
  // hence Value(2.0f).
  Value expected;
};

class AssignTest : public testing::TestWithParam<AssignCase> {};

TEST_P(AssignTest, Applies) {
  Assignment a;
  engine::Status parsed = engine::flow::ParseAssignment(GetParam().text, a);
  ASSERT_TRUE(parsed.IsOk()) << parsed.Error();
  Variables vars = Vars();
  ASSERT_TRUE(engine::flow::CheckAssignment(a, vars).IsOk()) << GetParam().text;
  engine::Status s = engine::flow::Apply(a, vars);
  ASSERT_TRUE(s.IsOk()) << s.Error();
  // Find gives a pointer that is read directly, so the variable column must name something Vars()
  // declares.
  EXPECT_EQ(*vars.Find(GetParam().variable), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, AssignTest,
    testing::Values(AssignCase{"Gold = 3", "Gold", Value(3)},
                    AssignCase{"Gold += 5", "Gold", Value(15)},
                    AssignCase{"Gold -= 15", "Gold", Value(-5)},
                    AssignCase{"Gold *= -2", "Gold", Value(-20)},
                    AssignCase{"Gold /= 3", "Gold", Value(3)},  // whole-number division
                    AssignCase{"Gold = 好感", "Gold", Value(3)},
                    AssignCase{"Rate = 2", "Rate", Value(2.0f)},  // an int literal into a float
                    AssignCase{"Rate += Gold", "Rate", Value(10.5f)},
                    AssignCase{"Rate *= 3", "Rate", Value(1.5f)},
                    AssignCase{"Rate /= 0.25", "Rate", Value(2.0f)},
                    AssignCase{"Name = \"阿福\"", "Name", Value(std::string("阿福"))},
                    AssignCase{"Name += \"同学\"", "Name", Value(std::string("小明同学"))},
                    AssignCase{"Met = false", "Met", Value(false)},
                    AssignCase{"Met = not Met", "Met", Value(false)},
                    AssignCase{"Lost = Gold >= 10 and Met", "Lost", Value(true)}));

struct AssignErrorCase {
  const char* text;
  const char* error;
};

class AssignErrorTest : public testing::TestWithParam<AssignErrorCase> {};

TEST_P(AssignErrorTest, RefusesChangingNothing) {
  Assignment a;
  engine::Status parsed = engine::flow::ParseAssignment(GetParam().text, a);
  ASSERT_TRUE(parsed.IsOk()) << parsed.Error();
  Variables vars = Vars();
  // Apply is called without CheckAssignment, so type errors must be caught here as well as errors
  // that depend on values, such as a zero divisor.
  engine::Status s = engine::flow::Apply(a, vars);
  ASSERT_FALSE(s.IsOk()) << GetParam().text;
  EXPECT_EQ(s.Error(), GetParam().error);
  // Compares against a second, untouched set, so a partial change to any declared variable shows
  // up, not only one to the target.
  const Variables fresh = Vars();
  for (const std::string& name : fresh.Names())
    EXPECT_EQ(*vars.Find(name), *fresh.Find(name)) << name;
}

// An int target takes no float, even though a float target takes an int. Overflow is refused
// rather than wrapped: Gold -= -2147483648 would be 10 + 2147483648 = 2147483658, above the int
// limit of 2147483647. That row also needs the lowest int to be readable as a literal, although
// its positive form does not fit.
INSTANTIATE_TEST_SUITE_P(
    Table, AssignErrorTest,
    testing::Values(AssignErrorCase{"Missing = 1", "unknown variable \"Missing\""},
                    AssignErrorCase{"Gold = Missing", "unknown variable \"Missing\""},
                    AssignErrorCase{"Gold = 1.5", "cannot do int Gold = float"},
                    AssignErrorCase{"Gold += Rate", "cannot do int Gold += float"},
                    AssignErrorCase{"Gold = \"3\"", "cannot do int Gold = string"},
                    AssignErrorCase{"Name -= \"a\"", "cannot do string Name -= string"},
                    AssignErrorCase{"Name += 3", "cannot do string Name += int"},
                    AssignErrorCase{"Met += true", "cannot do bool Met += bool"},
                    AssignErrorCase{"Met = 1", "cannot do bool Met = int"},
                    AssignErrorCase{"Gold /= Zero", "Gold /=: division by zero"},
                    AssignErrorCase{"Rate /= Zero", "Rate /=: division by zero"},
                    AssignErrorCase{"Big += 1", "Big +=: the result leaves the int range"},
                    AssignErrorCase{"Big *= 2", "Big *=: the result leaves the int range"},
                    AssignErrorCase{"Gold -= -2147483648",
                                    "Gold -=: the result leaves the int range"}));

TEST(AssignErrorTest, IntMinDividedByMinusOneIsRefused) {
  Variables vars;
  // The one int division that overflows: the result would be 2147483648, one above INT_MAX, which
  // is undefined behaviour in C++. It needs a check apart from the one for zero.
  vars.Declare("Low", INT_MIN);
  Assignment a;
  ASSERT_TRUE(engine::flow::ParseAssignment("Low /= -1", a).IsOk());
  EXPECT_FALSE(engine::flow::Apply(a, vars).IsOk());
  EXPECT_EQ(*vars.Find("Low"), Value(INT_MIN));
}

TEST(AssignErrorTest, MalformedAssignmentsDoNotParse) {
  // A lone name, a comparison, a literal as target, a missing right side and left-over text are
  // all refused while parsing, before any variable is involved.
  for (const char* text : {"", "Gold", "Gold ==  1", "3 = Gold", "Gold += ", "Gold = 1 2"}) {
    Assignment a;
    EXPECT_FALSE(engine::flow::ParseAssignment(text, a).IsOk()) << text;
  }
}

}  // namespace
