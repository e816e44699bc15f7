/*
 * Checks a chart that has already been read and collects problems instead of stopping at the
 * first. A Checker made for one call looks at the variable names, then walks the blocks and their
 * commands, testing names against the chart's own blocks and variables. Parsed conditions and
 * assignments go to the expression checks, and their source text is used for the messages.
 */
#include "engine/flow/Validate.h"

#include <set>

#include "engine/flow/Expression.h"
#include "engine/flow/Substitute.h"

namespace engine::flow {

namespace {

// Whether a condition can name the variable: it must read back as that one name.
bool IsNameable(const std::string& name) {
  // Parsing alone is not enough: a name with an operator in it could parse as a larger expression.
  // Kind and name are both compared, so the text must come back as exactly one variable.
  Expr e;
  return ParseCondition(name, e) && e.Kind == Expr::Op::Variable && e.Name == name;
}

// Good for one Run, which moves the problems out. It keeps a reference to the chart, so the chart
// must outlive it.
class Checker {
 public:
  explicit Checker(const FlowchartData& chart) : chart_(chart) {}

  std::vector<Problem> Run() {
    const std::string file = chart_.Source.empty() ? chart_.Name : chart_.Source;
    for (const std::string& name : chart_.Vars.Names()) {
      if (!IsNameable(name)) {
        Add(file, "variable \"" + name + "\" cannot be named in a condition (no spaces, " +
                      "quotes, parentheses or operators; not starting with a digit; not " +
                      "and, or, not, true or false)");
      }
    }
    std::set<std::string> seen;
    for (std::size_t i = 0; i < chart_.Blocks.size(); ++i) {
      const Block& b = chart_.Blocks[i];
      // A nameless block is located by its index and is not put in `seen`, so two of them are
      // reported as nameless, not as duplicates. The commands of nameless and repeated blocks are
      // still checked.
      if (b.Name.empty()) {
        Add(file + ": Blocks[" + std::to_string(i) + "]", "block without a name");
      } else if (!seen.insert(b.Name).second) {
        Add(Where(chart_, b), "a second block of this name (only the first is ever run)");
      }
      for (std::size_t c = 0; c < b.Commands.size(); ++c) {
        CheckCommand(b, static_cast<int>(c));
      }
    }
    return std::move(problems_);
  }

 private:
  void Add(std::string where, std::string message) {
    problems_.push_back({std::move(where), std::move(message)});
  }

  void CheckText(const std::string& where, const std::string& text, const std::string& what) {
    for (const std::string& name : SubstitutedNames(text)) {
      if (!chart_.Vars.Has(name)) {
        Add(where, what + " names unknown variable \"" + name + "\" in {$" + name + "}");
      }
    }
  }

  void BlockName(const std::string& where, const std::string& name, const std::string& what) {
    if (chart_.FindBlock(name) == nullptr) {
      Add(where, what + " leads to no block \"" + name + "\"");
    }
  }

  void CheckCommand(const Block& b, int index) {
    const flow::Command& c = b.Commands[index];
    const std::string where = Where(chart_, b, index);
    switch (c.Kind) {
      case CommandKind::Say:
        if (c.Text.empty()) Add(where, "say without text");
        CheckText(where, c.Text, "the text");
        break;
      case CommandKind::Menu:
        if (c.Options.empty()) Add(where, "menu without options");
        for (std::size_t i = 0; i < c.Options.size(); ++i) {
          const MenuOption& o = c.Options[i];
          const std::string what = "option " + std::to_string(i);
          if (o.Text.empty()) Add(where, what + " has no text");
          CheckText(where, o.Text, what);
          // An option may leave its block or its condition empty; neither counts as a problem, so
          // the checks run only on what is given.
          if (!o.Block.empty()) BlockName(where, o.Block, what);
          if (!o.Condition.empty()) {
            if (Status s = CheckCondition(o.Test, chart_.Vars); !s) {
              Add(where, what + " condition \"" + o.Condition + "\": " + s.Error());
            }
          }
        }
        break;
      case CommandKind::If:
      case CommandKind::ElseIf:
        if (Status s = CheckCondition(c.Test, chart_.Vars); !s) {
          Add(where, "condition \"" + c.Condition + "\": " + s.Error());
        }
        break;
      case CommandKind::Set:
        if (Status s = CheckAssignment(c.Change, chart_.Vars); !s) {
          Add(where, "assignment \"" + c.Assign + "\": " + s.Error());
        }
        break;
      case CommandKind::Call:
        BlockName(where, c.Block, "the call");
        break;
      case CommandKind::Lua:
        if (c.Code.empty()) Add(where, "lua without code");
        break;
      // Other kinds get no check here; the pairing of if, else and end was settled when the chart
      // was read.
      default:
        break;
    }
  }

  const FlowchartData& chart_;
  std::vector<Problem> problems_;
};

}  // namespace

std::vector<Problem> Validate(const FlowchartData& chart) {
  return Checker(chart).Run();
}

}  // namespace engine::flow
