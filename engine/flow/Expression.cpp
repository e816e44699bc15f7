/*
 * Turns the text of a condition or assignment into a tree and works on that tree. A Lexer cuts the
 * text into tokens and a recursive descent Parser builds an Expr or an Assignment from them.
 * CheckType and the functions around it walk the tree with declared types alone, while Evaluate
 * and Apply walk it with current values. Both sides judge operand types through CheckCompare and
 * CheckAssignTypes, so a rule changed there changes for validation and for running alike. Failures
 * travel up as a Status that carries the message.
 */
#include "engine/flow/Expression.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace engine::flow {

namespace {

// The words and, or and not give the same kinds as &&, || and !, so the parser knows one spelling.
// A single = is Assign, which only Parser::Assign accepts: "Gold = 10" read as a condition stops
// before the = and fails in Finish.
enum class Tok {
  End,
  Name,
  String,
  Int,
  Float,
  True,
  False,
  LParen,
  RParen,
  Not,
  And,
  Or,
  Eq,
  Ne,
  Lt,
  Le,
  Gt,
  Ge,
  Assign,
  AddAssign,
  SubAssign,
  MulAssign,
  DivAssign,
};

struct Token {
  Tok Kind = Tok::End;
  std::string Text;  // as written, for messages; the decoded text for strings and names
  // Set for strings, numbers, true and false. For a string it holds the decoded value, while Text
  // keeps the quotes and escapes.
  Value Literal;
  // Byte offset in the source text; Unexpected quotes the text from here on.
  std::size_t At = 0;
};

// Plain comparisons take any char. Bytes of UTF-8 text may be negative as char, and std::isspace
// must not be given those.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
// Characters that end a name: operators, quotes, parentheses and white space. Everything else,
// Chinese included, may be part of one.
bool EndsName(char c) {
  switch (c) {
    case '(':
    case ')':
    case '!':
    case '=':
    case '<':
    case '>':
    case '&':
    case '|':
    case '"':
    case '+':
    case '-':
    case '*':
    case '/':
      return true;
    default:
      // A point is not in the list, so "a.b" is one name, and Number refuses "1.2.3" because a
      // second point follows its digits.
      return IsSpace(c);
  }
}

// Reads the text once from left to right, with pos_ at the next unread byte. It only views the
// text, which must outlive it; the tokens own copies.
class Lexer {
 public:
  explicit Lexer(std::string_view text) : text_(text) {}

  // Closes the list with one Tok::End, on which the parser relies to stay inside the list. Empty
  // or blank text gives just that token. On failure the tokens read so far stay in `out`.
  Status Run(std::vector<Token>& out) {
    while (true) {
      while (pos_ < text_.size() && IsSpace(text_[pos_]))
        ++pos_;
      Token t;
      t.At = pos_;
      if (pos_ >= text_.size()) {
        out.push_back(std::move(t));
        return Status::Ok();
      }
      // The previous kind goes along because a minus sign is read by what stands before it. At the
      // start of the text End takes its place, which counts as a spot where a value may begin.
      Status s = Next(t, out.empty() ? Tok::End : out.back().Kind);
      if (!s) return s;
      out.push_back(std::move(t));
    }
  }

 private:
  // `before` decides whether "-" starts a negative number or is part of "-=".
  Status Next(Token& t, Tok before) {
    const char c = text_[pos_];
    // Checks the bounds before it looks ahead, so a "<" as the last byte is read as Lt.
    auto two = [&](char second) { return pos_ + 1 < text_.size() && text_[pos_ + 1] == second; };
    auto op = [&](Tok kind, std::size_t length) {
      t.Kind = kind;
      t.Text = std::string(text_.substr(pos_, length));
      pos_ += length;
      return Status::Ok();
    };
    switch (c) {
      case '(':
        return op(Tok::LParen, 1);
      case ')':
        return op(Tok::RParen, 1);
      case '!':
        // The longer operator is tried first here and below; otherwise "!=" would be cut into Not
        // and Assign.
        return two('=') ? op(Tok::Ne, 2) : op(Tok::Not, 1);
      case '=':
        return two('=') ? op(Tok::Eq, 2) : op(Tok::Assign, 1);
      case '<':
        return two('=') ? op(Tok::Le, 2) : op(Tok::Lt, 1);
      case '>':
        return two('=') ? op(Tok::Ge, 2) : op(Tok::Gt, 1);
      case '&':
        if (two('&')) return op(Tok::And, 2);
        break;
      case '|':
        if (two('|')) return op(Tok::Or, 2);
        break;
      case '+':
        if (two('=')) return op(Tok::AddAssign, 2);
        break;
      case '*':
        if (two('=')) return op(Tok::MulAssign, 2);
        break;
      case '/':
        if (two('=')) return op(Tok::DivAssign, 2);
        break;
      case '-':
        if (two('=')) return op(Tok::SubAssign, 2);
        // "Gold >= -5" reads -5 as one number, since >= comes before it. In "Gold -5" a name comes
        // before it, so the minus falls through to the error.
        if (pos_ + 1 < text_.size() && IsDigit(text_[pos_ + 1]) && ExpectsOperand(before)) {
          return Number(t);
        }
        break;
      case '"':
        return String(t);
      default:
        if (IsDigit(c)) return Number(t);
        return Word(t);
    }
    // Reached by a lone &, |, +, * or /, and by a minus that starts neither a number nor "-=".
    // Expressions have no arithmetic, so "Gold + 1" fails here.
    return Status::Fail("unexpected \"" + std::string(1, c) + "\" at " + Rest());
  }

