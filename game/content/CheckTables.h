#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "game/content/CheckContext.h"
#include "game/content/CheckText.h"

// Record checks every table shares.
namespace tolvarin::check {

// One record of a table as the shared checks see it.
struct RecordView {
  const std::string* Name;
  int Id;
  const std::string* Description;  // null for records without one
};

// A table inside its file: `member` names its array inside the file's object ("Items"), or is
// empty when the file itself is the array; `needsId` for tables looked up by id.
struct TableView {
  ContentFileId File;
  std::string Member;
  bool NeedsId = false;
  std::vector<RecordView> Records;

  // "Items[3].Name", or "Name" for a file that is the array.
  std::string Field(std::size_t index, const std::string& name) const;
  std::string Label(std::size_t index) const;
};

template <class T>
TableView ViewOf(ContentFileId file, const std::vector<T>& records, bool needsId,
                 std::string member = "") {
  TableView view{file, std::move(member), needsId, {}};
  for (const T& record : records) {
    int id = 0;
    const std::string* description = nullptr;
    if constexpr (requires { record.Id; }) id = record.Id;
    if constexpr (requires { record.Description; }) description = &record.Description;
    view.Records.push_back({&record.Name, id, description});
  }
  return view;
}

// Present names, no name twice; for tables with ids a present id no other record has.
void CheckIdentities(CheckContext& context, const TableView& table);
// Every value of an enumeration member that its table does not name, record by record.
template <class T>
void CheckNamedValues(CheckContext& context, const TableView& table,
                      const std::vector<T>& records) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    std::string at = table.Member.empty() ? "" : At(table.Member, i);
    context.CheckNamedValues(table.File, table.Label(i), at, records[i]);
  }
}
// A person's raw record: current values go through setters clamped by the maxima, in document
// order, so a current value written before its maximum is cut to the maximum read so far.
void CheckKeyOrder(CheckContext& c, ContentFileId file, const std::string& label,
                   const std::string& prefix, const nlohmann::ordered_json& person);
// The placeholders of a text ("{崔乐}", "{使命必达2}"): each must name an item, an equipment
// template, a person or a trigger position of a special mission, or it shows as nothing.
void CheckPlaceholders(CheckContext& c, ContentFileId file, const std::string& record,
                       const std::string& field, const std::string& text);
// Sorted levels must climb in steps of at most 10: "no enemy between levels 20 and 35".
void CheckLevelSteps(CheckContext& c, ContentFileId file, const std::vector<int>& levels,
                     const std::string& what, const std::string& why = "");
// Records a count for the summary; with `asProblems`, an unmet minimum is a problem of the file
// (unless some of its records could not be read, which is reported already).
void Count(CheckContext& context, ContentFileId file, const std::string& label, int value,
           int minimum, bool asProblems);
// A line for every record without a description (the counts check asks for these).
void CheckDescriptions(CheckContext& context, const TableView& table,
                       const std::string& message = "no description");

}  // namespace tolvarin::check
