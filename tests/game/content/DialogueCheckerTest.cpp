/*
 * Puts a small set of conversations on disk, breaks one file at a time and looks for the matching
 * line in the content report. The fixture writes charts, scripts and mission talks that refer to
 * each other, and the first test shows that they yield no dialogue lines. The second test goes
 * through a table of breaks, restoring the files before each one, so a line that turns up comes
 * from that break alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/game/content/BrokenContent.h"

// The checks of the conversations, each shown failing on a small break of a clean fixture.
namespace tolvarin::contenttest {
namespace {

class DialogueCheck : public BrokenContent {
 protected:
  DialogueCheck() { WriteDialogue(); }
  // Rewrites each file the cases touch, so calling it again undoes the previous break, even a
  // deleted file. A case that adds a file under a new name would need its own cleanup.
  void WriteDialogue() const {
    fs::create_directories(Path("Flowcharts"));
    fs::create_directories(Path("Dialogue"));
    WriteText("Flowcharts/TotalCharts.json", R"(["Settings", "MissMain0"])");
    WriteText("Flowcharts/Settings.json", kSettings);
    WriteText("Flowcharts/MissMain0.json", kMain);
    WriteText("Dialogue/新生报到-开始.lua", "DialogMgr.AcceptMission('新生报到')\n");
    // Each step's piece lies between two equal marker lines, which carry the Step and Name of a
    // talk set below: "-- 0-林小雨" goes with Step 0.
    WriteText("Dialogue/新生报到.lua",
              "-- 0-林小雨\nDialogMgr.Say('林小雨', '好了')\n-- 0-林小雨\n"
              "-- 1-林小雨\nDialogMgr.CompleteMission('新生报到')\n-- 1-林小雨\n");
    // Needs at least one mission in the base content. Talks is assigned whole, so repeated calls
    // don't pile up entries.
    Edit("MissionData.json", [](Json& missions) {
      missions[0]["Talks"] = Json::parse(
          R"([{"Step": -1, "Name": "林小雨", "Str": "我来报到"},
              {"Step": 0, "Name": "林小雨", "Str": "报到好了"},
              {"Step": 1, "Name": "林小雨", "Str": "再见"}])");
    });
  }
  // The dialogue's own lines only (the tiny fixture is far from a full game otherwise).
  std::vector<std::string> DialogueLines() const {
    std::vector<std::string> out;
    const CheckReport report = Check(kAllCheckGroups);
    for (const ContentProblem& p : report.Problems()) {
      const std::string line = p.Line();
      // rfind with position 0 is a starts-with test. The search for "conversation" also keeps
      // lines reported under another file's name.
      if (line.rfind("Flowcharts/", 0) == 0 || line.rfind("Dialogue/", 0) == 0 ||
          line.find("conversation") != std::string::npos) {
        out.push_back(line);
      }
    }
    return out;
  }

  // The J delimiter is needed because the Lua call inside contains )", which would end a plain raw
  // string. The cases search this text literally, so a change in spacing here can break them.
  static constexpr const char* kSettings = R"J({
    "Variables": {"String": {"String": ""}, "Bool": {"Bool": false}, "Int": {"Int": 0}},
    "Blocks": [
      {"Name": "创建对话主角", "Commands": [{"Command": "say", "Character": "player", "Text": "{$String}"}]},
      {"Name": "创建对话旁白", "Commands": [{"Command": "say", "Text": "{$String}"}]},
      {"Name": "游戏开始", "Commands": [{"Command": "menu", "Options": [{"Text": "走", "Block": "走"}]}]},
      {"Name": "走", "Commands": [{"Command": "lua", "Code": "DialogMgr.SwitchScene('校门口')"}]},
      {"Name": "游戏开始简略", "Commands": [{"Command": "call", "Block": "走"}]}
    ]})J";
  static constexpr const char* kMain = R"({"Variables": {}, "Blocks": []})";
};

TEST_F(DialogueCheck, TheFixtureIsClean) {
  EXPECT_TRUE(DialogueLines().empty()) << testing::PrintToString(DialogueLines());
}

TEST_F(DialogueCheck, EachBreakHasItsLine) {
  struct Case {
    const char* what;
    std::string file, text;
    const char* line;  // a part of the line that must come
  };
  const std::string settings = kSettings;
  // Changes the first match only, in a fresh copy: "Block": "走"}] also fits the later call, but
  // the menu option comes first. The text must occur, since replace throws when find returns npos.
  auto replaced = [&settings](const std::string& from, const std::string& to) {
    std::string s = settings;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  const std::vector<Case> cases = {
      {"a chart that does not parse", "Flowcharts/MissMain0.json", "{\"Blocks\": [",
       "Flowcharts/MissMain0.json"},
      {"a listed chart that is missing", "Flowcharts/TotalCharts.json",
       R"(["Settings", "MissMain0", "Gone"])", "Flowcharts/Gone.json: listed in TotalCharts"},
      {"a menu option to no block", "Flowcharts/Settings.json",
       replaced("\"Block\": \"走\"}]", "\"Block\": \"跑\"}]"), "跑"},
      {"a call to no block", "Flowcharts/Settings.json",
       replaced("\"call\", \"Block\": \"走\"", "\"call\", \"Block\": \"飞\""), "飞"},
      {"a script that does not compile", "Dialogue/新生报到-开始.lua",
       "DialogMgr.AcceptMission('新生报到'\n", "does not compile"},
      {"a chart's Lua that does not compile", "Flowcharts/Settings.json",
       replaced("SwitchScene('校门口')", "SwitchScene('校门口'"), "does not compile"},
      {"a mission's start talk missing", "Dialogue/新生报到-开始.lua", "", ""},
      {"a step talk missing from the script", "Dialogue/新生报到.lua", "-- 1-林小雨\n-- 1-林小雨\n",
       "no conversation \"新生报到 [0-林小雨]\""},
      {"a story battle without its endings", "Dialogue/新生报到-开始.lua",
       "DialogMgr.StoryBattle('小打')\n", "no conversation \"小打成功\""},
      {"a step piece that runs on into the next", "Dialogue/新生报到.lua",
       "-- 0-林小雨\nDialogMgr.Say('林小雨', '好了')\n-- 1-林小雨\nDialogMgr.Say('林小雨', "
       "'再见')\n"
       "-- 1-林小雨\n",
       "the marker occurs once"},
      {"an operation nobody bound", "Dialogue/新生报到-开始.lua", "DialogMgr.FlyAway('x')\n",
       "DialogMgr.FlyAway is not a bound operation"},
      {"the Settings chart without Bool", "Flowcharts/Settings.json",
       replaced("\"Bool\": {\"Bool\": false}, ", ""), "Flowcharts/Settings.json: Bool"},
      {"no MissMain0", "Flowcharts/TotalCharts.json", R"(["Settings"])", "MissMain0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteDialogue();
    // Empty text stands for deleting the file rather than writing an empty one.
    if (c.text.empty()) {
      fs::remove(Path(c.file));
    } else {
      WriteText(c.file, c.text);
    }
    const std::vector<std::string> lines = DialogueLines();
    // A case with an empty line expects this missing start conversation instead.
    const std::string want = *c.line ? c.line : "no conversation \"新生报到-开始\"";
    bool found = false;
    for (const std::string& line : lines)
      found = found || line.find(want) != std::string::npos;
    // EXPECT lets the remaining cases run after a failure, and the trace names the one that
    // failed.
    EXPECT_TRUE(found) << want << " in " << testing::PrintToString(lines);
  }
}

}  // namespace
}  // namespace tolvarin::contenttest