  // A value, a name or a closing parenthesis means that an operand has just ended, and what
  // follows must be an operator.
  static bool ExpectsOperand(Tok before) {
    switch (before) {
      case Tok::Name:
      case Tok::String:
      case Tok::Int:
      case Tok::Float:
      case Tok::True:
      case Tok::False:
      case Tok::RParen:
        return false;
      default:
        return true;
    }
  }

  // Appended, not `"\"" + std::string`: g++ 12 at -O3 takes that for an overlapping copy.
  std::string Rest() const {
    std::string rest = "\"";
    rest += text_.substr(pos_);
    rest += '"';
    return rest;
  }

  // The point alone decides the type: "10" is an Int and "10.0" a Float. Exponents are not read,
  // so "1e5" is refused like a name that starts with a digit.
  Status Number(Token& t) {
    const std::size_t start = pos_;
    if (text_[pos_] == '-') ++pos_;
    while (pos_ < text_.size() && IsDigit(text_[pos_]))
      ++pos_;
    bool fraction = false;
    if (pos_ < text_.size() && text_[pos_] == '.') {
      fraction = true;
      ++pos_;
      const std::size_t digits = pos_;
      while (pos_ < text_.size() && IsDigit(text_[pos_]))
        ++pos_;
      if (pos_ == digits) {
        // Back to the start of the number, because Rest quotes from pos_ and the message should
        // show the number whole.
        pos_ = start;
        return Status::Fail("a number needs digits after its point at " + Rest());
      }
    }
    if (pos_ < text_.size() && !EndsName(text_[pos_])) {
      pos_ = start;
      return Status::Fail("a name cannot start with a digit at " + Rest());
    }
    t.Text = std::string(text_.substr(start, pos_ - start));
    const char* first = t.Text.data();
    const char* last = first + t.Text.size();
    if (fraction) {
      float f = 0;
      // from_chars expects a point as the decimal sign whatever the locale, so a chart reads the
      // same on each system.
      auto r = std::from_chars(first, last, f);
      if (r.ec != std::errc() || r.ptr != last || !std::isfinite(f)) {
        return Status::Fail("number out of range: " + t.Text);
      }
      t.Kind = Tok::Float;
      t.Literal = f;
    } else {
      int n = 0;
      auto r = std::from_chars(first, last, n);
      // The minus is part of the text, so -2147483648 is accepted although 2147483648 is out of
      // range.
      if (r.ec != std::errc() || r.ptr != last) {
        return Status::Fail("whole number out of range: " + t.Text);
      }
      t.Kind = Tok::Int;
      t.Literal = n;
    }
    return Status::Ok();
  }

  // Reads up to the next quote that is not escaped. Line breaks between the quotes are kept as
  // they are.
  Status String(Token& t) {
    const std::size_t start = pos_;
    ++pos_;
    std::string value;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      char c = text_[pos_++];
      // The backslash takes the next byte with it, so an escaped quote does not end the loop. As
      // the very last byte it has nothing to escape, and the missing closing quote is reported
      // below.
      if (c == '\\' && pos_ < text_.size()) {
        const char e = text_[pos_++];
        if (e == 'n') {
          c = '\n';
        } else if (e == '"' || e == '\\') {
          c = e;
        } else {
          pos_ = start;
          return Status::Fail("unknown escape \"\\" + std::string(1, e) + "\" in " + Rest());
        }
      }
      value += c;
    }
    if (pos_ >= text_.size()) {
      pos_ = start;
      return Status::Fail("a string without its closing quote at " + Rest());
    }
    ++pos_;
    t.Kind = Tok::String;
    t.Text = std::string(text_.substr(start, pos_ - start));
    t.Literal = std::move(value);
    return Status::Ok();
  }

