/*
 * Tests loading a group of flowcharts from the list in Flowcharts/TotalCharts.json and using them
 * together. Each fixture test writes small JSON files into a temporary folder, points Resources at
 * it, and calls Load, which returns the problems as text and keeps the charts that were readable.
 * The set then passes the host, the characters, updates and stop requests on to its charts.
 * Validate is a separate step after loading that looks for faults inside the charts.
 */
#include "engine/flow/FlowchartSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "tests/engine/flow/FlowTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::Resources;
using engine::flow::Characters;
using engine::flow::FlowchartSet;
using Lines = std::vector<std::string>;

class FlowchartSetTest : public testing::Test {
 protected:
  void SetUp() override {
    // The content folder is shared by the whole process, so the old one is remembered before it is
    // replaced; the other way round, TearDown would restore the temporary folder.
    previous_ = Resources::ContentFolder();
    Resources::SetContentFolder(folder_.Path());
  }
  void TearDown() override { Resources::SetContentFolder(previous_); }

  void Put(const std::string& rel, const std::string& text) {
    const fs::path p = folder_.Path() / rel;
    fs::create_directories(p.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and Load can read it at once. Binary mode keeps line ends as given.
    std::ofstream(p, std::ios::binary) << text;
  }

  // Gives a chart with one block and one line spoken by the player. Both arguments are pasted into
  // the JSON unescaped, so they must not contain quotes or backslashes.
  static std::string Saying(const std::string& block, const std::string& text) {
    return R"({"Variables": {"String": {"PlayerName": ""}}, "Blocks": [{"Name": ")" + block +
           R"(", "Commands": [{"Command": "say", "Character": "player", "Text": ")" + text +
           R"("}]}]})";
  }

  tolvarin::test::TempFolder folder_;
  fs::path previous_;
};

TEST_F(FlowchartSetTest, LoadsTheChartsInListOrder) {
  Put("Flowcharts/TotalCharts.json", R"(["Settings", "MissMain0", "Other"])");
  Put("Flowcharts/Settings.json", Saying("共同", "设置"));
  Put("Flowcharts/MissMain0.json", Saying("共同", "主线"));
  Put("Flowcharts/Other.json", Saying("别的", "其他"));
  FlowchartSet set;
  EXPECT_EQ(set.Load(), Lines{});
  ASSERT_EQ(set.Charts().size(), 3u);
  EXPECT_EQ(set.Charts()[0]->Name(), "Settings");
  EXPECT_EQ(set.Charts()[1]->Name(), "MissMain0");
  EXPECT_EQ(set.Charts()[0]->Data().Source, "Flowcharts/Settings");
  // Find returns a pointer to the chart the set owns, not a copy, and nullptr for an unknown name.
  EXPECT_EQ(set.Find("Other"), set.Charts()[2].get());
  EXPECT_EQ(set.Find("None"), nullptr);
  // The first chart in list order that has the block.
  EXPECT_EQ(set.FindBlockOwner("共同"), set.Find("Settings"));
  EXPECT_EQ(set.FindBlockOwner("别的"), set.Find("Other"));
  EXPECT_EQ(set.FindBlockOwner("无"), nullptr);
  EXPECT_TRUE(set.Validate().empty());
}

TEST_F(FlowchartSetTest, ChartsShareTheHostAndTheCharacters) {
  Put("Flowcharts/TotalCharts.json", R"(["A", "B"])");
  Put("Flowcharts/A.json", Saying("a", "{$PlayerName}好"));
  Put("Flowcharts/B.json", Saying("b", "再见"));
  FlowchartSet set;
  flowtest::RecordingHost host;
  set.SetHost(&host);
  ASSERT_EQ(set.Load(), Lines{});
  set.GetCharacters().SetDisplayName(Characters::kPlayer, "阿福");
  for (const auto& chart : set.Charts()) {
    // Display names are shared by the set, but variables belong to one chart, so PlayerName has to
    // be set in each chart that declares it.
    if (chart->HasVariable("PlayerName")) chart->SetString("PlayerName", "阿福");
  }
  set.Find("A")->ExecuteBlock("a");
  set.Find("B")->ExecuteBlock("b");
  EXPECT_TRUE(set.HasExecutingBlocks());
  // Both speakers come from the shared characters, while {$PlayerName} in the first line comes
  // from chart A's own variable.
  EXPECT_EQ(host.Take(), (Lines{"say 阿福: 阿福好", "say 阿福: 再见"}));
  set.StopAllBlocks();
  EXPECT_FALSE(set.HasExecutingBlocks());
  EXPECT_EQ(host.Take(), (Lines{"ended a (stopped)", "ended b (stopped)"}));
}

