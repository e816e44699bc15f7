/*
 * Checks the daily activities one by one and then the set as a whole. Single records are tested
 * for their Limit entries, of which only the level limit is accepted, and the whole set must offer
 * every activity type and use that limit at least once. The reference and rule passes are not
 * overridden, so the base class's versions apply.
 */
#include <algorithm>
#include <string>

#include "game/content/CheckTables.h"
#include "game/content/CheckText.h"
#include "game/content/FileChecker.h"

// ScheduleData: the daily activities of the schedule.
namespace tolvarin {
namespace {

using namespace check;

constexpr auto kFile = ContentFileId::ScheduleData;
// The only limit the schedule evaluates.
const std::string kLevelLimit = "等级";

class ScheduleChecker final : public FileChecker {
 public:
  std::string_view Name() const override { return "schedules"; }

  void Records(CheckContext& c) const override {
    const auto& schedules = c.Data().Schedules;
    const TableView table = ViewOf(kFile, schedules, false);
    CheckIdentities(c, table);
    CheckNamedValues(c, table, schedules);
    for (std::size_t i = 0; i < schedules.size(); ++i) {
      const ScheduleData& schedule = schedules[i];
      for (std::size_t l = 0; l < schedule.Limit.size(); ++l) {
        const StringToString& limit = schedule.Limit[l];
        const std::string at = At("Limit", l);
        // The key is judged first, because the value is read as a level only under that key. A
        // limit with another key gets one report, whatever its value.
        if (limit.Key != kLevelLimit) {
          c.Problem(kFile, table.Label(i), at + ".Key",
                    "only \"等级\" is evaluated, found " + Quoted(limit.Key));
        } else if (!IsWholeNumber(limit.Value)) {
          c.Problem(kFile, table.Label(i), at + ".Value", "a level needs a whole number");
        }
      }
    }
  }

  void Required(CheckContext& c) const override {
    if (!c.Complete(kFile)) return;  // an unread activity may be the one
    const auto& schedules = c.Data().Schedules;
    // The required types come from the enum table itself, so a type added there needs an activity
    // in the data without a change here.
    for (const auto& type : engine::EnumTableFor<ScheduleType>()) {
      if (std::none_of(schedules.begin(), schedules.end(),
                       [&](const ScheduleData& s) { return s.Type == type.Value; })) {
        c.Problem(kFile, "", "Type",
                  "no activity of type " + std::to_string(static_cast<int>(type.Value)));
      }
    }
    // One activity with the limit is enough. The value is not looked at, since Records already
    // tests it.
    if (std::none_of(schedules.begin(), schedules.end(), [](const ScheduleData& s) {
          return std::any_of(s.Limit.begin(), s.Limit.end(),
                             [](const StringToString& l) { return l.Key == kLevelLimit; });
        })) {
      c.Problem(kFile, "", "Limit", "no activity with a \"等级\" limit");
    }
  }

  void Counts(CheckContext& c, bool asProblems) const override {
    Count(c, kFile, "schedule activities", static_cast<int>(c.Data().Schedules.size()), 4,
          asProblems);
  }
};

}  // namespace

std::unique_ptr<FileChecker> MakeScheduleChecker() {
  return std::make_unique<ScheduleChecker>();
}

}  // namespace tolvarin