  // Next sends only bytes here that do not end a name, so a word has at least one byte and the
  // lexer always moves on. The five words below cannot name a variable; case counts, so "True" is
  // an ordinary name.
  Status Word(Token& t) {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !EndsName(text_[pos_]))
      ++pos_;
    t.Text = std::string(text_.substr(start, pos_ - start));
    if (t.Text == "true") {
      t.Kind = Tok::True;
      t.Literal = true;
    } else if (t.Text == "false") {
      t.Kind = Tok::False;
      t.Literal = false;
    } else if (t.Text == "and") {
      t.Kind = Tok::And;
    } else if (t.Text == "or") {
      t.Kind = Tok::Or;
    } else if (t.Text == "not") {
      t.Kind = Tok::Not;
    } else {
      t.Kind = Tok::Name;
    }
    return Status::Ok();
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// Deep enough for any real condition, shallow enough that "((((…" cannot exhaust the stack.
constexpr int kMaxDepth = 64;

// Each level calls the one that binds tighter: Or, And, Unary, Compare, Primary; a parenthesis in
// Primary goes back to Or. "A or B and not C == 1" thus groups as A or (B and (not (C == 1))).
class Parser {
 public:
  Parser(std::string_view text, std::vector<Token> tokens)
      : text_(text), tokens_(std::move(tokens)) {}

  Status Expression(Expr& out) { return Or(out, 0); }

  // Fills `out` as it goes, so a failure can leave it half written; ParseAssignment passes a local
  // for that reason.
  Status Assign(Assignment& out) {
    if (Peek().Kind != Tok::Name) return Unexpected("a variable name");
    out.Target = Take().Text;
    switch (Peek().Kind) {
      case Tok::Assign:
        out.Op = AssignOp::Set;
        break;
      case Tok::AddAssign:
        out.Op = AssignOp::Add;
        break;
      case Tok::SubAssign:
        out.Op = AssignOp::Subtract;
        break;
      case Tok::MulAssign:
        out.Op = AssignOp::Multiply;
        break;
      case Tok::DivAssign:
        out.Op = AssignOp::Divide;
        break;
      default:
        return Unexpected("=, +=, -=, *= or /=");
    }
    // The operator is taken only after the switch, since Unexpected quotes from the token that
    // Peek shows.
    Take();
    return Expression(out.Value);
  }

  // An expression stops at the first token it cannot use. Without this call the tail of "Gold > 1
  // 2" would be dropped without a word.
  Status Finish() {
    if (Peek().Kind != Tok::End) return Unexpected("the end");
    return Status::Ok();
  }

 private:
  const Token& Peek() const { return tokens_[pos_]; }
  // Stays on the last token instead of stepping past it, so Peek is in range however often this is
  // called.
  const Token& Take() { return tokens_[pos_ < tokens_.size() - 1 ? pos_++ : pos_]; }

  Status Unexpected(std::string_view wanted) const {
    const Token& t = Peek();
    if (t.Kind == Tok::End) {
      return Status::Fail("expected " + std::string(wanted) + " at the end of \"" +
                          std::string(text_) + "\"");
    }
    return Status::Fail("expected " + std::string(wanted) + " at \"" +
                        std::string(text_.substr(t.At)) + "\"");
  }

  // Counts parentheses and nots together, the two ways to nest: 64 levels pass, the 65th fails.
  // The functions that recurse over the finished tree are bounded by it too.
  Status Deep(int depth) const {
    if (depth > kMaxDepth) return Status::Fail("expression nested too deeply");
    return Status::Ok();
  }

