/*
 * Checks how battle rewards are gathered and saved. RewardAdd takes an item id or a name; a name
 * is first turned into an id through the item catalogue, and both ways add to an existing entry
 * before making a new one. The last test sends a filled record through JSON and back.
 */
#include "game/battle/BattleRewardData.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/json/Reflect.h"
#include "game/items/ItemBase.h"
#include "game/session/GameMgr.h"
#include "tests/support/BareSession.h"

namespace tolvarin {
namespace {

// A game manager that skips loading: it only makes the records reachable.
TEST(BattleReward, CreationValues) {
  const BattleRewardData r;
  EXPECT_TRUE(r.equips.empty());
  EXPECT_TRUE(r.itemRewards.empty());
  EXPECT_EQ(r.exp, 0);
  EXPECT_EQ(r.money, 0);
  EXPECT_EQ(r.fame, 0);
}

TEST(BattleReward, SameItemGrowsOneEntry) {
  BattleRewardData r;
  r.RewardAdd(5, 1);
  r.RewardAdd(8, 2);
  r.RewardAdd(5, 1);
  ASSERT_EQ(r.itemRewards.size(), 2u);
  EXPECT_EQ(r.itemRewards[0].Key, 5);
  EXPECT_EQ(r.itemRewards[0].Value, 2);
  EXPECT_EQ(r.itemRewards[1].Value, 2);

  // With duplicate entries the last one grows.
  r.itemRewards.push_back(IntToInt{5, 10});
  r.RewardAdd(5, 3);
  EXPECT_EQ(r.itemRewards[0].Value, 2);
  EXPECT_EQ(r.itemRewards[2].Value, 13);
}

TEST(BattleReward, ByNameThroughTheCatalogue) {
  // The lookup by name reads the catalogue from GameMgr, so a session has to exist before the item
  // is stored.
  test::BareSession game;
  ItemBase fur;
  fur.Id = 31;
  fur.Name = "狼皮";
  GameMgr::InData().Items = {fur};
  BattleRewardData r;
  r.RewardAdd("狼皮", 1);
  r.RewardAdd("狼皮", 1);
  // A name the catalogue does not hold adds no entry.
  r.RewardAdd("不存在", 4);
  ASSERT_EQ(r.itemRewards.size(), 1u);
  EXPECT_EQ(r.itemRewards[0].Key, 31);
  EXPECT_EQ(r.itemRewards[0].Value, 2);
}

TEST(BattleReward, RoundTrip) {
  BattleRewardData r;
  ObjectBase drop;
  drop.Id = 40;
  drop.Name = "白狼";
  drop.Quality = ObjectQuality::RARE;
  r.equips = {drop};
  r.exp = 120;
  r.money = 35;
  r.fame = 2;
  r.itemRewards = {IntToInt{31, 1}};
  const std::string text = engine::json::Write(r);
  BattleRewardData back;
  ASSERT_TRUE(engine::json::Read(text, back).IsOk());
  EXPECT_EQ(engine::json::Write(back), text);
  // Checked on its own, because equal texts would also result if writing left the field out.
  EXPECT_EQ(back.equips[0].Quality, ObjectQuality::RARE);
}

}  // namespace
}  // namespace tolvarin
