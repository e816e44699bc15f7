// What content must hold comes from the names the code looks up: every required name the tiny
// base lacks is reported, in the file that must hold it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/ContentNames.h"
#include "tests/game/content/BrokenContent.h"

namespace tolvarin {
namespace {

using namespace contenttest;

TEST_F(BrokenContent, EveryRequiredNameOfTheCodeIsAskedFor) {
  const CheckReport report = Check(CheckRequired);
  std::vector<std::string> wanted;
  for (names::Name person : names::kRequiredPeople)
    wanted.push_back("NpcData.json: " + std::string(person) + ": required person is missing");
  for (const names::Required& item : names::kRequiredItems) {
    wanted.push_back("InternalData.json: " + std::string(item.What) +
                     ": Items: required item is missing (" + std::string(item.Why) + ")");
  }
  for (names::Name herb : names::kHerbsA)
    wanted.push_back("InternalData.json: " + std::string(herb) + ": Items: required item");
  for (names::Name rod : names::kRods)
    wanted.push_back("InternalData.json: " + std::string(rod) + ": Items: required item");
  for (const names::Chore& chore : names::kChores)
    wanted.push_back("MissionData.json: " + std::string(chore.Mission) + ": required mission");
  for (names::Name mission :
       {names::kDeliveryMission, names::kThugsMission, names::kRumourMission}) {
    wanted.push_back("MissionData.json: " + std::string(mission) + ": required mission");
  }
  for (names::Name title : {names::kAgileDogTitle, names::kBullyTitle})
    wanted.push_back("TitleData.json: " + std::string(title) + ": required title is missing");
  for (names::Name skill : names::kRequiredSkills)
    wanted.push_back("SkillData.json: " + std::string(skill) + ": required skill is missing");
  for (int id : names::kRequiredSkillIds) {
    if (id == 0) continue;  // the base has its normal attack
    wanted.push_back("SkillData.json: Id: required skill id " + std::to_string(id));
  }
  for (int id : names::kEquipSpecialIds) {
    wanted.push_back("SpecialEffectData.json: Id: required special effect " + std::to_string(id) +
                     " is missing");
  }
  wanted.push_back("TradeData.json: " + std::string(names::kComputerObject) +
                   ": required shop of the computer");
  for (const std::string& line : wanted)
    EXPECT_TRUE(HasLine(report, line)) << line << "\n" << Lines(report);
}

// A name the code asks for disappears from the report once the content holds it, whatever the
// list it comes from.
TEST_F(BrokenContent, SupplyingANameOfTheCodeClearsIt) {
  Edit("NpcData.json", [](Json& j) {
    int id = 100;
    for (names::Name person : names::kRequiredPeople)
      j.push_back(Person(id++, std::string(person)));
  });
  Edit("TitleData.json", [](Json& j) {
    j.push_back({{"Id", 2}, {"Name", std::string(names::kAgileDogTitle)}});
    j.push_back({{"Id", 3}, {"Name", std::string(names::kBullyTitle)}});
  });
  const CheckReport report = Check(CheckRequired);
  EXPECT_FALSE(HasLine(report, "required person is missing")) << Lines(report);
  EXPECT_FALSE(HasLine(report, "required title is missing")) << Lines(report);
}

}  // namespace
}  // namespace tolvarin
