/*
 * Covers the shop record itself: its creation values, the unit price, restocking and the JSON
 * round trip. A unit price starts from the slot's own price or, at -1, from the buy price found in
 * the catalogue, and is then scaled by the shop's multiplier. The fixture fills the session's item
 * and equipment lists, which ItemCatalogue::Current() reads, and the game clock comes from the
 * same session.
 */
#include "game/items/TradeData.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/json/Reflect.h"
#include "game/items/EquipmentBase.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemCatalogue.h"
#include "game/session/GameMgr.h"
#include "game/world/WorldMgr.h"
#include "tests/support/BareSession.h"

namespace tolvarin {
namespace {

// Takes stock and capacity separately, so a slot can start empty, full or overfull.
TradeSlotData Slot(const std::string& name, int type, int price, int num, int maxNum) {
  TradeSlotData s;
  s.Name = name;
  s.Type = type;
  s.Price = price;
  s.Num = num;
  s.MaxNum = maxNum;
  return s;
}

class TradeDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ItemBase bun;
    bun.Id = 1;
    bun.Name = "包子";
    bun.BuyPrice = 10;
    GameMgr::InData().Items = {bun};
    EquipmentBase sword;
    sword.Id = 2;
    sword.Name = "铁剑";
    // An odd buy price leaves a fraction when scaled by 1.5, which makes the rounding visible.
    sword.BuyPrice = 101;
    GameMgr::InData().Equips = {sword};
  }

  test::BareSession game;
};

TEST_F(TradeDataTest, CreationValues) {
  const TradeData shop;
  EXPECT_FLOAT_EQ(shop.Multi, 1);
  EXPECT_EQ(shop.RefreshTime, 48);
  EXPECT_EQ(shop.LastRefresh.Day, 0);
  EXPECT_EQ(shop.LastRefresh.Hour, 0);
  EXPECT_EQ(TradeSlotData().Price, -1);
}

// Fractions are dropped: 49.5 gives 49, 151.5 gives 151 and 3.5 gives 3. Type 1 finds the sword
// among the equipment. A name the catalogue does not know has no price to fall back on and costs
// 0.
TEST_F(TradeDataTest, UnitPrice) {
  struct Case {
    float multi;
    TradeSlotData slot;
    int price;
  };
  const Case cases[] = {
      {1.5f, Slot("包子", 0, 33, 1, 1), 49},   {1.5f, Slot("包子", 0, -1, 1, 1), 15},
      {1.5f, Slot("铁剑", 1, -1, 1, 1), 151},  {0.5f, Slot("铁剑", 1, 7, 1, 1), 3},
      {1, Slot("没有的东西", 0, -1, 1, 1), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot.Name + " " + std::to_string(c.slot.Price));
    TradeData shop;
    shop.Multi = c.multi;
    EXPECT_EQ(shop.GetPrice(c.slot, ItemCatalogue::Current()), c.price);
  }
}

// A multiplier from a save or the content may be any float: the price holds at the ends of int.
TEST_F(TradeDataTest, AbsurdMultipliersGiveAPriceWithinRange) {
  struct Case {
    float multi;
    TradeSlotData slot;
    int price;
  };
  // 3.4e38 is close to the largest float, so times 101 it leaves that range altogether. Converting
  // such a value to int without a limit is undefined in C++, hence the expected INT_MAX and
  // INT_MIN.
  const Case cases[] = {
      {1e30f, Slot("包子", 0, 33, 1, 1), INT_MAX},
      {3.4e38f, Slot("铁剑", 1, -1, 1, 1), INT_MAX},
      {-1e30f, Slot("包子", 0, 33, 1, 1), INT_MIN},
      {-3.4e38f, Slot("铁剑", 1, -1, 1, 1), INT_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.multi);
    TradeData shop;
    shop.Multi = c.multi;
    EXPECT_EQ(shop.GetPrice(c.slot, ItemCatalogue::Current()), c.price);
  }
}

// Refresh sets the stock to MaxNum in both directions: 0 rises to 20, and an overfull 9 drops to
// 2. It asks for no elapsed time, since that decision belongs to RefreshOnOpen.
TEST_F(TradeDataTest, RefreshRestocksAndStampsTheGameClock) {
  GameMgr::RtData().Time.Set(5, 10);
  TradeData shop;
  shop.Slots = {Slot("包子", 0, -1, 0, 20), Slot("铁剑", 1, -1, 3, 3), Slot("包子", 0, 5, 9, 2)};
  shop.Refresh(WorldMgr::Time());
  EXPECT_EQ(shop.LastRefresh.Day, 5);
  EXPECT_EQ(shop.LastRefresh.Hour, 10);
  EXPECT_EQ(shop.Slots[0].Num, 20);
  EXPECT_EQ(shop.Slots[1].Num, 3);
  EXPECT_EQ(shop.Slots[2].Num, 2);
  // The stamp is a copy: the clock moving on does not move it.
  WorldMgr::Time().Set(6, 1);
  EXPECT_EQ(shop.LastRefresh.Day, 5);
}

// The slot carries values away from their defaults, and LastRefresh is a nested record, so both
// levels have to survive. PriceItem and the hour are read back directly because equal texts would
// not reveal a field left out of both writes.
TEST_F(TradeDataTest, RoundTrip) {
  TradeData shop;
  shop.Name = "小卖部";
  shop.Multi = 1.25f;
  shop.RefreshTime = 9999;
  shop.LastRefresh.Set(3, 10);
  TradeSlotData s = Slot("铁剑", 1, 80, 2, 4);
  s.PriceType = 2;
  s.PriceItem = "金币";
  s.MinQuality = 1;
  s.MaxQuality = 3;
  shop.Slots = {s};
  const std::string text = engine::json::Write(shop);
  TradeData back;
  ASSERT_TRUE(engine::json::Read(text, back).IsOk());
  EXPECT_EQ(engine::json::Write(back), text);
  EXPECT_EQ(back.Slots[0].PriceItem, "金币");
  EXPECT_EQ(back.LastRefresh.Hour, 10);
}

}  // namespace
}  // namespace tolvarin
