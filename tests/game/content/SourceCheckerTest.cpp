#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/game/content/BrokenContent.h"

// Whatever the player is asked for must come from somewhere in play.
namespace tolvarin::contenttest {
namespace {

// An item of the catalogue that nothing in the tiny content gives out.
Json Orphan(int id, const std::string& name, int subType) {
  return {{"Id", id}, {"Name", name}, {"ItemType", 3}, {"SubType", subType}};
}

auto AddOrphan(int subType = 0) {
  return EditFile("InternalData.json", [subType](Json& j) {
    Json item = Orphan(1100, "无主的信物", subType);
    if (subType == 20) item["Effect"] = {{{"Key", "送礼"}, {"Value", "5"}}};
    j["Items"].push_back(item);
  });
}

const std::vector<BreakCase>& SourceCases() {
  static const std::vector<BreakCase> cases = {
      {"RecipeBookNobodySells", EditFile("TradeData.json", [](Json& j) { j[0]["Slots"].erase(2); }),
       "Data/Cook.json: 食谱：煎蛋 (#0): Name: \"食谱：煎蛋\" is asked for, but no shop"},
      {"MissionNeedsAnItemFromNowhere",
       [](BrokenContent& content) {
         AddOrphan()(content);
         EditFile("MissionData.json", [](Json& j) {
           j[0]["Conditions"]["NeedItems"] = {{{"Key", "无主的信物"}, {"Value", 1}}};
         })(content);
       },
       "MissionData.json: 新生报到 (#0): Conditions.NeedItems[0].Key: \"无主的信物\" is asked "
       "for"},
      {"HandInAskedForByAConversation",
       [](BrokenContent& content) {
         AddOrphan()(content);
         std::filesystem::create_directories(content.Path("Dialogue"));
         content.WriteText("Dialogue/新生报到0-林小雨.lua",
                           "if CheckItem(\"无主的信物\", 1, true) then\n"
                           "  AddItem(\"无主的信物\", -1)\nend\n");
       },
       "MissionData.json: 新生报到 (#0): Dialogue/新生报到0-林小雨.lua: \"无主的信物\" is asked "
       "for"},
      {"GiftFromNowhere", AddOrphan(20),
       "InternalData.json: 无主的信物 (#4): Items[4].Name: the gift \"无主的信物\" is asked for"},
      {"ShopPaidWithAnItemFromNowhere",
       [](BrokenContent& content) {
         AddOrphan()(content);
         EditFile("TradeData.json", [](Json& j) {
           j[0]["Slots"][0]["PriceType"] = 2;
           j[0]["Slots"][0]["PriceItem"] = "无主的信物";
         })(content);
       },
       "TradeData.json: 小卖部 (#0): Slots[0].PriceItem: \"无主的信物\" is asked for"},
      {"GoodsWithoutAPrice",
       EditFile("InternalData.json", [](Json& j) { j["Items"][0]["BuyPrice"] = 0; }),
       "TradeData.json: 小卖部 (#0): Slots[0].Price: \"矿泉水\" has no buy price"},
  };
  return cases;
}

std::string SourceCaseName(const ::testing::TestParamInfo<BreakCase>& info) {
  return info.param.Name;
}

class SourceProblems : public BreakOne, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(SourceProblems, AreReportedOnTheirLine) {
  Run(GetParam());
}

// The counts tell how many items nothing provides, naming them, once more than one in twelve.
TEST_F(BreakOne, ItemsFromNowhereAreCounted) {
  EXPECT_FALSE(HasLine(Check(CheckCounts), "items without a source"));
  AddOrphan()(*this);
  EXPECT_TRUE(HasLine(Check(CheckCounts),
                      "InternalData.json: Items: items without a source: 1 of 5, at most one in 12 "
                      "wanted; no shop, drop, spot, reward, recipe, conversation or bag provides "
                      "\"无主的信物\""));
}

// Each item from nowhere is also named on a line of its own, where it is defined.
TEST_F(BreakOne, EachItemFromNowhereHasItsLine) {
  AddOrphan()(*this);
  EXPECT_TRUE(HasLine(Check(CheckCounts),
                      "InternalData.json: 无主的信物 (#4): Items[4].Name: no shop, drop, spot, "
                      "reward, recipe, conversation or bag provides \"无主的信物\""))
      << Lines(Check(CheckCounts));
}

// An item the game itself hands out by name (here the level gift) has a source.
TEST_F(BreakOne, AnItemTheGameHandsOutHasASource) {
  Edit("InternalData.json", [](Json& j) { j["Items"].push_back(Orphan(1100, "升级礼包", 0)); });
  EXPECT_FALSE(HasLine(Check(CheckCounts), "items without a source"));
}

// A conversation that hands the item over is a source; one that only takes it away is not.
TEST_F(BreakOne, AConversationsAddItemIsASource) {
  AddOrphan()(*this);
  std::filesystem::create_directories(Path("Dialogue"));
  WriteText("Dialogue/新生报到0-林小雨.lua", "AddItem(\"无主的信物\", -1)\n");
  EXPECT_TRUE(HasLine(Check(CheckCounts), "items without a source: 1 of 5"));
  WriteText("Dialogue/新生报到0-林小雨.lua", "AddItem(\"无主的信物\", 1)\n");
  EXPECT_FALSE(HasLine(Check(CheckCounts), "items without a source"));
}

INSTANTIATE_TEST_SUITE_P(Content, SourceProblems, ::testing::ValuesIn(SourceCases()),
                         SourceCaseName);

// The same asks are fine once something provides the item.
TEST_F(BrokenContent, AnAskedItemWithASourceIsFine) {
  AddOrphan(20)(*this);
  EditFile("MissionData.json", [](Json& j) {
    j[0]["Conditions"]["NeedItems"] = {{{"Key", "无主的信物"}, {"Value", 1}}};
    j[0]["Rewards"]["Items"].push_back({{"Key", "无主的信物"}, {"Value", 1}});
  })(*this);
  const CheckReport report = Check();
  EXPECT_TRUE(report.Matching("无主的信物").empty()) << Lines(report);
}

}  // namespace
}  // namespace tolvarin::contenttest
