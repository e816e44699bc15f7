#pragma once

#include <string>
#include <vector>

#include "game/base/ConversationStarter.h"

namespace tolvarin::test {

// Stands in for the dialogue manager while it lives: every conversation asked for is recorded
// and counts as started.
class RecordedConversations : public ConversationStarter {
 public:
  RecordedConversations() { Install(*this); }
  ~RecordedConversations() override { Remove(*this); }
  RecordedConversations(const RecordedConversations&) = delete;
  RecordedConversations& operator=(const RecordedConversations&) = delete;

  bool StartConversation(const std::string& name) override {
    Started.push_back(name);
    return true;
  }

  std::vector<std::string> Started;
};

}  // namespace tolvarin::test
