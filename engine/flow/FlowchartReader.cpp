/*
 * Turns the JSON text of a flowchart into a FlowchartData, or into a Status whose message says
 * where the text went wrong. ReadFlowchart takes the variables through the record structs and the
 * blocks through a DOM. For each block, ReadBlock fills one CommandRecord per command, MakeCommand
 * checks it and moves what its kind needs into a Command, and Link then joins the branches by
 * index. Reading stops at the first failure, and the caller's chart is replaced only after
 * everything has succeeded.
 */
#include "engine/flow/FlowchartReader.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Text.h"
#include "engine/json/Reflect.h"

namespace engine::flow {

namespace {

// One map per type: the section a variable stands in decides its type.
struct VariablesRecord {
  OrderedMap<std::string, std::string> String;
  OrderedMap<std::string, bool> Bool;
  OrderedMap<std::string, int> Int;
  OrderedMap<std::string, float> Float;
  static void Describe(RecordBuilder<VariablesRecord>& r) {
    r.Field("String", &VariablesRecord::String);
    r.Field("Bool", &VariablesRecord::Bool);
    r.Field("Int", &VariablesRecord::Int);
    r.Field("Float", &VariablesRecord::Float);
  }
};

// The file without its blocks, which are read one by one so errors can name them.
struct ChartRecord {
  VariablesRecord Variables;
  static void Describe(RecordBuilder<ChartRecord>& r) {
    r.Field("Variables", &ChartRecord::Variables);
  }
};

// Holds only the head of a block. ReadBlock walks Commands in the DOM itself, so that a bad
// command can be reported by its index.
struct BlockRecord {
  std::string Name;
  std::string Description;
  static void Describe(RecordBuilder<BlockRecord>& r) {
    r.Field("Name", &BlockRecord::Name);
    r.Field("Description", &BlockRecord::Description);
  }
};

struct OptionRecord {
  std::string Text;
  std::string Block;
  std::string Condition;
  static void Describe(RecordBuilder<OptionRecord>& r) {
    r.Field("Text", &OptionRecord::Text);
    r.Field("Block", &OptionRecord::Block);
    r.Field("Condition", &OptionRecord::Condition);
  }
};

// Lies below the accepted range, so a wait that leaves out Seconds is told apart from one that
// says 0.
constexpr float kNoSeconds = -1;

// One flat record for the fields of all command kinds; MakeCommand decides which of them a kind
// requires.
struct CommandRecord {
  std::string Command;
  std::string Character;
  std::string Portrait;
  std::string Voice;
  std::string Dialog;
  std::string Text;
  std::vector<OptionRecord> Options;
  std::string Condition;
  std::string Assign;
  std::string Block;
  std::string Code;
  float Seconds = kNoSeconds;
  static void Describe(RecordBuilder<CommandRecord>& r) {
    r.Field("Command", &CommandRecord::Command);
    r.Field("Character", &CommandRecord::Character);
    r.Field("Portrait", &CommandRecord::Portrait);
    r.Field("Voice", &CommandRecord::Voice);
    r.Field("Dialog", &CommandRecord::Dialog);
    r.Field("Text", &CommandRecord::Text);
    r.Field("Options", &CommandRecord::Options);
    r.Field("Condition", &CommandRecord::Condition);
    r.Field("Assign", &CommandRecord::Assign);
    r.Field("Block", &CommandRecord::Block);
    r.Field("Code", &CommandRecord::Code);
    r.Field("Seconds", &CommandRecord::Seconds);
  }
};

// The member of an object whose key matches ignoring ASCII case, as the record reader matches
// keys; of several, the last, which is the one the record reader would keep.
const nlohmann::json* Member(const nlohmann::json& object, std::string_view key) {
  const std::string want = Text::ToLowerAscii(key);
  const nlohmann::json* found = nullptr;
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (Text::ToLowerAscii(it.key()) == want) found = &it.value();
  }
  return found;
}

// Leaves out unchanged when no kind matches. Only the word is lowered, so CommandName has to give
// lower-case names, and a new kind must join this list before files can use it.
bool KindOf(std::string_view word, CommandKind& out) {
  const std::string w = Text::ToLowerAscii(word);
  for (CommandKind k : {CommandKind::Say, CommandKind::Menu, CommandKind::Set, CommandKind::If,
                        CommandKind::ElseIf, CommandKind::Else, CommandKind::End, CommandKind::Call,
                        CommandKind::Lua, CommandKind::Wait, CommandKind::Stop}) {
    if (w == CommandName(k)) {
      out = k;
      return true;
    }
  }
  return false;
}

// Puts the condition's own text in front of the parser's message, for if, elseif and menu options
// alike.
Status Condition(const std::string& text, Expr& out) {
  if (Status s = ParseCondition(text, out); !s) {
    return Status::Fail("condition \"" + text + "\": " + s.Error());
  }
  return Status::Ok();
}

// Moves strings out of r, so a record serves for one command only. Fields that belong to other
// kinds are dropped without an error: a say with a Block loads, but the Block is lost. After a
// failure c may be half filled, and ReadBlock discards it.
Status MakeCommand(CommandRecord& r, Command& c) {
  if (r.Command.empty()) return Status::Fail("no \"Command\" (say, menu, set, if, ...)");
  if (!KindOf(r.Command, c.Kind)) return Status::Fail("unknown command \"" + r.Command + "\"");
  switch (c.Kind) {
    case CommandKind::Say:
      c.Character = std::move(r.Character);
      c.Portrait = std::move(r.Portrait);
      c.Voice = std::move(r.Voice);
      c.Dialog = std::move(r.Dialog);
      c.Text = std::move(r.Text);
      break;
    case CommandKind::Menu:
      for (std::size_t i = 0; i < r.Options.size(); ++i) {
        OptionRecord& o = r.Options[i];
        MenuOption option;
        option.Text = std::move(o.Text);
        option.Block = std::move(o.Block);
        option.Condition = std::move(o.Condition);
        // An option may go without a condition; its Test then keeps its default and the parser is
        // not called.
        if (!option.Condition.empty()) {
          if (Status s = Condition(option.Condition, option.Test); !s) {
            return Status::Fail("option " + std::to_string(i) + ": " + s.Error());
          }
        }
        c.Options.push_back(std::move(option));
      }
      break;
    case CommandKind::If:
    case CommandKind::ElseIf:
      if (r.Condition.empty()) return Status::Fail("no \"Condition\"");
      // The text is moved first, so from here on it has to be read from c.Condition, not from r.
      c.Condition = std::move(r.Condition);
      if (Status s = Condition(c.Condition, c.Test); !s) return s;
      break;
    case CommandKind::Set:
      if (r.Assign.empty()) return Status::Fail("no \"Assign\" (such as \"Gold += 10\")");
      c.Assign = std::move(r.Assign);
      if (Status s = ParseAssignment(c.Assign, c.Change); !s) {
        return Status::Fail("assignment \"" + c.Assign + "\": " + s.Error());
      }
      break;
    case CommandKind::Call:
      if (r.Block.empty()) return Status::Fail("no \"Block\" to call");
      c.Block = std::move(r.Block);
      break;
    case CommandKind::Lua:
      c.Code = std::move(r.Code);
      break;
    case CommandKind::Wait:
      // Catches a missing Seconds, still at kNoSeconds, as well as a negative one; 0 passes.
      if (r.Seconds < 0) return Status::Fail("no \"Seconds\" of 0 or more");
      c.Seconds = r.Seconds;
      break;
    case CommandKind::Else:
    case CommandKind::End:
    case CommandKind::Stop:
      break;
  }
  return Status::Ok();
}

// Pairs if/elseif/else with their end and fills Next and End.
Status Link(std::vector<Command>& commands, int& failedAt) {
  // An if whose end has not been reached yet, with its branches held as indices into commands.
  struct Open {
    int If;
    int Last;  // the latest branch: if, elseif or else
    std::vector<int> Branches;
    bool HasElse = false;
  };
  // Used as a stack: the innermost if is at the back, so an elseif, else or end belongs to the
  // nearest if still open.
  std::vector<Open> open;
  for (int i = 0; i < static_cast<int>(commands.size()); ++i) {
    Command& c = commands[i];
    // Set before any check, so that each failure inside the loop names the current command.
    failedAt = i;
    switch (c.Kind) {
      case CommandKind::If:
        open.push_back({i, i, {i}, false});
        break;
      case CommandKind::ElseIf:
      case CommandKind::Else:
        if (open.empty()) {
          return Status::Fail(std::string(CommandName(c.Kind)) + " without an if before it");
        }
        if (open.back().HasElse) {
          return Status::Fail(std::string(CommandName(c.Kind)) + " after the else of the if at " +
                              std::to_string(open.back().If));
        }
        // Next chains a branch to the one after it. With an if at 0, an elseif at 2, an else at 4
        // and the end at 6, the three branches get Next 2, 4 and 6, and End 6 in each.
        commands[open.back().Last].Next = i;
        open.back().Last = i;
        open.back().Branches.push_back(i);
        open.back().HasElse = c.Kind == CommandKind::Else;
        break;
      case CommandKind::End:
        if (open.empty()) return Status::Fail("end without an if before it");
        // The last branch has no other to lead to, so its Next is the end itself; an if with no
        // other branch gets the same index in Next and End.
        commands[open.back().Last].Next = i;
        for (int b : open.back().Branches)
          commands[b].End = i;
        open.pop_back();
        break;
      default:
        break;
    }
  }
  // The loop left failedAt at the last command, so it is pointed back at the innermost unclosed
  // if. With ifs at 0 and 1 and a single end at 2, that end closes 1 and the error names 0.
  if (!open.empty()) {
    failedAt = open.back().If;
    return Status::Fail("this if has no end");
  }
  return Status::Ok();
}

Status ReadBlock(const nlohmann::json& j, std::size_t index, const std::string& source,
                 Block& out) {
  // The head is read before the commands: until the name is known, an error can give only the
  // block's index.
  BlockRecord head;
  if (Status s = json::ReadDom(j, head); !s) {
    return Status::Fail(source + ": Blocks[" + std::to_string(index) + "]: " + s.Error());
  }
  out.Name = std::move(head.Name);
  out.Description = std::move(head.Description);
  const std::string at = source + ": block \"" + out.Name + "\"";
  const nlohmann::json* commands = Member(j, "Commands");
  // A block with no Commands, or with null there, is valid and stays empty.
  if (commands == nullptr || commands->is_null()) return Status::Ok();
  if (!commands->is_array()) return Status::Fail(at + ": \"Commands\" is not an array");
  for (std::size_t i = 0; i < commands->size(); ++i) {
    const std::string where = at + " command " + std::to_string(i);
    CommandRecord record;
    if (Status s = json::ReadDom((*commands)[i], record); !s) {
      return Status::Fail(where + ": " + s.Error());
    }
    Command c;
    if (Status s = MakeCommand(record, c); !s) return Status::Fail(where + ": " + s.Error());
    out.Commands.push_back(std::move(c));
  }
  // Linking waits for the full list, because an end comes after the branches it closes. Next and
  // End are positions in out.Commands, so inserting or removing commands later would make them
  // wrong.
  int failedAt = 0;
  if (Status s = Link(out.Commands, failedAt); !s) {
    return Status::Fail(at + " command " + std::to_string(failedAt) + ": " + s.Error());
  }
  return Status::Ok();
}

}  // namespace