  // Parses one operand with `part` and, when `op` follows, gathers the whole run under a single
  // node: "A or B or C" becomes one Or with three Args. A long chain therefore adds no depth, and
  // a lone operand gets no node around it.
  Status Chain(Expr& out, int depth, Tok op, Expr::Op kind, Status (Parser::*part)(Expr&, int)) {
    if (Status s = (this->*part)(out, depth); !s) return s;
    if (Peek().Kind != op) return Status::Ok();
    Expr chain;
    chain.Kind = kind;
    chain.Args.push_back(std::move(out));
    while (Peek().Kind == op) {
      Take();
      // The new operand is parsed in place. The reference to it stays good because nothing grows
      // chain.Args until that call returns.
      chain.Args.emplace_back();
      if (Status s = (this->*part)(chain.Args.back(), depth); !s) return s;
    }
    out = std::move(chain);
    return Status::Ok();
  }

  Status Or(Expr& out, int depth) {
    if (Status s = Deep(depth); !s) return s;
    return Chain(out, depth, Tok::Or, Expr::Op::Or, &Parser::And);
  }
  Status And(Expr& out, int depth) {
    return Chain(out, depth, Tok::And, Expr::Op::And, &Parser::Unary);
  }

  Status Unary(Expr& out, int depth) {
    if (Peek().Kind == Tok::Not) {
      Take();
      if (Status s = Deep(depth + 1); !s) return s;
      Expr inner;
      if (Status s = Unary(inner, depth + 1); !s) return s;
      out = Expr{};
      out.Kind = Expr::Op::Not;
      out.Args.push_back(std::move(inner));
      return Status::Ok();
    }
    return Compare(out, depth);
  }

  // Takes at most one comparison, with a Primary on each side. "A < B < C" leaves the second < to
  // a caller, which refuses it, and a not on the right side needs parentheses.
  Status Compare(Expr& out, int depth) {
    if (Status s = Primary(out, depth); !s) return s;
    Expr::Op op;
    switch (Peek().Kind) {
      case Tok::Eq:
        op = Expr::Op::Eq;
        break;
      case Tok::Ne:
        op = Expr::Op::Ne;
        break;
      case Tok::Lt:
        op = Expr::Op::Lt;
        break;
      case Tok::Le:
        op = Expr::Op::Le;
        break;
      case Tok::Gt:
        op = Expr::Op::Gt;
        break;
      case Tok::Ge:
        op = Expr::Op::Ge;
        break;
      default:
        return Status::Ok();
    }
    Take();
    // The left side was parsed into `out` before the operator was seen, so it now moves below a
    // new node.
    Expr compare;
    compare.Kind = op;
    compare.Args.push_back(std::move(out));
    compare.Args.emplace_back();
    if (Status s = Primary(compare.Args.back(), depth); !s) return s;
    out = std::move(compare);
    return Status::Ok();
  }

  Status Primary(Expr& out, int depth) {
    const Token& t = Peek();
    out = Expr{};
    switch (t.Kind) {
      case Tok::LParen: {
        Take();
        // Parentheses leave no node of their own; the inner expression lands directly in `out`.
        if (Status s = Or(out, depth + 1); !s) return s;
        if (Peek().Kind != Tok::RParen) return Unexpected("\")\"");
        Take();
        return Status::Ok();
      }
      case Tok::Name:
        out.Kind = Expr::Op::Variable;
        out.Name = Take().Text;
        return Status::Ok();
      case Tok::String:
      case Tok::Int:
      case Tok::Float:
      case Tok::True:
      case Tok::False:
        out.Kind = Expr::Op::Literal;
        out.Literal = Take().Literal;
        return Status::Ok();
      default:
        return Unexpected("a value");
    }
  }

