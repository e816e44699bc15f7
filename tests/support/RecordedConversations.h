#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/base/ConversationStarter.h"

namespace tolvarin::test {

// Stands in for the dialogue manager while it lives: every conversation asked for is recorded
// and counts as started, except the names in Refused (the manager has no such conversation).
class RecordedConversations : public ConversationStarter {
 public:
  RecordedConversations() { Install(*this); }
  ~RecordedConversations() override { Remove(*this); }
  RecordedConversations(const RecordedConversations&) = delete;
  RecordedConversations& operator=(const RecordedConversations&) = delete;

  bool StartConversation(const std::string& name) override {
    if (std::find(Refused.begin(), Refused.end(), name) != Refused.end()) return false;
    Started.push_back(name);
    return true;
  }

  std::vector<std::string> Started;
  std::vector<std::string> Refused;
};

}  // namespace tolvarin::test
