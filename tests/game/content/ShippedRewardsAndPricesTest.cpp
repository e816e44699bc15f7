// The balance rules the shipped content keeps between its files: gear a mission hands out can be
// worn at the mission's level, attribute elixirs stay rare, and fame prices follow the level a
// shop entry opens at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/TestSupport.h"

namespace tolvarin {
namespace {

using Json = nlohmann::json;

Json Shipped(const std::string& file) {
  std::ifstream in(test::FixturesDir() / ".." / ".." / "content" / file);
  EXPECT_TRUE(in.good()) << file;
  return Json::parse(in, nullptr, false);
}

std::map<std::string, Json> ByName(const Json& list) {
  std::map<std::string, Json> out;
  for (const Json& record : list)
    out[record.value("Name", "")] = record;
  return out;
}

TEST(ShippedRewardsAndPrices, MissionGearIsWearableAtTheMissionsLevel) {
  const std::map<std::string, Json> equips = ByName(Shipped("EquipData.json"));
  // The club's welcome suit is the armour the fights of levels 8 to 14 are balanced on.
  const std::set<std::string> grownInto = {"武术社训练服"};
  for (const Json& mission : Shipped("MissionData.json")) {
    const int level = mission["Conditions"].value("NeedLevel", 0);
    for (const Json& reward : mission["Rewards"].value("Equipments", Json::array())) {
      const std::string name = reward.value("Key", "");
      if (grownInto.count(name) != 0) continue;
      auto it = equips.find(name);
      ASSERT_NE(it, equips.end()) << name;
      EXPECT_LE(it->second.value("Level", 0), level)
          << mission.value("Name", "") << " (level " << level << ") hands out " << name;
    }
  }
}

TEST(ShippedRewardsAndPrices, AttributeElixirsNeedARareHerb) {
  const Json internal = Shipped("InternalData.json");
  std::map<std::string, int> quality;
  for (const Json& item : internal["Items"])
    quality[item.value("Name", "")] = item.value("Quality", 0);
  std::set<std::string> elixirs;
  for (const Json& item : internal["Items"]) {
    for (const Json& effect : item.value("Effect", Json::array())) {
      const std::string key = effect.value("Key", "");
      if (key == "增加体质" || key == "增加力量" || key == "增加灵敏" || key == "增加魅力")
        elixirs.insert(item.value("Name", ""));
    }
  }
  int recipes = 0;
  for (const Json& recipe : Shipped("Data/Medicine.json")) {
    const std::string name = recipe.value("Name", "");
    const std::string product = name.substr(name.find("：") + std::string("：").size());
    if (elixirs.count(product) == 0) continue;
    ++recipes;
    bool rare = false;
    for (const Json& part : recipe["Data"])
      rare = rare || quality[part.value("Key", "")] >= 4;
    EXPECT_TRUE(rare) << name << " needs an ingredient of quality 4 or more";
  }
  EXPECT_GT(recipes, 0);
}

// A fame price of 100 or more opens at a level, and costs five to fifteen times that level.
TEST(ShippedRewardsAndPrices, DearFameOffersOpenAtALevelInProportion) {
  for (const Json& shop : Shipped("TradeData.json")) {
    for (const Json& slot : shop["Slots"]) {
      if (slot.value("PriceType", 0) != 1 || slot.value("Price", 0) < 100) continue;
      const std::string where = shop.value("Name", "") + ": " + slot.value("Name", "");
      const int level = slot.value("NeedLevel", 0);
      const int price = slot.value("Price", 0);
      EXPECT_GT(level, 0) << where << " has no level gate";
      EXPECT_GE(price, 5 * level) << where;
      EXPECT_LE(price, 15 * level) << where;
    }
  }
}

}  // namespace
}  // namespace tolvarin
