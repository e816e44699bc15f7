#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/flow/Expression.h"

namespace engine::flow {

enum class CommandKind { Say, Menu, Set, If, ElseIf, Else, End, Call, Lua, Wait, Stop };

// "say", "menu", ...: the words of the file format.
std::string_view CommandName(CommandKind kind);

struct MenuOption {
  std::string Text;       // shown, with {$Variable} substituted
  std::string Block;      // run in place of the rest of the block; empty: go on after the menu
  std::string Condition;  // the option is offered only when this holds; empty: always
  Expr Test;              // Condition, parsed
};

// One command of a block. Only the members of its kind mean anything.
struct Command {
  CommandKind Kind = CommandKind::Stop;

  // say: who speaks (a character id), how, and what. The text has {$Variable} substituted
  // when the line is said; markup such as {color=#B8412F}…{/color} is passed on untouched.
  std::string Character;
  std::string Portrait;
  std::string Voice;   // a sound resource path; the host may change it between lines
  std::string Dialog;  // which say dialog shows the line, for the host; empty: its default
  std::string Text;

  std::vector<MenuOption> Options;  // menu

  std::string Condition;  // if, elseif (as written)
  Expr Test;              // Condition, parsed

  std::string Assign;  // set (as written)
  Assignment Change;   // Assign, parsed

  std::string Block;  // call
  std::string Code;   // lua
  float Seconds = 0;  // wait

  // Where if/elseif/else lead, found when the block is read: for if and elseif the next
  // elseif, else or end of the same if; for else its end. -1 elsewhere.
  int Next = -1;
  // For if, elseif and else: the end that closes them. -1 elsewhere.
  int End = -1;
};

struct Block {
  std::string Name;
  std::string Description;
  std::vector<Command> Commands;
};

}  // namespace engine::flow
