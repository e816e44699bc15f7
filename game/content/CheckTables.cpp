/*
 * Runs the checks that several tables share, over a TableView, the flattened form ViewOf builds
 * from a vector of records, or over raw JSON where the order of keys matters. Findings go to the
 * CheckContext with a file, a record label and a field path, so that a line can be traced to its
 * place. A view holds pointers into the records it was made from, so these must stay alive and
 * unmoved while a check uses it. The functions keep no state between calls and need no particular
 * order.
 */
#include "game/content/CheckTables.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

#include "game/base/ContentNames.h"
#include "game/content/CheckText.h"

namespace tolvarin::check {

// With an empty Member the index is dropped from the path; the record label still carries it.
std::string TableView::Field(std::size_t index, const std::string& name) const {
  return Member.empty() ? name : At(Member, index) + "." + name;
}

std::string TableView::Label(std::size_t index) const {
  return ContentSet::Label(*Records[index].Name, index);
}

void CheckIdentities(CheckContext& context, const TableView& table) {
  const ContentFile& file = context.Content().File(table.File);
  const nlohmann::ordered_json& raw =
      RawArray(file, table.Member.empty() ? nullptr : table.Member.c_str());
  // Only a whole read keeps the raw and record positions in step.
  const bool rawInStep = raw.size() == table.Records.size();
  // Both maps keep the position of the first holder, since emplace leaves an existing entry alone.
  // A third duplicate is therefore reported against the first record, not the second.
  std::map<int, std::size_t> ids;
  std::map<std::string, std::size_t> names;
  for (std::size_t i = 0; i < table.Records.size(); ++i) {
    const RecordView& record = table.Records[i];
    const std::string label = table.Label(i);
    // record.Id is a plain int and cannot show that the member was left out, so the raw record is
    // asked.
    if (rawInStep && table.NeedsId && ContentSet::Member(raw[i], "Id") == nullptr) {
      context.Problem(table.File, label, table.Field(i, "Id"), "the required member is missing");
    }
    if (record.Name->empty()) {
      context.Problem(table.File, label, table.Field(i, "Name"),
                      "the required name is missing or empty");
    }
    // ViewOf fills in 0 for types without an Id, so comparing ids in such a table would report
    // nearly every record.
    if (table.NeedsId) {
      auto [at, fresh] = ids.emplace(record.Id, i);
      if (!fresh) {
        context.Problem(table.File, label, table.Field(i, "Id"),
                        "duplicate id " + std::to_string(record.Id) + " (also " +
                            table.Label(at->second) + ")");
      }
    }
    // Empty names were reported above and stay out of the map, or the second one would also count
    // as a duplicate.
    if (!record.Name->empty()) {
      auto [at, fresh] = names.emplace(*record.Name, i);
      if (!fresh) {
        context.Problem(table.File, label, table.Field(i, "Name"),
                        "duplicate name " + Quoted(*record.Name) + " (also #" +
                            std::to_string(at->second) + ")");
      }
    }
  }
}

void CheckKeyOrder(CheckContext& c, ContentFileId file, const std::string& label,
                   const std::string& prefix, const nlohmann::ordered_json& person) {
  if (!person.is_object()) return;
  static const std::pair<const char*, const char*> kPairs[] = {
      {"Hp", "MaxHp"}, {"Mp", "MaxMp"}, {"Tp", "MaxTp"}};
  for (const auto& [current, maximum] : kPairs) {
    std::size_t index = 0, currentAt = 0, maximumAt = 0;
    bool hasCurrent = false, hasMaximum = false;
    // The ordered JSON keeps the keys as written, so counting iterations gives document positions.
    // The first match of each key counts, whatever its case.
    for (auto it = person.begin(); it != person.end(); ++it, ++index) {
      if (!hasCurrent && ContentSet::SameKey(it.key(), current)) {
        hasCurrent = true;
        currentAt = index;
      }
      if (!hasMaximum && ContentSet::SameKey(it.key(), maximum)) {
        hasMaximum = true;
        maximumAt = index;
      }
    }
    // {"Hp": 80, "MaxHp": 100} gives positions 0 and 1 and is reported. With only one of the two
    // keys present there is no order to judge.
    if (hasCurrent && hasMaximum && currentAt < maximumAt) {
      c.Problem(file, label, prefix + current,
                std::string("written before ") + maximum + "; write the maximum first");
    }
  }
}

void CheckPlaceholders(CheckContext& c, ContentFileId file, const std::string& record,
                       const std::string& field, const std::string& text) {
  // The trigger placeholders of the two special missions and the positions they may name.
  struct Trigger {
    names::Name Mission;
    int Low;
    int High;
  };
  const Mission* delivery = c.FindMission(std::string(names::kDeliveryMission));
  // A time limit among the mission's needs shifts its accepted trigger numbers from 0-2 to 1-3.
  const bool timed = delivery != nullptr &&
                     std::any_of(delivery->Conditions.NeedSpecials.begin(),
                                 delivery->Conditions.NeedSpecials.end(),
                                 [](const StringToInt& s) { return s.Key == names::kTimeLimit; });
  const Trigger triggers[] = {{names::kDeliveryMission, timed ? 1 : 0, timed ? 3 : 2},
                              {names::kThugsMission, 1, 4}};
  // The search resumes just after the opening brace, not after the closing one, so a brace nested
  // inside another is looked at too.
  for (std::size_t open = text.find('{'); open != std::string::npos;
       open = text.find('{', open + 1)) {
    const std::size_t close = text.find('}', open);
    // With no closing brace after this one, no later opening brace can have one either.
    if (close == std::string::npos) break;
    const std::string inner = text.substr(open + 1, close - open - 1);
    if (inner.rfind("color", 0) == 0 || inner.rfind("/color", 0) == 0) continue;  // markup
    bool known = c.HasItem(inner) || c.HasEquip(inner) || c.HasNpc(inner);
    for (const Trigger& trigger : triggers) {
      const std::string mission(trigger.Mission);
      // Text that starts with a mission's name is judged as a trigger, whatever the lookups above
      // said. With the range 1-4, the name followed by 4 passes, and followed by 5 it is reported.
      if (inner.rfind(mission, 0) != 0) continue;
      const std::string rest = inner.substr(mission.size());
      char* end = nullptr;
      const long n = std::strtol(rest.c_str(), &end, 10);
      // An empty rest would parse as 0 with `end` on the terminator, which the range 0-2 would
      // accept, so it is tested on its own.
      known = !rest.empty() && *end == '\0' && n >= trigger.Low && n <= trigger.High;
      if (!known) {
        c.Problem(file, record, field,
                  "{" + inner + "} names no trigger of " + Quoted(mission) + " (" +
                      std::to_string(trigger.Low) + "-" + std::to_string(trigger.High) + ")");
      }
      known = true;  // reported above when wrong
    }
    if (!known) {
      c.Problem(file, record, field,
                "{" + inner + "} is no item, equipment or person; it shows as nothing");
    }
  }
}

// Compares neighbours only, so fewer than two levels report nothing. A step from 20 to 30 passes
// and one from 20 to 31 is reported.
void CheckLevelSteps(CheckContext& c, ContentFileId file, const std::vector<int>& levels,
                     const std::string& what, const std::string& why) {
  for (std::size_t i = 1; i < levels.size(); ++i) {
    if (levels[i] - levels[i - 1] > 10) {
      c.Problem(file, "", "Level",
                "no " + what + " between levels " + std::to_string(levels[i - 1]) + " and " +
                    std::to_string(levels[i]) + why);
    }
  }
}

void Count(CheckContext& context, ContentFileId file, const std::string& label, int value,
           int minimum, bool asProblems) {
  // Added before any test, so the summary has its figure even when no problem is wanted.
  context.Report().AddCount(label, value, minimum);
  if (asProblems && value < minimum && context.Complete(file)) {
    context.Problem(
        file, "", "",
        label + ": " + std::to_string(value) + ", at least " + std::to_string(minimum) + " wanted");
  }
}

void CheckDescriptions(CheckContext& context, const TableView& table, const std::string& message) {
  for (std::size_t i = 0; i < table.Records.size(); ++i) {
    const RecordView& record = table.Records[i];
    // A null pointer means the record type has no description at all, which is no gap.
    if (record.Description != nullptr && record.Description->empty()) {
      context.Problem(table.File, table.Label(i), table.Field(i, "Description"), message);
    }
  }
}

}  // namespace tolvarin::check
