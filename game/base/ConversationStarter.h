#pragma once

#include <string>

#include "game/base/InstalledPort.h"

namespace tolvarin {

// Starts conversations by name for the rules (scene entries, wait timers, chores). The dialogue
// manager installs it while it lives; without one a request is logged and nothing starts.
class ConversationStarter : public InstalledPort<ConversationStarter> {
 public:
  static constexpr const char* PortName = "the conversation starter";

  virtual ~ConversationStarter() = default;
  // Whether a conversation was started.
  virtual bool StartConversation(const std::string& name) = 0;
  // Runs the script of that name itself, even where a block of the same name exists (the
  // opening's script asks for the name, its block of the same name then tells the story).
  virtual bool RunScript(const std::string& name) { return StartConversation(name); }
};

}  // namespace tolvarin
