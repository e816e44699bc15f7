/*
 * Checks the title table: Records tests identities and named values through one shared view,
 * Required looks up two titles by name, and Counts hands the total to Count with the figure 12.
 * Descriptions are examined only when counts are reported as problems.
 */
#include <string>

#include "game/base/ContentNames.h"
#include "game/content/CheckTables.h"
#include "game/content/FileChecker.h"

// TitleData: the titles a person can carry.
namespace tolvarin {
namespace {

using namespace check;

constexpr auto kFile = ContentFileId::TitleData;

class TitleChecker final : public FileChecker {
 public:
  std::string_view Name() const override { return "titles"; }

  void Records(CheckContext& c) const override {
    const auto& titles = c.Data().Titles;
    const TableView table = ViewOf(kFile, titles, true);
    CheckIdentities(c, table);
    CheckNamedValues(c, table, titles);
  }

  void Required(CheckContext& c) const override {
    // These titles are matched by name, not id, so renaming either one in the data makes it count
    // as missing.
    for (names::Name required : {names::kAgileDogTitle, names::kBullyTitle}) {
      const std::string title(required);
      if (!c.HasTitle(title)) c.Problem(kFile, title, "", "required title is missing");
    }
  }

  void Counts(CheckContext& c, bool asProblems) const override {
    const auto& titles = c.Data().Titles;
    Count(c, kFile, "titles", static_cast<int>(titles.size()), 12, asProblems);
    if (asProblems) CheckDescriptions(c, ViewOf(kFile, titles, true));
  }
};

}  // namespace

std::unique_ptr<FileChecker> MakeTitleChecker() {
  return std::make_unique<TitleChecker>();
}

}  // namespace tolvarin