  std::string_view text_;
  std::vector<Token> tokens_;  // always ends with Tok::End
  std::size_t pos_ = 0;
};

bool IsNumber(VarType t) {
  return t == VarType::Int || t == VarType::Float;
}

// Spellings for messages: && is reported as "and", however it was written.
const char* OpText(Expr::Op op) {
  switch (op) {
    case Expr::Op::Eq:
      return "==";
    case Expr::Op::Ne:
      return "!=";
    case Expr::Op::Lt:
      return "<";
    case Expr::Op::Le:
      return "<=";
    case Expr::Op::Gt:
      return ">";
    case Expr::Op::Ge:
      return ">=";
    case Expr::Op::Not:
      return "not";
    case Expr::Op::And:
      return "and";
    case Expr::Op::Or:
      return "or";
    default:
      return "?";
  }
}

const char* AssignText(AssignOp op) {
  switch (op) {
    case AssignOp::Set:
      return "=";
    case AssignOp::Add:
      return "+=";
    case AssignOp::Subtract:
      return "-=";
    case AssignOp::Multiply:
      return "*=";
    case AssignOp::Divide:
      return "/=";
  }
  return "?";
}

std::string Typed(VarType t) {
  return std::string(TypeName(t));
}

// Which operand types a comparison takes: numbers with numbers (int and float mix), strings
// and bools only for == and !=.
Status CheckCompare(Expr::Op op, VarType a, VarType b) {
  if (IsNumber(a) && IsNumber(b)) return Status::Ok();
  // What is left for equality is string with string and bool with bool. An order such as "a" < "b"
  // is refused, and so is 1 == true.
  const bool equality = op == Expr::Op::Eq || op == Expr::Op::Ne;
  if (a == b && equality) return Status::Ok();
  return Status::Fail("cannot compare " + Typed(a) + " " + OpText(op) + " " + Typed(b));
}

// For numbers only: what is not an int is read as a float, and std::get throws on other types. A
// double holds a 32-bit int and a float exactly, so 16777217 and 16777216.0 compare as different,
// which they would not as floats.
double AsDouble(const Value& v) {
  return TypeOf(v) == VarType::Int ? static_cast<double>(std::get<int>(v))
                                   : static_cast<double>(std::get<float>(v));
}

// Expects a pair that CheckCompare has passed. That is why the type of `a` alone tells that both
// are strings or both bools, and why any operator but == means != there.
bool CompareValues(Expr::Op op, const Value& a, const Value& b) {
  if (TypeOf(a) == VarType::String || TypeOf(a) == VarType::Bool) {
    const bool same = a == b;
    return op == Expr::Op::Eq ? same : !same;
  }
  if (TypeOf(a) == VarType::Int && TypeOf(b) == VarType::Int) {
    const int x = std::get<int>(a);
    const int y = std::get<int>(b);
    switch (op) {
      case Expr::Op::Eq:
        return x == y;
      case Expr::Op::Ne:
        return x != y;
      case Expr::Op::Lt:
        return x < y;
      case Expr::Op::Le:
        return x <= y;
      case Expr::Op::Gt:
        return x > y;
      default:
        return x >= y;
    }
  }
  // Fractions are floats in literals and variables alike, so a float set to 0.1 equals the literal
  // 0.1: both sides widen the same rounded value.
  const double x = AsDouble(a);
  const double y = AsDouble(b);
  switch (op) {
    case Expr::Op::Eq:
      return x == y;
    case Expr::Op::Ne:
      return x != y;
    case Expr::Op::Lt:
      return x < y;
    case Expr::Op::Le:
      return x <= y;
    case Expr::Op::Gt:
      return x > y;
    default:
      return x >= y;
  }
}

// The operand types an assignment takes, for both the checker and Apply.
Status CheckAssignTypes(const Assignment& a, VarType target, VarType value) {
  const bool numberTarget = IsNumber(target);
  bool ok = false;
  switch (a.Op) {
    case AssignOp::Set:
      // A float never goes into an int variable, where its fraction would be lost.
      ok = target == value || (target == VarType::Float && value == VarType::Int);
      break;
    case AssignOp::Add:
      // The target decides for numbers: a float takes both kinds, an int only ints. "Gold += 0.5"
      // on an int Gold is an error, not a rounding.
      ok = (target == VarType::String && value == VarType::String) ||
           (numberTarget && IsNumber(value) && (target == VarType::Float || value == target));
      break;
    default:
      // Subtract, Multiply and Divide follow the same number rule but have no meaning for strings.
      ok = numberTarget && IsNumber(value) && (target == VarType::Float || value == target);
      break;
  }
  if (ok) return Status::Ok();
  return Status::Fail("cannot do " + Typed(target) + " " + a.Target + " " + AssignText(a.Op) + " " +
                      Typed(value));
}

// An operand of not, and, or: a bool, with the same words as CheckType.
Status LogicOperand(Expr::Op op, const Expr& operand, const Variables& vars, bool& out) {
  Value v;
  if (Status s = Evaluate(operand, vars, v); !s) return s;
  if (TypeOf(v) != VarType::Bool) {
    return Status::Fail(std::string(OpText(op)) + " needs bool values, found " + Typed(TypeOf(v)));
  }
  out = std::get<bool>(v);
  return Status::Ok();
}

// Names the target and operator before the reason, as in "Gold /=: division by zero".
Status Fail(const Assignment& a, const std::string& why) {
  return Status::Fail(a.Target + " " + AssignText(a.Op) + ": " + why);
}

}  // namespace