TEST_F(FlowchartSetTest, UpdatesEveryChart) {
  Put("Flowcharts/TotalCharts.json", R"(["A"])");
  Put("Flowcharts/A.json", R"({"Blocks": [{"Name": "a", "Commands": [
    {"Command": "wait", "Seconds": 1}, {"Command": "say", "Text": "到"}]}]})");
  FlowchartSet set;
  ASSERT_EQ(set.Load(), Lines{});
  flowtest::RecordingHost host;
  set.SetHost(&host);  // also after loading
  set.Find("A")->ExecuteBlock("a");
  // The wait is 1 second, so the first half passes silently and the second completes it.
  set.Update(0.5f);
  EXPECT_TRUE(host.Take().empty());
  set.Update(0.5f);
  EXPECT_EQ(host.Take(), Lines{"say 到"});
}

TEST_F(FlowchartSetTest, ReportsEveryBadEntryAndKeepsTheGoodOnes) {
  Put("Flowcharts/TotalCharts.json", R"(["Good", "Missing", "Broken", "Good", "../Up", ""])");
  Put("Flowcharts/Good.json", Saying("g", "好"));
  Put("Flowcharts/Broken.json",
      R"({"Blocks": [{"Name": "x", "Commands": [{"Command": "jump"}]}]})");
  // This file really exists outside Flowcharts, so "../Up" is refused for its name and not because
  // nothing was found.
  Put("Up.json", Saying("u", "外"));
  FlowchartSet set;
  const Lines errors = set.Load();
  // Six entries give one chart and five errors, reported in list order. The second "Good" is an
  // error, but the chart from the first stays.
  ASSERT_EQ(errors.size(), 5u);
  // Finding the text at position 0 means "starts with"; the reason that follows it is left open.
  EXPECT_EQ(errors[0].rfind("Flowcharts/TotalCharts: [1] \"Missing\": ", 0), 0u) << errors[0];
  EXPECT_NE(errors[0].find("Flowcharts/Missing"), std::string::npos) << errors[0];
  EXPECT_EQ(errors[1], "Flowcharts/Broken: block \"x\" command 0: unknown command \"jump\"");
  EXPECT_EQ(errors[2], "Flowcharts/TotalCharts: [3] \"Good\": listed twice");
  EXPECT_EQ(errors[3],
            "Flowcharts/TotalCharts: [4] \"../Up\": not a flowchart name inside "
            "Flowcharts");
  EXPECT_EQ(errors[4], "Flowcharts/TotalCharts: [5] \"\": not a flowchart name inside Flowcharts");
  ASSERT_EQ(set.Charts().size(), 1u);
  EXPECT_EQ(set.Charts()[0]->Name(), "Good");
}

TEST_F(FlowchartSetTest, AMissingOrBadListIsOneError) {
  FlowchartSet set;
  // Nothing has been written yet, so the list itself is missing.
  Lines errors = set.Load();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Flowcharts/TotalCharts"), std::string::npos) << errors[0];
  Put("Flowcharts/TotalCharts.json", R"({"A": 1})");
  // Loading again with the same set reports only the new problem; the earlier error is not carried
  // over.
  errors = set.Load();
  EXPECT_EQ(errors, Lines{"Flowcharts/TotalCharts: $: expected an array, found an object"});
  EXPECT_TRUE(set.Charts().empty());
}

TEST_F(FlowchartSetTest, ValidationNamesTheChart) {
  Put("Flowcharts/TotalCharts.json", R"(["A", "B"])");
  Put("Flowcharts/A.json", Saying("a", "好"));
  Put("Flowcharts/B.json", R"({"Blocks": [{"Name": "b", "Commands": [
    {"Command": "call", "Block": "a"}]}]})");
  FlowchartSet set;
  // A call to an unknown block is no load error; only Validate reports it.
  ASSERT_EQ(set.Load(), Lines{});
  const auto problems = set.Validate();
  ASSERT_EQ(problems.size(), 1u);
  // Calls stay inside their chart: "a" of chart A is not B's.
  EXPECT_EQ(problems[0].Text(),
            "Flowcharts/B: block \"b\" command 0 (call): the call leads to no block \"a\"");
}

TEST(FlowchartSetAddTest, ANameIsAddedOnce) {
  FlowchartSet set;
  engine::flow::FlowchartData a;
  // The name alone decides: a chart without blocks can be added, and a second one of the same name
  // is refused.
  a.Name = "A";
  EXPECT_TRUE(set.Add(a));
  EXPECT_FALSE(set.Add(a));
  EXPECT_EQ(set.Charts().size(), 1u);
}

}  // namespace
