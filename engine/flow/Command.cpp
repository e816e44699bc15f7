/*
 * Turns a command kind into its word through a switch without a default, so a compiler can warn
 * when a new kind has no case.
 */
#include "engine/flow/Command.h"

namespace engine::flow {

std::string_view CommandName(CommandKind kind) {
  switch (kind) {
    case CommandKind::Say:
      return "say";
    case CommandKind::Menu:
      return "menu";
    case CommandKind::Set:
      return "set";
    case CommandKind::If:
      return "if";
    case CommandKind::ElseIf:
      return "elseif";
    case CommandKind::Else:
      return "else";
    case CommandKind::End:
      return "end";
    case CommandKind::Call:
      return "call";
    case CommandKind::Lua:
      return "lua";
    case CommandKind::Wait:
      return "wait";
    case CommandKind::Stop:
      return "stop";
  }
  // Reached only by a value that is none of the enumerators.
  return "?";
}

}  // namespace engine::flow
