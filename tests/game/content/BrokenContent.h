#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/ContentChecker.h"
#include "tests/support/TestSupport.h"

// A copy of a small valid content folder to break one thing at a time, and the helpers the
// checker tests share.
namespace tolvarin::contenttest {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The checks that look at records and how they fit together; the tiny base content is clean
// under them, while it is far from the amounts and names a full game needs.
inline constexpr unsigned kStructure = CheckRecords | CheckReferences | CheckRules;

inline std::string Lines(const CheckReport& report) {
  std::string text;
  for (const ContentProblem& problem : report.Problems())
    text += problem.Line() + "\n";
  return text.empty() ? "(no problems)\n" : text;
}

inline bool HasLine(const CheckReport& report, const std::string& text) {
  return !report.Matching(text).empty();
}

// A copy of the small valid content in a folder of its own, to break one thing at a time.
class BrokenContent : public ::testing::Test {
 public:
  BrokenContent() {
    fs::copy(test::FixturesDir() / "broken" / "valid", folder_.Path(), fs::copy_options::recursive);
  }

  fs::path Path(const std::string& file) const { return folder_.Path() / file; }

  Json ReadJson(const std::string& file) const {
    std::ifstream in(Path(file));
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
  }

  void WriteText(const std::string& file, const std::string& text) const {
    std::ofstream(Path(file), std::ios::trunc) << text;
  }

  void Edit(const std::string& file, const std::function<void(Json&)>& change) const {
    Json json = ReadJson(file);
    change(json);
    WriteText(file, json.dump(1));
  }

  CheckReport Check(unsigned groups = kStructure) const {
    return CheckContentFolder(folder_.Path(), groups);
  }

 protected:
  test::TempFolder folder_;
};

// One kind of problem per case: the edit that causes it and the line that must name it.
struct BreakCase {
  const char* Name;
  std::function<void(BrokenContent&)> Break;
  std::string Expected;
};

inline void PrintTo(const BreakCase& c, std::ostream* out) {
  *out << c.Name;
}

class BreakOne : public BrokenContent {
 public:
  void Run(const BreakCase& c) {
    c.Break(*this);
    const CheckReport report = Check();
    EXPECT_TRUE(HasLine(report, c.Expected)) << "wanted a line with: " << c.Expected << "\ngot:\n"
                                             << Lines(report);
  }
};

inline auto EditFile(const std::string& file, std::function<void(Json&)> change) {
  return [file, change](BrokenContent& content) { content.Edit(file, change); };
}

inline auto RemoveFile(const std::string& file) {
  return [file](BrokenContent& content) { fs::remove(content.Path(file)); };
}

inline auto Text(const std::string& file, const std::string& text) {
  return [file, text](BrokenContent& content) { content.WriteText(file, text); };
}

inline Json Person(int id, const std::string& name) {
  return Json{{"Id", id}, {"Name", name}, {"Description", "路过的人。"}};
}

}  // namespace tolvarin::contenttest