// The chart's name and source come from the caller, not from the text; source also starts each
// error message.
Status ReadFlowchart(std::string_view text, std::string_view name, std::string_view source,
                     FlowchartData& out) {
  const std::string src(source);
  // The variables keep their file order, which only the ordered reader sees; the blocks are
  // an array, read from a second parse one by one.
  ChartRecord chart;
  if (Status s = json::Read(text, chart); !s) return Status::Fail(src + ": " + s.Error());
  nlohmann::json dom;
  if (Status s = json::ParseDom(text, dom); !s) return Status::Fail(src + ": " + s.Error());

  FlowchartData data;
  data.Name = std::string(name);
  data.Source = src;
  // The four sections share one set of names, so the same name under both Int and Float fails as
  // declared twice.
  auto declare = [&](const std::string& var, Value value) {
    if (!data.Vars.Declare(var, std::move(value))) {
      return Status::Fail(src + ": variable \"" + var + "\" is declared twice");
    }
    return Status::Ok();
  };
  const VariablesRecord& v = chart.Variables;
  // Variables are declared section by section, strings first and floats last; file order holds
  // only within a section.
  for (const auto& [key, value] : v.String) {
    if (Status s = declare(key, value); !s) return s;
  }
  for (const auto& [key, value] : v.Bool) {
    if (Status s = declare(key, value); !s) return s;
  }
  for (const auto& [key, value] : v.Int) {
    if (Status s = declare(key, value); !s) return s;
  }
  for (const auto& [key, value] : v.Float) {
    if (Status s = declare(key, value); !s) return s;
  }

  if (const nlohmann::json* blocks = Member(dom, "Blocks"); blocks && !blocks->is_null()) {
    if (!blocks->is_array()) return Status::Fail(src + ": \"Blocks\" is not an array");
    data.Blocks.reserve(blocks->size());
    for (std::size_t i = 0; i < blocks->size(); ++i) {
      // The block is filled in place, and the reference from back() stays valid because ReadBlock
      // adds nothing to data.Blocks. Repeated block names are accepted here; FindBlock then gives
      // the first.
      data.Blocks.emplace_back();
      if (Status s = ReadBlock((*blocks)[i], i, src, data.Blocks.back()); !s) return s;
    }
  }
  out = std::move(data);
  return Status::Ok();
}

}  // namespace engine::flow
