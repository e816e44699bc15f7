#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Status.h"
#include "engine/flow/Value.h"
#include "engine/flow/Variables.h"

// The small expression language of conditions and assignments:
//
//   Gold >= 10 and not (Met or Name == "小明")
//   Gold += 10          Flag = not Flag          Won = Gold >= 10
//
// Operands are variables (by bare name), "string literals" (\" and \\ inside), true, false,
// whole numbers and numbers with a decimal point. Comparisons: == != < <= > >=; logic:
// and/&&, or/||, not/!, with parentheses. Texts are parsed when a flowchart is read; types
// are checked against the declared variables by validation and again when a command runs.

namespace engine::flow {

struct Expr {
  enum class Op { Literal, Variable, Not, And, Or, Eq, Ne, Lt, Le, Gt, Ge };
  Op Kind = Op::Literal;
  Value Literal;           // Literal
  std::string Name;        // Variable
  std::vector<Expr> Args;  // Not: one; And, Or: two or more; comparisons: two
};

enum class AssignOp { Set, Add, Subtract, Multiply, Divide };

struct Assignment {
  std::string Target;
  AssignOp Op = AssignOp::Set;
  Expr Value;
};

Status ParseCondition(std::string_view text, Expr& out);
Status ParseAssignment(std::string_view text, Assignment& out);

// Every variable an expression names, in order of appearance (repeats kept).
void CollectNames(const Expr& expr, std::vector<std::string>& out);

// The type the expression has with these declarations, or why it has none (an unknown
// variable, a comparison of a string with a number, `not` on an int, ...).
Status CheckType(const Expr& expr, const Variables& vars, VarType& out);
// A condition must be a bool.
Status CheckCondition(const Expr& expr, const Variables& vars);
Status CheckAssignment(const Assignment& assignment, const Variables& vars);

Status Evaluate(const Expr& expr, const Variables& vars, Value& out);
Status EvaluateCondition(const Expr& expr, const Variables& vars, bool& out);
// Refuses, changing nothing, what cannot be done: a type that does not fit, a division by
// zero, an int that leaves the 32-bit range, a float that is no longer finite.
Status Apply(const Assignment& assignment, Variables& vars);

}  // namespace engine::flow