// Builds the tree in a local and moves it out after Finish, so `out` keeps its old content on
// failure. Variables and types are not looked up here: "1" parses, and CheckCondition refuses it.
Status ParseCondition(std::string_view text, Expr& out) {
  std::vector<Token> tokens;
  if (Status s = Lexer(text).Run(tokens); !s) return s;
  Parser p(text, std::move(tokens));
  Expr e;
  if (Status s = p.Expression(e); !s) return s;
  if (Status s = p.Finish(); !s) return s;
  out = std::move(e);
  return Status::Ok();
}

Status ParseAssignment(std::string_view text, Assignment& out) {
  std::vector<Token> tokens;
  if (Status s = Lexer(text).Run(tokens); !s) return s;
  Parser p(text, std::move(tokens));
  Assignment a;
  if (Status s = p.Assign(a); !s) return s;
  if (Status s = p.Finish(); !s) return s;
  out = std::move(a);
  return Status::Ok();
}

// Goes depth first with Args from left to right, which is the order of the text. The Target of an
// assignment is not in its Expr and so is not collected.
void CollectNames(const Expr& expr, std::vector<std::string>& out) {
  if (expr.Kind == Expr::Op::Variable) out.push_back(expr.Name);
  for (const Expr& a : expr.Args)
    CollectNames(a, out);
}

// Looks at the operands of and and or even where Evaluate would stop early, so a wrong type behind
// a deciding operand shows up in validation rather than in some later run.
Status CheckType(const Expr& expr, const Variables& vars, VarType& out) {
  switch (expr.Kind) {
    case Expr::Op::Literal:
      out = TypeOf(expr.Literal);
      return Status::Ok();
    case Expr::Op::Variable: {
      auto t = vars.TypeOf(expr.Name);
      if (!t) return Status::Fail("unknown variable \"" + expr.Name + "\"");
      out = *t;
      return Status::Ok();
    }
    case Expr::Op::Not:
    case Expr::Op::And:
    case Expr::Op::Or:
      for (const Expr& a : expr.Args) {
        VarType t;
        if (Status s = CheckType(a, vars, t); !s) return s;
        if (t != VarType::Bool) {
          return Status::Fail(std::string(OpText(expr.Kind)) + " needs bool values, found " +
                              Typed(t));
        }
      }
      out = VarType::Bool;
      return Status::Ok();
    // The comparisons. Indexing Args is sound because the parser gives them exactly two.
    default: {
      VarType a;
      VarType b;
      if (Status s = CheckType(expr.Args[0], vars, a); !s) return s;
      if (Status s = CheckType(expr.Args[1], vars, b); !s) return s;
      if (Status s = CheckCompare(expr.Kind, a, b); !s) return s;
      out = VarType::Bool;
      return Status::Ok();
    }
  }
}

Status CheckCondition(const Expr& expr, const Variables& vars) {
  VarType t;
  if (Status s = CheckType(expr, vars, t); !s) return s;
  if (t != VarType::Bool) return Status::Fail("a condition must be a bool, found " + Typed(t));
  return Status::Ok();
}

// Judges by types alone; division by zero and overflow depend on values and come out only in
// Apply.
Status CheckAssignment(const Assignment& assignment, const Variables& vars) {
  auto target = vars.TypeOf(assignment.Target);
  if (!target) return Status::Fail("unknown variable \"" + assignment.Target + "\"");
  VarType value;
  if (Status s = CheckType(assignment.Value, vars, value); !s) return s;
  return CheckAssignTypes(assignment, *target, value);
}

