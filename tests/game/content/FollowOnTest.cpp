// One thing wrong gives one line: what only follows from it (references to a record that could
// not be read, counts of a file that did not load, the same line again) is not reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/game/content/BrokenContent.h"

namespace tolvarin {
namespace {

using namespace contenttest;

// A set drops repeated lines and makes the lookup in NewLines quick; it serves for the state
// before the break.
std::set<std::string> LineSet(const CheckReport& report) {
  std::set<std::string> lines;
  for (const ContentProblem& problem : report.Problems())
    lines.insert(problem.Line());
  return lines;
}

// The lines of `after` that `before` did not have.
std::vector<std::string> NewLines(const CheckReport& before, const CheckReport& after) {
  // Just the old lines become a set. The new ones are walked as a list, so a line reported twice
  // is added twice, and the count of one in the test below fails.
  const std::set<std::string> old = LineSet(before);
  std::vector<std::string> added;
  for (const ContentProblem& problem : after.Problems()) {
    if (old.count(problem.Line()) == 0) added.push_back(problem.Line());
  }
  return added;
}

// Used for the failure message; "(none)" tells a break that went unreported from one that gave too
// many lines.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\n";
  return text.empty() ? "(none)\n" : text;
}

// Every kind of check runs, counts included: the tiny base misses much of a full game, and
// breaking one thing must add exactly the one line about it.
class OneLine : public BrokenContent, public ::testing::WithParamInterface<BreakCase> {};

// The first check must run before the break, because the break changes the files that the second
// one reads. Taking the difference removes the lines the tiny base gives by itself.
TEST_P(OneLine, ForOneThingWrong) {
  const CheckReport before = Check(kAllCheckGroups);
  GetParam().Break(*this);
  const CheckReport after = Check(kAllCheckGroups);
  const std::vector<std::string> added = NewLines(before, after);
  // With no new line, added[0] below would read past the end, so the test stops here.
  ASSERT_EQ(added.size(), 1u) << "wanted one line with: " << GetParam().Expected << "\ngot:\n"
                              << Joined(added);
  // A part of the line is enough, so a case may leave out the tail, such as the kind of value that
  // was found.
  EXPECT_NE(added[0].find(GetParam().Expected), std::string::npos) << added[0];
}

// The breaks are of three sizes: one field of a record, a whole file or list, and one text. A
// record that cannot be read is still referred to from elsewhere, and those references must stay
// silent. An item whose name is unreadable is shown by its number alone, "#1". The last case puts
// the same bad placeholder twice into one text and still expects one line.
const std::vector<BreakCase>& OneLineCases() {
  static const std::vector<BreakCase> cases = {
      {"PersonWithABadField", EditFile("NpcData.json", [](Json& j) { j[1]["MaxHp"] = "很多"; }),
       "NpcData.json: 林小雨 (#1): MaxHp: expected a number, found a string"},
      {"PeopleNotJson", Text("NpcData.json", "[{\"Name\": "), "NpcData.json: not valid JSON"},
      {"PeopleMissing", RemoveFile("NpcData.json"), "NpcData.json: the file is missing"},
      {"ItemWithABadField",
       EditFile("InternalData.json", [](Json& j) { j["Items"][1]["BuyPrice"] = "便宜"; }),
       "InternalData.json: 鸡蛋 (#1): Items[1].BuyPrice: expected a number"},
      {"ItemsNotAList", EditFile("InternalData.json", [](Json& j) { j["Items"] = Json::object(); }),
       "InternalData.json: Items: expected an array, found an object"},
      {"ItemWithoutAReadableName",
       EditFile("InternalData.json", [](Json& j) { j["Items"][1]["Name"] = 7; }),
       "InternalData.json: #1: Items[1].Name: expected a string"},
      {"SceneWithABadField", EditFile("SceneData.json", [](Json& j) { j[1]["Contents"] = 5; }),
       "SceneData.json: 宿舍 (#1): Contents: expected an array, found a number"},
      {"SkillWithABadField", EditFile("SkillData.json", [](Json& j) { j[0]["Effects"] = "一拳"; }),
       "SkillData.json: 普通攻击 (#0): Effects: expected an array"},
      {"ShopsNotAList", Text("TradeData.json", "{}"),
       "TradeData.json: expected an array, found an object"},
      {"RecipesNotAList", Text("Data/Cook.json", "{\"食谱：煎蛋\": 1}"),
       "Data/Cook.json: expected an array, found an object"},
      {"SmallTalkOfOneBadEntry",
       EditFile("NormalTalk.json", [](Json& j) { j["林小雨"] = "只有一句"; }),
       "NormalTalk.json: 林小雨: expected an array"},
      {"CompanionWithABadField",
       EditFile("CompanionData.json", [](Json& j) { j[0]["Grow"] = "很快"; }),
       "CompanionData.json: 新生 (#0): Grow: expected an array"},
      {"TheSameBadPlaceholderTwice",
       EditFile("MissionData.json",
                [](Json& j) { j[0]["Description"] = "向{辅导员}和{辅导员}报到。"; }),
       "MissionData.json: 新生报到 (#0): Description: {辅导员} is no item"},
  };
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<BreakCase>& info) {
  return info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(Content, OneLine, ::testing::ValuesIn(OneLineCases()), CaseName);

// The people and lines that a bad entry of the small talk does not touch are still read.
TEST_F(BrokenContent, ABadSmallTalkEntryKeepsTheOthers) {
  // Puts one entry of the wrong kind and one new good entry beside those the file already has.
  Edit("NormalTalk.json", [](Json& j) {
    j["路人"] = 3;
    j["宿管阿姨"] = {"熄灯了。"};
  });
  CheckReport report;
  const ContentSet set = ContentSet::Load(folder_.Path(), report);
  EXPECT_EQ(Lines(report), "NormalTalk.json: 路人: expected an array, found a number\n");
  // The next line follows this pointer, so a missing entry must end the test here.
  ASSERT_NE(set.Data.NormalTalk.Find("林小雨"), nullptr);
  EXPECT_EQ(set.Data.NormalTalk.Find("林小雨")->size(), 3u);
  EXPECT_NE(set.Data.NormalTalk.Find("宿管阿姨"), nullptr);
  // The bad entry is left out altogether, not kept as an empty list.
  EXPECT_EQ(set.Data.NormalTalk.Find("路人"), nullptr);
}

// The shipped content is clean, so any line after one change is about that change.
class ShippedOneLine : public ::testing::Test {
 protected:
  // Works on a copy in a temporary folder, so the breaks never reach the shipped files. folder_ is
  // ready by then, as members are built before the constructor's body runs.
  ShippedOneLine() {
    fs::copy(test::FixturesDir() / ".." / ".." / "content", folder_.Path(),
             fs::copy_options::recursive);
  }

  fs::path Path(const std::string& file) const { return folder_.Path() / file; }

  // Reads and parses the whole file before it is opened for writing, so text that does not parse
  // throws and leaves the file as it was. The temporary output stream closes at the end of its
  // statement, so a check that follows reads the complete file.
  void Edit(const std::string& file, const std::function<void(Json&)>& change) const {
    std::ifstream in(Path(file));
    std::stringstream text;
    text << in.rdbuf();
    Json json = Json::parse(text.str());
    change(json);
    std::ofstream(Path(file), std::ios::trunc) << json.dump(1);
  }

  test::TempFolder folder_;
};

// The index of the first record of that name in an array file.
std::size_t IndexOf(const Json& records, const std::string& name) {
  // Takes the first match. When there is none the test is marked as failed, and the 0 merely lets
  // the caller finish its edit.
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].value("Name", "") == name) return i;
  }
  ADD_FAILURE() << "no record named " << name;
  return 0;
}

