#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/base/ContentNames.h"
#include "game/content/FileChecker.h"

// What the computer's mystery and the puzzles need of the conversations and pictures: each
// chapter's conversation setting the tag that opens the next, and for every puzzle a script
// starts, its success conversation and a picture to cut.
namespace tolvarin {
namespace {

namespace fs = std::filesystem;

bool ReadText(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  out = text.str();
  return true;
}

// The Lua conversations of Dialogue/, by file name.
std::vector<std::pair<std::string, std::string>> Scripts(const fs::path& folder) {
  std::vector<std::pair<std::string, std::string>> out;
  std::error_code ec;
  for (fs::directory_iterator it(folder / "Dialogue", ec), end; !ec && it != end;
       it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".lua") continue;
    std::string text;
    if (ReadText(it->path(), text)) out.emplace_back(it->path().filename().string(), text);
  }
  return out;
}

bool HasPicture(const fs::path& folder, const std::string& part) {
  std::error_code ec;
  for (fs::directory_iterator it(folder / std::string(names::kPuzzleFolder), ec), end;
       !ec && it != end; it.increment(ec)) {
    const std::string ext = it->path().extension().string();
    if (ext != ".png" && ext != ".jpg" && ext != ".jpeg") continue;
    if (it->path().stem().string().find(part) != std::string::npos) return true;
  }
  return false;
}

class MinigameChecker final : public FileChecker {
 public:
  std::string_view Name() const override { return "mystery chapters and puzzles"; }

  void Required(CheckContext& c) const override {
    const fs::path folder = c.Content().Folder();
    const std::string title(names::kMysteryTitle);
    // The mystery is played on the computer: content without one needs no chapters.
    const std::string computer(names::kComputerObject);
    // Read records only: a table that failed to read says nothing either way.
    const bool hasComputer = c.FindObject(computer) != nullptr ||
                             (c.Complete(ContentFileId::TradeData) && c.HasTrade(computer));
    for (int k = 1; hasComputer && k <= names::kMysteryChapters; ++k) {
      const std::string chapter = title + std::to_string(k);
      const std::string file = "Dialogue/" + chapter + ".lua";
      std::string text;
      if (!ReadText(folder / file, text)) {
        c.Report().Add(file, "", "",
                       "chapter " + std::to_string(k) + " of the computer's mystery is missing");
      } else if (text.find("AddSpecialTag(\"" + chapter + "\"") == std::string::npos) {
        c.Report().Add(file, "", "",
                       "the chapter does not set the tag " + chapter + " that opens the next");
      }
    }
    // Literal calls only: a name built at run time cannot be checked here.
    static const std::regex call(
        R"re(SetGamePuzzle\(\s*"([^"]*)"\s*,\s*"([^"]*)"\s*,\s*(-?\d+)\s*\))re");
    for (const auto& [file, text] : Scripts(folder)) {
      for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m) {
        const std::string miss = (*m)[1];
        const std::string name = (*m)[2];
        const std::string where = "Dialogue/" + file;
        const std::string success = miss + name + "拼图成功";
        if (!fs::is_regular_file(folder / "Dialogue" / (success + ".lua"))) {
          c.Report().Add(where, "", "",
                         "the puzzle " + miss + name + " has no success conversation " + success);
        }
        if (!HasPicture(folder, miss + name)) {
          c.Report().Add(where, "", "",
                         "no picture in " + std::string(names::kPuzzleFolder) +
                             "/ has a name holding " + miss + name);
        }
      }
    }
  }
};

}  // namespace

std::unique_ptr<FileChecker> MakeMinigameChecker() {
  return std::make_unique<MinigameChecker>();
}

}  // namespace tolvarin
