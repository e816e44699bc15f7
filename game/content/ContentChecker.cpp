/*
 * Turns a comma-separated list of group names into a bit mask and runs the chosen groups over a
 * loaded content set. Each group is finished for all file checkers before the next begins, and
 * they share one CheckContext during a run. ContentChecker only refers to the content and the
 * report, so both must outlive it.
 */
#include "game/content/ContentChecker.h"

#include "game/content/CheckContext.h"
#include "game/content/FileChecker.h"

namespace tolvarin {
namespace {

struct GroupName {
  std::string_view Name;
  unsigned Groups;
};
constexpr GroupName kGroupNames[] = {{"records", CheckRecords}, {"references", CheckReferences},
                                     {"rules", CheckRules},     {"required", CheckRequired},
                                     {"counts", CheckCounts},   {"all", kAllCheckGroups}};

}  // namespace

bool ParseCheckGroups(std::string_view list, unsigned& groups, std::string* unknown) {
  groups = 0;
  // The body runs once even for an empty list, so an empty name is looked up and refused like an
  // unknown one.
  do {
    const std::size_t comma = list.find(',');
    const std::string_view name = list.substr(0, comma);
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    const GroupName* found = nullptr;
    for (const GroupName& group : kGroupNames) {
      if (group.Name == name) found = &group;
    }
    if (found == nullptr) {
      if (unknown != nullptr) *unknown = std::string(name);
      groups = 0;
      return false;
    }
    // "records,rules" gives 1 | 4 = 5; naming a group twice changes nothing.
    groups |= found->Groups;
  } while (!list.empty());
  return true;
}

std::string CheckGroupNames() {
  std::string out;
  for (const GroupName& group : kGroupNames)
    out += (out.empty() ? "" : ", ") + std::string(group.Name);
  return out;
}

ContentChecker::ContentChecker(const ContentSet& content, CheckReport& report)
    : content_(content), report_(report) {}

void ContentChecker::Run(unsigned groups) {
  CheckContext context(content_, report_);
  const auto& checkers = FileCheckers();
  if (groups & CheckRecords) {
    for (const auto& checker : checkers)
      checker->Records(context);
  }
  if (groups & CheckReferences) {
    for (const auto& checker : checkers)
      checker->References(context);
  }
  if (groups & CheckRules) {
    for (const auto& checker : checkers)
      checker->Rules(context);
  }
  if (groups & CheckRequired) {
    for (const auto& checker : checkers)
      checker->Required(context);
  }
  // Runs whatever the mask says, because the summary needs the figures. The flag only decides
  // whether a count that is too low is also a problem.
  for (const auto& checker : checkers)
    checker->Counts(context, (groups & CheckCounts) != 0);
}

CheckReport CheckContentFolder(const std::filesystem::path& folder, unsigned groups) {
  CheckReport report;
  // Load writes its read errors to the report first, so they stand before the findings of the
  // checks.
  ContentSet content = ContentSet::Load(folder, report);
  ContentChecker(content, report).Run(groups);
  return report;
}

}  // namespace tolvarin
