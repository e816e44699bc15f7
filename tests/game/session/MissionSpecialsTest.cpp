/*
 * Tests a special mission that asks for randomly drawn proofs. Accepting it through MissionManager
 * draws two of the four proof items with their amounts and keeps them as trigger keys;
 * MissionSpecials::CheckSpecial later compares those with the backpack, takes the items and
 * completes the step. The tests read the draw back from the triggers, since it changes with the
 * seed.
 */
#include "game/session/MissionSpecials.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/base/Random.h"
#include "game/base/MessageHelper.h"
#include "game/characters/CompanionData.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/session/GameMgr.h"
#include "game/world/Mission.h"
#include "game/world/MissionManager.h"
#include "game/world/MissionSave.h"
#include "tests/support/BareSession.h"

namespace tolvarin {
namespace {

class MissionSpecialsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MessageHelper::Reset();
    CompanionData player;
    player.Npc.Name = "林青";
    GameMgr::RtData().Companion.push_back(player);
    Mission hunt;
    hunt.Id = 14;
    hunt.Name = "小混混的末日";
    hunt.MissionType = MissionType::SPECIAL;
    // One target, so a single successful hand-in completes the mission.
    hunt.Targets.resize(1);
    StringToInt limit;
    limit.Key = "完成时限";
    limit.Value = 120;
    hunt.Conditions.NeedSpecials = {limit};
    GameMgr::InData().Missions.push_back(hunt);
    int id = 1;
    for (const char* proof :
         {"火车小混混证明", "商业街小混混证明", "澡堂小混混证明", "图书馆小混混证明"}) {
      ItemBase item;
      item.Id = id++;
      item.Name = proof;
      GameMgr::InData().Items.push_back(item);
    }
  }
  void TearDown() override { MessageHelper::Reset(); }
  test::BareSession game;
};

// The triggers hold the time limit at 0, the first proof and its amount at 1 and 2, and the second
// at 3 and 4. The first amount is 6 to 9 and the second 1 to 3 higher, so 9 allows 10 to 12.
// Accepting the same mission again under another seed replaces the earlier draw.
TEST_F(MissionSpecialsTest, TheHuntAsksForTwoDifferentProofsMoreOfTheSecond) {
  std::set<std::string> firsts;
  for (int seed = 1; seed <= 40; ++seed) {
    engine::Random::Seed(seed);
    MessageHelper::Reset();
    ASSERT_TRUE(MissionManager::AcceptMission("小混混的末日", false));
    const std::string first = MissionManager::GetTriggerKey("小混混的末日", 1);
    const std::string second = MissionManager::GetTriggerKey("小混混的末日", 3);
    const int n1 = std::stoi(MissionManager::GetTriggerKey("小混混的末日", 2));
    const int n2 = std::stoi(MissionManager::GetTriggerKey("小混混的末日", 4));
    EXPECT_EQ(MissionManager::GetTriggerKey("小混混的末日", 0), "完成时限");
    EXPECT_NE(first, second);
    EXPECT_GE(n1, 6);
    EXPECT_LE(n1, 9);
    EXPECT_GT(n2, n1);
    EXPECT_LE(n2, n1 + 3);
    firsts.insert(first);
    ASSERT_FALSE(MessageHelper::PendingConfirms().empty()) << "the notice of a special mission";
    EXPECT_NE(MessageHelper::PendingConfirms().back().Text.find("完成时限：120小时"),
              std::string::npos);
  }
  EXPECT_GT(firsts.size(), 1u) << "the proofs are drawn";
}

// With amounts of 6 and 8, for example, 6 and 7 in the backpack are refused and stay there; the
// eighth makes the hand-in succeed, and both counts fall to 0.
TEST_F(MissionSpecialsTest, HandingInTakesBothProofsOrNothing) {
  MissionManager::AcceptMission("小混混的末日", false);
  const std::string first = MissionManager::GetTriggerKey("小混混的末日", 1);
  const std::string second = MissionManager::GetTriggerKey("小混混的末日", 3);
  const int n1 = std::stoi(MissionManager::GetTriggerKey("小混混的末日", 2));
  const int n2 = std::stoi(MissionManager::GetTriggerKey("小混混的末日", 4));
  InventoryMgr::AddItem(first, n1, false);
  InventoryMgr::AddItem(second, n2 - 1, false);
  EXPECT_FALSE(MissionSpecials::CheckSpecial("小混混的末日"));
  EXPECT_EQ(InventoryMgr::GetItemNum(first), n1) << "nothing taken while one is short";
  EXPECT_FALSE(MissionManager::IsCompleted("小混混的末日"));
  InventoryMgr::AddItem(second, 1, false);
  EXPECT_FALSE(MissionSpecials::CheckSpecial("别的任务"));
  EXPECT_TRUE(MissionSpecials::CheckSpecial("小混混的末日"));
  EXPECT_EQ(InventoryMgr::GetItemNum(first), 0);
  EXPECT_EQ(InventoryMgr::GetItemNum(second), 0);
  EXPECT_TRUE(MissionManager::IsCompleted("小混混的末日")) << "its one step is done";
}

}  // namespace
}  // namespace tolvarin
