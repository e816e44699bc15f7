#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/game/content/BrokenContent.h"

// What a player can come by must be good for something once held.
namespace tolvarin::contenttest {
namespace {

const char* const kIdle = "\"旧钥匙\" can be had, but nothing uses it";

// A key the first mission hands out: it has a source, and on its own nothing reads it.
void AddRewardedKey(BrokenContent& content, Json effects = Json::array()) {
  content.Edit("InternalData.json", [&effects](Json& j) {
    j["Items"].push_back({{"Id", 1100},
                          {"Name", "旧钥匙"},
                          {"Description", "一把生了锈的钥匙。"},
                          {"ItemType", 3},
                          {"SubType", 100},
                          {"Effect", effects}});
  });
  content.Edit("MissionData.json", [](Json& j) {
    j[0]["Rewards"]["Items"].push_back({{"Key", "旧钥匙"}, {"Value", 1}});
  });
}

void WriteScript(BrokenContent& content, const std::string& text) {
  std::filesystem::create_directories(content.Path("Dialogue"));
  content.WriteText("Dialogue/新生报到0-林小雨.lua", text);
}

TEST_F(BrokenContent, AnItemNothingUsesIsReportedWhereItIsDefined) {
  AddRewardedKey(*this);
  EXPECT_TRUE(
      HasLine(Check(), "InternalData.json: 旧钥匙 (#4): Items[4].Name: " + std::string(kIdle)))
      << Lines(Check());
}

// One way of holding the key: the change made on top of the rewarded key, and whether the rule
// must still report it.
struct UseCase {
  const char* Name;
  std::function<void(BrokenContent&)> Apply;
  bool Idle;
};

void PrintTo(const UseCase& c, std::ostream* out) {
  *out << c.Name;
}

auto Effects(Json effects) {
  return EditFile("InternalData.json",
                  [effects](Json& j) { j["Items"].back()["Effect"] = effects; });
}
auto Script(std::string text) {
  return [text](BrokenContent& c) { WriteScript(c, text); };
}

const std::vector<UseCase>& UseCases() {
  static const std::vector<UseCase> cases = {
      // Marks that only describe the item are no use: an ingredient mark without a recipe that
      // takes it, a gem bonus nothing can set, the no-rumour flag, a proof nothing asks for.
      {"IngredientMarkAlone", Effects({{{"Key", "可烹饪"}, {"Value", "1"}}}), true},
      {"GemBonusAlone", Effects({{{"Key", "镶嵌攻击"}, {"Value", "30"}}}), true},
      {"ProofAndFlagAlone",
       Effects(
           {{{"Key", "无法传闻"}, {"Value", "1"}}, {{"Key", "战斗证明"}, {"Value", "火车小混混"}}}),
       true},
      // A conversation that hands the key out is its source, not its use.
      {"HandedOutByAConversation", Script("DialogMgr.AddItem(\"旧钥匙\", 1)\n"), true},
      // Each of these gives it a use.
      {"AnEffectOfUse", Effects({{{"Key", "送礼"}, {"Value", "5"}}}), false},
      // Loot is there to be sold.
      {"LootToSell", Effects({{{"Key", "战利品"}, {"Value", "1"}}}), false},
      {"CheckedByAConversation", Script("if DialogMgr.CheckItem(\"旧钥匙\", 1, true) then end\n"),
       false},
      {"CheckedAmongOthers",
       Script("DialogMgr.CheckItemMulti(\"矿泉水\", \"旧钥匙\", \"\", \"\", 1, 1, 0, 0, true)\n"),
       false},
      {"TakenByAConversation", Script("DialogMgr.AddItem(\"旧钥匙\", -1)\n"), false},
      {"PaidToAShop",
       EditFile("TradeData.json",
                [](Json& j) {
                  j[0]["Slots"][0]["PriceType"] = 2;
                  j[0]["Slots"][0]["PriceItem"] = "旧钥匙";
                }),
       false},
      {"TakenByARecipe",
       EditFile("Data/Cook.json",
                [](Json& j) {
                  j[0]["Data"].push_back({{"Key", "旧钥匙"}, {"Value", 1}});
                }),
       false},
      {"NeededByAMission",
       EditFile("MissionData.json",
                [](Json& j) {
                  j[0]["Conditions"]["NeedItems"] = {{{"Key", "旧钥匙"}, {"Value", 1}}};
                }),
       false},
  };
  return cases;
}

class ItemUses : public BrokenContent, public ::testing::WithParamInterface<UseCase> {};

TEST_P(ItemUses, AreFoundWhereverTheyAre) {
  AddRewardedKey(*this);
  GetParam().Apply(*this);
  const CheckReport report = Check();
  EXPECT_EQ(HasLine(report, kIdle), GetParam().Idle) << Lines(report);
}

INSTANTIATE_TEST_SUITE_P(Content, ItemUses, ::testing::ValuesIn(UseCases()),
                         [](const ::testing::TestParamInfo<UseCase>& info) {
                           return std::string(info.param.Name);
                         });

// An item nobody can come by is the source check's to report, not this one's.
TEST_F(BrokenContent, AnItemFromNowhereIsLeftToTheSourceCheck) {
  Edit("InternalData.json", [](Json& j) {
    j["Items"].push_back({{"Id", 1100}, {"Name", "旧钥匙"}, {"ItemType", 3}, {"SubType", 100}});
  });
  EXPECT_FALSE(HasLine(Check(), kIdle)) << Lines(Check());
}

}  // namespace
}  // namespace tolvarin::contenttest
