#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "game/content/CheckReport.h"
#include "game/content/ContentSet.h"

namespace tolvarin {

// Kinds of checks, so a tool or a test can look at one kind without the others. Problems of
// reading the files themselves are always reported.
enum CheckGroup : unsigned {
  CheckRecords = 1u << 0,     // each record alone: enum ranges, required members, unique keys
  CheckReferences = 1u << 1,  // names and ids that must lead to existing records
  CheckRules = 1u << 2,       // how records must be shaped to work together
  CheckRequired = 1u << 3,    // names, ids and features the game code relies on
  CheckCounts = 1u << 4,      // the least amount of content for a full game
};
inline constexpr unsigned kAllCheckGroups = 0x1Fu;

// "records,references" -> the mask; false for an unknown or empty name, which goes to
// `unknown` when given. Names: records, references, rules, required, counts, all.
bool ParseCheckGroups(std::string_view list, unsigned& groups, std::string* unknown = nullptr);
// "records, references, rules, required, counts, all", for messages.
std::string CheckGroupNames();

// The rules a content folder must satisfy for the game to load it and reach every feature:
// every file checker (FileChecker.h), one kind of check after the other.
class ContentChecker {
 public:
  ContentChecker(const ContentSet& content, CheckReport& report);

  void Run(unsigned groups = kAllCheckGroups);

 private:
  const ContentSet& content_;
  CheckReport& report_;
};

// Loads `folder` and runs the chosen checks on it.
CheckReport CheckContentFolder(const std::filesystem::path& folder,
                               unsigned groups = kAllCheckGroups);

}  // namespace tolvarin