// Types are tested again on the actual values, so a tree that was never checked gives a failed
// Status instead of an exception from std::get. `out` is written only on success.
Status Evaluate(const Expr& expr, const Variables& vars, Value& out) {
  switch (expr.Kind) {
    case Expr::Op::Literal:
      out = expr.Literal;
      return Status::Ok();
    case Expr::Op::Variable: {
      const Value* v = vars.Find(expr.Name);
      if (v == nullptr) return Status::Fail("unknown variable \"" + expr.Name + "\"");
      out = *v;
      return Status::Ok();
    }
    case Expr::Op::Not: {
      bool b = false;
      if (Status s = LogicOperand(expr.Kind, expr.Args[0], vars, b); !s) return s;
      out = !b;
      return Status::Ok();
    }
    case Expr::Op::And:
    case Expr::Op::Or: {
      // Stops at the first operand that decides, as `and` and `or` read.
      const bool decider = expr.Kind == Expr::Op::Or;
      for (const Expr& a : expr.Args) {
        bool b = false;
        if (Status s = LogicOperand(expr.Kind, a, vars, b); !s) return s;
        // True decides an or, false decides an and. With Met false, "Met and Gold > 1" is false
        // without looking up Gold; if no operand decides, the result is the opposite value.
        if (b == decider) {
          out = decider;
          return Status::Ok();
        }
      }
      out = !decider;
      return Status::Ok();
    }
    default: {
      Value a;
      Value b;
      if (Status s = Evaluate(expr.Args[0], vars, a); !s) return s;
      if (Status s = Evaluate(expr.Args[1], vars, b); !s) return s;
      if (Status s = CheckCompare(expr.Kind, TypeOf(a), TypeOf(b)); !s) return s;
      out = CompareValues(expr.Kind, a, b);
      return Status::Ok();
    }
  }
}

Status EvaluateCondition(const Expr& expr, const Variables& vars, bool& out) {
  Value v;
  if (Status s = Evaluate(expr, vars, v); !s) return s;
  if (TypeOf(v) != VarType::Bool) {
    return Status::Fail("a condition must be a bool, found " + Typed(TypeOf(v)));
  }
  out = std::get<bool>(v);
  return Status::Ok();
}

Status Apply(const Assignment& a, Variables& vars) {
  // Points at the stored value, so it must not be used after the Set at the end. Nothing before
  // that changes `vars`.
  const Value* current = vars.Find(a.Target);
  if (current == nullptr) return Status::Fail("unknown variable \"" + a.Target + "\"");
  Value value;
  if (Status s = Evaluate(a.Value, vars, value); !s) return s;
  const VarType target = TypeOf(*current);
  if (Status s = CheckAssignTypes(a, target, TypeOf(value)); !s) return s;

  Value result;
  if (a.Op == AssignOp::Set) {
    // Converted so that the stored value keeps the type of the variable. Large ints round:
    // 16777217 becomes 16777216.
    result = target == VarType::Float && TypeOf(value) == VarType::Int
                 ? Value(static_cast<float>(std::get<int>(value)))
                 : value;
  } else if (target == VarType::String) {
    result = std::get<std::string>(*current) + std::get<std::string>(value);
  } else if (target == VarType::Int) {
    const int x = std::get<int>(*current);
    const int y = std::get<int>(value);
    int r = 0;
    bool overflow = false;
    switch (a.Op) {
      case AssignOp::Add:
        // Signed overflow is undefined in C++, so the builtin computes and reports it in one go:
        // 2147483647 += 1 is refused, not wrapped.
        overflow = __builtin_add_overflow(x, y, &r);
        break;
      case AssignOp::Subtract:
        overflow = __builtin_sub_overflow(x, y, &r);
        break;
      case AssignOp::Multiply:
        overflow = __builtin_mul_overflow(x, y, &r);
        break;
      default:
        if (y == 0) return Fail(a, "division by zero");
        // The one quotient that does not fit: -2147483648 / -1 would be 2147483648. It has to be
        // caught before the division, which is undefined for it.
        overflow = x == std::numeric_limits<int>::min() && y == -1;
        // Rounds toward zero: 7 / 2 gives 3 and -7 / 2 gives -3.
        if (!overflow) r = x / y;
        break;
    }
    if (overflow) return Fail(a, "the result leaves the int range");
    result = r;
  } else {
    const float x = std::get<float>(*current);
    const float y = static_cast<float>(AsDouble(value));
    float r = 0;
    switch (a.Op) {
      case AssignOp::Add:
        r = x + y;
        break;
      case AssignOp::Subtract:
        r = x - y;
        break;
      case AssignOp::Multiply:
        r = x * y;
        break;
      default:
        // Holds for -0.0 too. Tested apart from the check below so that the message names the
        // cause.
        if (y == 0) return Fail(a, "division by zero");
        r = x / y;
        break;
    }
    // Catches a result too large for a float, such as 3e38 times 10, which becomes infinity.
    if (!std::isfinite(r)) return Fail(a, "the result is not a finite number");
    result = r;
  }
  // The only write, after each way to fail has returned.
  vars.Set(a.Target, std::move(result));
  return Status::Ok();
}

}  // namespace engine::flow
