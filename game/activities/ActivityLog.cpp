/*
 * Renders the message log and the gathering tally as display text.
 */
#include "game/activities/ActivityLog.h"

namespace tolvarin {

std::string ActivityLog::Text() const {
  std::string out;
  for (const Line& line : Lines)
    out += (line.Bold ? "<b>" + line.Text + "</b>" : line.Text) + "\n";
  return out;
}

void ActivityTally::Add(const std::string& name, int count) {
  // A repeated name raises its existing entry, so it keeps the place of its first Add: A 1, B 1, A
  // 2 reads A*3 and then B*1.
  for (auto& entry : Entries) {
    if (entry.first == name) {
      entry.second += count;
      return;
    }
  }
  Entries.emplace_back(name, count);
}

std::string ActivityTally::Text() const {
  if (Entries.empty()) return "收获:无";
  std::string out = "收获:";
  for (size_t i = 0; i < Entries.size(); ++i) {
    if (i > 0) out += ",";
    out += Entries[i].first + "*" + std::to_string(Entries[i].second);
  }
  return out;
}

}  // namespace tolvarin