// All the breaks use one folder in turn, each undone before the next.
TEST_F(ShippedOneLine, ForEachOfSeveralBreaks) {
  // The count of one below means something only if the untouched copy gives no lines.
  ASSERT_TRUE(CheckContentFolder(folder_.Path()).Clean());
  struct Break {
    const char* File;
    std::function<void(Json&)> Change;
    std::string Expected;
  };
  // Records are looked up by name where a certain one is wanted, and taken from the front where
  // the first will do. A change may also replace the whole document, as the empty objects do.
  const Break breaks[] = {
      {"NpcData.json", [](Json& j) { j[IndexOf(j, "崔乐")]["MaxHp"] = "很多"; },
       "MaxHp: expected a number, found a string"},
      {"NpcData.json", [](Json& j) { j = Json::object(); }, "expected an array, found an object"},
      {"InternalData.json",
       [](Json& j) { j["Items"][IndexOf(j["Items"], "野菜")]["Weight"] = "轻"; },
       "Weight: expected a number"},
      {"InternalData.json", [](Json& j) { j["Items"] = Json::object(); },
       "InternalData.json: Items: expected an array"},
      {"SceneData.json", [](Json& j) { j[0]["Contents"] = 5; }, "Contents: expected an array"},
      {"NormalTalk.json", [](Json& j) { j.begin().value() = 1; }, "expected an array"},
      {"SkillData.json", [](Json& j) { j[0]["Effects"] = "一拳"; }, "Effects: expected an array"},
  };
  for (const Break& b : breaks) {
    const fs::path original = folder_.Path() / "original.json";
    // From the second round on the backup already exists, and without the overwrite option
    // copy_file would fail.
    fs::copy_file(Path(b.File), original, fs::copy_options::overwrite_existing);
    Edit(b.File, b.Change);
    const CheckReport report = CheckContentFolder(folder_.Path());
    // Stops before Problems()[0] is read from an empty list. The file then stays broken, which
    // matters to no other test, since each has its own copy.
    ASSERT_EQ(report.Problems().size(), 1u) << b.File << " " << b.Expected << "\n" << Lines(report);
    EXPECT_NE(report.Problems()[0].Line().find(b.Expected), std::string::npos)
        << report.Problems()[0].Line();
    // Without this, the next round would find two breaks and report more than one line.
    fs::copy_file(original, Path(b.File), fs::copy_options::overwrite_existing);
  }
}

// Names are matched by case, so "Records" is unknown. An empty name counts as unknown too, whether
// it stands between two commas or is the whole text.
TEST(CheckGroups, AnUnknownGroupIsNamed) {
  struct Case {
    const char* Text;
    const char* Unknown;
  };
  const Case cases[] = {
      {"records,bogus", "bogus"}, {"Records", "Records"}, {"rules,,counts", ""}, {"", ""}};
  for (const Case& c : cases) {
    // Neither start value is an expected result, so the checks show that the call writes both.
    // "records,bogus" must end with 0 groups, though its first name is known.
    unsigned groups = 1;
    std::string unknown = "unset";
    EXPECT_FALSE(ParseCheckGroups(c.Text, groups, &unknown)) << c.Text;
    EXPECT_EQ(unknown, c.Unknown) << c.Text;
    EXPECT_EQ(groups, 0u) << c.Text;
  }
  EXPECT_EQ(CheckGroupNames(), "records, references, rules, required, counts, all");
}

}  // namespace
}  // namespace tolvarin
