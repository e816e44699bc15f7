// tolvarin-check: validates a content folder and prints one line per problem.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/Text.h"
#include "engine/io/Resources.h"
#include "engine/ui/text/CharClass.h"
#include "game/content/BattleBalance.h"
#include "game/content/ContentChecker.h"
#include "game/content/ContentSet.h"

#ifndef TOLVARIN_DEFAULT_CONTENT
// Reads the command line, settles on one content folder and then takes one of two routes. With a
// battle count it loads the content, fights the battle cases and prints a balance table, exiting 0
// without running the check groups. Otherwise the chosen groups yield a report: problems, and
// counts on request, go to stdout, and a closing summary goes to stderr. The exit code is 1 when
// there are problems and 2 for bad arguments or a path that is not a folder.
#define TOLVARIN_DEFAULT_CONTENT "content"
#endif

namespace {

// The label padded to `columns` terminal columns: a Chinese character takes two, not its three
// bytes, so the counts line up.
std::string Padded(const std::string& label, std::size_t columns) {
  std::size_t width = 0;
  for (char32_t cp : engine::Text::CodePoints(label))
    width += engine::ui::CharClass::IsWide(cp) ? 2 : 1;
  // The subtraction is unsigned, so the comparison has to guard it; a label that already fills the
  // column comes back whole, never cut. With 44 columns, four wide characters measure 8 and get 36
  // spaces.
  return width >= columns ? label : label + std::string(columns - width, ' ');
}

void Usage(std::FILE* to = stderr) {
  std::fputs(
      "usage: tolvarin-check [--stats] [--only GROUPS] [--battles [N]] [DIR]\n"
      "  DIR          the content folder (default: $TOLVARIN_CONTENT, else the installed or\n"
      "               shipped content)\n"
      "  --stats      also print the content counts against their minimums\n"
      "  --only G,G   run only these checks: records, references, rules, required, counts\n"
      "  --battles N  fight every story battle and every enemy group the missions name N\n"
      "               times (default 200) in automatic mode and print the win rates and\n"
      "               mean turns\n"
      "Prints one line per problem (file: record: field: what is wrong); exits 1 on any.\n",
      to);
}

}  // namespace

int main(int argc, char** argv) {
  bool stats = false;
  unsigned groups = tolvarin::kAllCheckGroups;
  std::string folder;
  int battles = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--stats") {
      stats = true;
    } else if (arg == "--only" && i + 1 < argc) {
      std::string unknown;
      if (!tolvarin::ParseCheckGroups(argv[++i], groups, &unknown)) {
        std::fprintf(stderr, "tolvarin-check: unknown check group \"%s\" (known: %s)\n",
                     unknown.c_str(), tolvarin::CheckGroupNames().c_str());
        return 2;
      }
    } else if (arg == "--battles") {
      // This default stands unless the next argument starts with a digit. "--battles mods" keeps
      // 200 and leaves "mods" to be read as the folder, while "--battles -5" leaves "-5" to end in
      // the usage text.
      battles = 200;
      if (i + 1 < argc && argv[i + 1][0] >= '0' && argv[i + 1][0] <= '9') {
        const long n = std::strtol(argv[++i], nullptr, 10);
        // Tested while still a long: strtol returns the type's limit on overflow, so an enormous
        // number is refused here instead of being narrowed to some other int.
        if (n < 1 || n > 100000) {
          std::fprintf(stderr, "tolvarin-check: --battles wants a count from 1 to 100000\n");
          return 2;
        }
        battles = static_cast<int>(n);
      }
    } else if (arg == "--help" || arg == "-h") {
      Usage(stdout);
      return 0;
    } else if (!arg.empty() && arg[0] != '-' && folder.empty()) {
      folder = arg;
    } else {
      // An unknown option ends here, and so do a second folder and an --only that comes last
      // without its list.
      Usage();
      return 2;
    }
  }
  const std::filesystem::path dir =
      folder.empty() ? engine::Resources::DefaultContentFolder("", TOLVARIN_DEFAULT_CONTENT)
                     : std::filesystem::path(folder);
  if (!std::filesystem::is_directory(dir)) {
    std::fprintf(stderr, "tolvarin-check: %s is not a folder\n", dir.string().c_str());
    return 2;
  }
  if (battles > 0) {
    tolvarin::CheckReport loading;
    const tolvarin::ContentSet content = tolvarin::ContentSet::Load(dir, loading);
    const auto cases = tolvarin::ShippedBattleCases(content, dir);
    const auto results = tolvarin::RunBattleBalance(content, cases, battles);
    std::printf("%s", tolvarin::BalanceTable(results).c_str());
    return 0;
  }
  const tolvarin::CheckReport report = tolvarin::CheckContentFolder(dir, groups);
  for (const tolvarin::ContentProblem& problem : report.Problems()) {
    std::printf("%s\n", problem.Line().c_str());
  }
  if (stats) {
    std::printf("-- counts --\n");
    for (const tolvarin::ContentCount& c : report.Counts()) {
      // A count without a positive minimum has nothing to be measured against, so it is printed
      // bare and can never be marked BELOW.
      if (c.Minimum > 0) {
        std::printf("%s %5d  (at least %d)%s\n", Padded(c.Label, 44).c_str(), c.Value, c.Minimum,
                    c.Met() ? "" : "  BELOW");
      } else {
        std::printf("%s %5d\n", Padded(c.Label, 44).c_str(), c.Value);
      }
    }
  }
  const std::size_t n = report.Problems().size();
  if (n != 0) {
    std::fprintf(stderr, "tolvarin-check: %zu problem%s in %s\n", n, n == 1 ? "" : "s",
                 dir.string().c_str());
    return 1;
  }
  std::fprintf(stderr, "tolvarin-check: %s is fine\n", dir.string().c_str());
  return 0;
}
