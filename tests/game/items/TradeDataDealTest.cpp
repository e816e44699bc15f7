/*
 * Follows a trade from the shop's side and the player's: restocking by the clock, reading a typed
 * amount, paying in money, fame or an item, and selling from the bag. A purchase touches three
 * places, namely the slot's stock, the player's funds and the backpack, and the tests compare them
 * together so that a refused deal shows no partial change. Refusals are told through
 * MessageHelper, either as info lines or as alerts. That queue outlives a test, so the fixture
 * resets it before and after, and loops over cases reset it again wherever they look for messages.
 */
#include "game/items/TradeDataDeal.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "game/base/MessageHelper.h"
#include "game/characters/CompanionData.h"
#include "game/items/InventoryMgr.h"
#include "game/items/TradeData.h"
#include "game/session/GameMgr.h"
#include "tests/game/items/ItemBuilders.h"
#include "tests/support/BareSession.h"

namespace tolvarin {
namespace {

// Stock starts full, with Num equal to MaxNum. A price of -1 means the slot sets none and the
// catalogue's buy price is used. Price type 0 is paid in money, 1 in fame and 2 in units of
// priceItem.
TradeSlotData Offer(const std::string& name, int type, int price, int priceType, int num,
                    const std::string& priceItem = "") {
  TradeSlotData s;
  s.Name = name;
  s.Type = type;
  s.Price = price;
  s.PriceType = priceType;
  s.PriceItem = priceItem;
  s.Num = num;
  s.MaxNum = num;
  return s;
}

class TradeDataDealTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MessageHelper::Reset();
    ItemBase bun = test::Item(1, "包子");
    // Buying and selling prices differ on purpose: a sale of 3 must bring 36, and would bring 30
    // if the buy price were used.
    bun.BuyPrice = 10;
    bun.SetSellPrice(12);
    GameMgr::InData().Items = {bun, test::Item(2, "人参")};
    EquipmentBase sword = test::Piece(3, "铁剑", EquipType::Weapon);
    sword.BuyPrice = 50;
    GameMgr::InData().Equips = {sword};
    // GameMgr::Player() works on the companion list, so this entry is what the deals charge: 100
    // money and 50 fame unless a case sets other values.
    CompanionData player;
    player.Npc.Name = "林青";
    player.Npc.SetMoney(100);
    player.Npc.Fame = 50;
    GameMgr::RtData().Companion.push_back(player);
  }
  void TearDown() override { MessageHelper::Reset(); }

  static NpcData& Player() { return GameMgr::Player(); }
  static std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (const auto& line : MessageHelper::PendingInfo())
      out.push_back(line.Text);
    return out;
  }
  // Matches part of a line, so wording around the expected text does not matter. Alerted compares
  // the whole alert.
  static bool Said(const std::string& text) {
    for (const std::string& line : Lines()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  static bool Alerted(const std::string& text) {
    for (const std::string& alert : MessageHelper::PendingAlerts()) {
      if (alert == text) return true;
    }
    return false;
  }

  test::BareSession game;
};

// The clock counts 24 hours a day: from day 3 hour 10 to day 5 hour 9 is 47 hours, which leaves 1
// of 48. In the same way 416 days and 14 hours make 416 * 24 + 14 = 9998.
TEST(TradeDataRestock, OnlyWhenTheTimeHasComeAndStrictlyLater) {
  struct Case {
    int refreshTime;
    TimeData last, now;
    bool restocks;
    std::string title;
  };
  const Case cases[] = {
      // Exactly the period after: restocks; the countdown starts afresh.
      {48, {3, 10}, {5, 10}, true, "交易:店(库存刷新:48小时)"},
      {48, {3, 10}, {5, 9}, false, "交易:店(库存刷新:1小时)"},
      {48, {3, 10}, {6, 0}, true, "交易:店(库存刷新:48小时)"},
      // The same hour is not later, even for a period of 0.
      {0, {3, 10}, {3, 10}, false, "交易:店(库存刷新:0小时)"},
      {0, {3, 10}, {3, 11}, true, "交易:店(库存刷新:0小时)"},
      {9998, {0, 0}, {416, 14}, true, "交易:店(库存刷新:9998小时)"},
      {9998, {0, 0}, {416, 13}, false, "交易:店(库存刷新:1小时)"},
      // 9999 and above never restock and show no countdown.
      {9999, {0, 0}, {5000, 0}, false, "交易:店"},
      {20000, {0, 0}, {5000, 0}, false, "交易:店"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.refreshTime) + " at " + c.now.ToString());
    TradeData shop;
    shop.Name = "店";
    shop.RefreshTime = c.refreshTime;
    shop.LastRefresh = c.last;
    // An empty slot with room for 20 makes a restock visible in Num.
    shop.Slots = {Offer("包子", 0, -1, 0, 0)};
    shop.Slots[0].MaxNum = 20;
    // Opening must come before the title is read, because a restock moves LastRefresh to now and
    // the countdown then starts again from the full period.
    EXPECT_EQ(shop.RefreshOnOpen(c.now), c.restocks);
    EXPECT_EQ(shop.Slots[0].Num, c.restocks ? 20 : 0);
    EXPECT_EQ(shop.LastRefresh, c.restocks ? c.now : c.last);
    EXPECT_EQ(shop.Title(c.now), c.title);
  }
}

// The whole text has to be one number, apart from spaces around it and a leading plus. So 1.5, 1e3
// and 0x10 are refused rather than read up to the first odd character, and 007 is plain 7, not
// octal. INT_MAX still passes, and one more is refused instead of wrapping.
TEST(TradeDataAmount, WholeBaseTenNumbersOfAtLeastOne) {
  struct Case {
    const char* text;
    std::optional<int> amount;
  };
  const Case cases[] = {
      {"1", 1},
      {"999", 999},
      {"007", 7},
      {" 12 ", 12},
      {"+5", 5},
      {"2147483647", INT_MAX},
      {"0", std::nullopt},
      {"-3", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"+", std::nullopt},
      {"abc", std::nullopt},
      {"1.5", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      {"3个", std::nullopt},
      {"１２", std::nullopt},  // full-width digits
      {"2147483648", std::nullopt},
      {"99999999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TradeDataDeal::ParseAmount(c.text), c.amount);
  }
}

// Each currency has one affordable and one short case: 100 - 30 leaves 70 money, 50 - 40 leaves 10
// fame, and 3 ginseng pay a price of 3. One unit short, as with 101 against 100, must leave funds,
// stock and bag as they were.
TEST_F(TradeDataDealTest, EachPriceTypePaysWithItsCurrency) {
  struct Case {
    int priceType;
    int price;
    int ginseng;
    bool bought;
    float money;
    int fame;
    int ginsengLeft;
    std::string shortLine;
  };
  const Case cases[] = {
      {0, 30, 0, true, 70, 50, 0, ""},  {0, 101, 0, false, 100, 50, 0, "金钱不足！"},
      {1, 40, 0, true, 100, 10, 0, ""}, {1, 51, 0, false, 100, 50, 0, "声望不足！"},
      {2, 3, 3, true, 100, 50, 0, ""},  {2, 3, 2, false, 100, 50, 2, "数量不足！"},
  };
  for (const Case& c : cases) {
    // Player and messages are put back for each row, since a purchase in one row would otherwise
    // change the funds of the next.
    SCOPED_TRACE(std::to_string(c.priceType) + " " + std::to_string(c.price));
    MessageHelper::Reset();
    Player().SetMoney(100);
    Player().Fame = 50;
    Player().Backpack.ItemSlots.clear();
    if (c.ginseng > 0) InventoryMgr::AddItem("人参", c.ginseng, false);
    TradeData shop;
    shop.Slots = {Offer("包子", 0, c.price, c.priceType, 5, "人参")};
    EXPECT_EQ(TradeDataDeal::BuyOne(shop, shop.Slots[0]), c.bought);
    EXPECT_FLOAT_EQ(Player().GetMoney(), c.money);
    EXPECT_EQ(Player().Fame, c.fame);
    EXPECT_EQ(InventoryMgr::GetItemNum("人参"), c.ginsengLeft);
    EXPECT_EQ(InventoryMgr::GetItemNum("包子"), c.bought ? 1 : 0);
    EXPECT_EQ(shop.Slots[0].Num, c.bought ? 4 : 5);
    if (!c.shortLine.empty()) {
      EXPECT_TRUE(Said(c.shortLine)) << c.shortLine;
    }
  }
}

// Prices are scaled by Multi and cut down to whole numbers: 33 * 1.5 = 49.5 shows as 49. The slot
// without a price uses the bun's buy price, 10 * 1.5 = 15. Behind the slash stands what the player
// holds of that currency.
TEST_F(TradeDataDealTest, PriceLineNamesTheCurrencyAndWhatThePlayerHolds) {
  InventoryMgr::AddItem("人参", 2, false);
  TradeData shop;
  shop.Multi = 1.5f;
  shop.Slots = {Offer("包子", 0, 33, 0, 5), Offer("包子", 0, 10, 1, 5),
                Offer("包子", 0, -1, 2, 5, "人参")};
  EXPECT_EQ(TradeDataDeal::PriceLine(shop, shop.Slots[0]), "售价:49/100");
  EXPECT_EQ(TradeDataDeal::PriceLine(shop, shop.Slots[1]), "所需声望:15/50");
  EXPECT_EQ(TradeDataDeal::PriceLine(shop, shop.Slots[2]), "所需人参:15/2");
}

// The price of 1 is well within the player's 100, so the missing stock is the sole reason for the
// refusal.
TEST_F(TradeDataDealTest, AnEmptyStockSellsNothing) {
  TradeData shop;
  shop.Slots = {Offer("包子", 0, 1, 0, 0)};
  EXPECT_FALSE(TradeDataDeal::BuyOne(shop, shop.Slots[0]));
  EXPECT_TRUE(Said("库存不足！"));
  EXPECT_FLOAT_EQ(Player().GetMoney(), 100);
}

// The limit of 999 is tested before the stock: 1000 reports TooMany, while 999 gets past it and
// fails on the stock of 5. The amount 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits,
// so it has to be refused as text.
TEST_F(TradeDataDealTest, TypedPurchases) {
  using R = TradeDataDeal::BuyResult;
  struct Case {
    const char* text;
    R result;
    int bought;
    std::string line;  // a line, or the alert for text that is not a number
  };
  const Case cases[] = {
      {"3", R::Paid, 3, ""},
      {"5", R::Paid, 5, ""},
      {"6", R::OverStock, 0, "超出最大数量，当前库存：5"},
      {"999", R::OverStock, 0, "超出最大数量，当前库存：5"},
      {"1000", R::TooMany, 0, "数量不能超过999！"},
      {"0", R::NotANumber, 0, "请输入正确数值！"},
      {"-2", R::NotANumber, 0, "请输入正确数值！"},
      {"两个", R::NotANumber, 0, "请输入正确数值！"},
      {"4294967297", R::NotANumber, 0, "请输入正确数值！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    MessageHelper::Reset();
    Player().SetMoney(100);
    Player().Backpack.ItemSlots.clear();
    TradeData shop;
    shop.Slots = {Offer("包子", 0, 20, 0, 5)};
    // Five buns at 20 cost exactly the 100 the player has, so paying with the last coin must work.
    EXPECT_EQ(TradeDataDeal::BuyMany(shop, shop.Slots[0], c.text), c.result);
    EXPECT_EQ(InventoryMgr::GetItemNum("包子"), c.bought);
    EXPECT_EQ(shop.Slots[0].Num, 5 - c.bought);
    EXPECT_FLOAT_EQ(Player().GetMoney(), 100.0f - 20.0f * c.bought);
    // Text that is no valid amount raises an alert. The other refusals appear among the info
    // lines, so the two have to be looked up in different queues.
    if (c.result == R::NotANumber) {
      EXPECT_TRUE(Alerted(c.line));
    } else if (!c.line.empty()) {
      EXPECT_TRUE(Said(c.line)) << c.line;
    }
  }
}

// A slot gated at level 10 is refused below it, with the level named, and sold at and above it,
// by one click and by a typed amount alike.
TEST_F(TradeDataDealTest, ALevelGateRefusesBelowAndSellsAtAndAbove) {
  struct Case {
    int level;
    bool sold;
  };
  // 9 and 10 sit on either side of the gate, and 10 itself must already sell.
  const Case cases[] = {{0, false}, {9, false}, {10, true}, {11, true}, {60, true}};
  for (const Case& c : cases) {
    for (bool typed : {false, true}) {
      SCOPED_TRACE(std::to_string(c.level) + (typed ? " typed" : " one"));
      MessageHelper::Reset();
      Player().SetLevel(c.level);
      Player().SetMoney(100);
      Player().Backpack.ItemSlots.clear();
      TradeData shop;
      shop.Slots = {Offer("包子", 0, 20, 0, 5)};
      shop.Slots[0].NeedLevel = 10;
      EXPECT_EQ(shop.Slots[0].IsOpenAt(c.level), c.sold);
      if (typed) {
        EXPECT_EQ(TradeDataDeal::BuyMany(shop, shop.Slots[0], "2"),
                  c.sold ? TradeDataDeal::BuyResult::Paid : TradeDataDeal::BuyResult::BelowLevel);
      } else {
        EXPECT_EQ(TradeDataDeal::BuyOne(shop, shop.Slots[0]), c.sold);
      }
      // The typed path buys 2 and the click 1, so the player is left with 60 or 80 of the 100
      // money, or with all of it when refused.
      const int bought = c.sold ? (typed ? 2 : 1) : 0;
      EXPECT_EQ(InventoryMgr::GetItemNum("包子"), bought);
      EXPECT_EQ(shop.Slots[0].Num, 5 - bought);
      EXPECT_FLOAT_EQ(Player().GetMoney(), 100.0f - 20.0f * bought);
      // Checked in both directions: the line must appear on a refusal and must be absent after a
      // sale.
      EXPECT_EQ(Said("需要等级10才能购买！"), !c.sold);
    }
  }
}

// A gate of 0 lets level 0 in, so slots that set no level need no special case. The comparison
// includes the gate level: 13 is refused and 14 passes.
TEST(TradeSlotGate, NoGateIsOpenFromTheStart) {
  TradeSlotData slot;
  EXPECT_EQ(slot.NeedLevel, 0);
  EXPECT_TRUE(slot.IsOpenAt(0));
  slot.NeedLevel = 14;
  EXPECT_FALSE(slot.IsOpenAt(13));
  EXPECT_TRUE(slot.IsOpenAt(14));
  EXPECT_EQ(slot.NeedLevelText(), "需要等级14才能购买！");
}

// 999 units at a price near the top of int would wrap a 32-bit total into a small or negative
// one; the total is exact, so the purchase is refused and nothing changes hands.
TEST_F(TradeDataDealTest, HugeTotalsAreNeverWrapped) {
  // The price is 1073741826, and 999 times that is 1072668084174. Cut to a signed 32-bit int it
  // would be -1073739826, which any purse could cover. The three price types are run in turn
  // because each checks different funds.
  for (int priceType : {0, 1, 2}) {
    SCOPED_TRACE(priceType);
    MessageHelper::Reset();
    Player().SetMoney(1'000'000);
    Player().Fame = 1'000'000;
    Player().Backpack.ItemSlots.clear();
    InventoryMgr::AddItem("人参", 900, false);
    TradeData shop;
    shop.Slots = {Offer("包子", 0, INT_MAX / 2 + 3, priceType, 999, "人参")};
    EXPECT_EQ(TradeDataDeal::BuyMany(shop, shop.Slots[0], "999"),
              TradeDataDeal::BuyResult::NotPaid);
    EXPECT_EQ(InventoryMgr::GetItemNum("包子"), 0);
    EXPECT_EQ(shop.Slots[0].Num, 999);
    EXPECT_FLOAT_EQ(Player().GetMoney(), 1'000'000);
    EXPECT_EQ(Player().Fame, 1'000'000);
    EXPECT_EQ(InventoryMgr::GetItemNum("人参"), 900);
  }
}

// With no price in the slot, the sword costs its buy price of 50, so three take 150 of the 1000
// money. Equipment does not stack: each unit gets its own slot and its own message.
TEST_F(TradeDataDealTest, SeveralPiecesOfEquipmentAreEachMadeAndAnnounced) {
  Player().SetMoney(1000);
  TradeData shop;
  shop.Slots = {Offer("铁剑", 1, -1, 0, 5)};
  shop.Slots[0].MinQuality = 0;
  shop.Slots[0].MaxQuality = 3;
  EXPECT_EQ(TradeDataDeal::BuyMany(shop, shop.Slots[0], "3"), TradeDataDeal::BuyResult::Paid);
  EXPECT_EQ(Player().Backpack.EquipSlots.size(), 3u);
  int announced = 0;
  // rfind with position 0 can match only at the start of the line, so this counts the lines that
  // begin with the prefix.
  for (const std::string& line : Lines())
    announced += line.rfind("获得装备：", 0) == 0 ? 1 : 0;
  EXPECT_EQ(announced, 3);
  EXPECT_FLOAT_EQ(Player().GetMoney(), 850);
  EXPECT_EQ(shop.Slots[0].Num, 2);
}

// Buns sell at 12: three bring 36 and leave 136 money, five bring 60 and empty the stack. Asking
// for 6 of 5 sells nothing at all rather than the five that are there.
TEST_F(TradeDataDealTest, SellingFromTheBag) {
  struct Case {
    const char* text;
    bool sold;
    float money;
    int left;
    std::string message;
  };
  const Case cases[] = {
      {"3", true, 136, 2, ""},
      {"5", true, 160, 0, ""},
      {"6", false, 100, 5, "超出最大数量，当前数量：5"},
      {"0", false, 100, 5, "请输入正确数值！"},
      {"x", false, 100, 5, "请输入正确数值！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    MessageHelper::Reset();
    Player().SetMoney(100);
    Player().Backpack.ItemSlots.clear();
    InventoryMgr::AddItem("包子", 5, false);
    EXPECT_EQ(TradeDataDeal::SellItem("包子", c.text), c.sold);
    EXPECT_FLOAT_EQ(Player().GetMoney(), c.money);
    EXPECT_EQ(InventoryMgr::GetItemNum("包子"), c.left);
    if (!c.message.empty()) {
      // The cases mix refusals shown as info lines with ones raised as alerts, so either place
      // counts.
      EXPECT_TRUE(Said(c.message) || Alerted(c.message)) << c.message;
    }
  }
  // The last case above was refused, so the bag still holds five buns here. The prompt names the
  // proceeds before the sale, 3 * 12 = 36.
  EXPECT_NE(TradeDataDeal::SellPrompt("包子", "3").find("*3吗？\n你可以获得36金钱。"),
            std::string::npos);
  EXPECT_EQ(TradeDataDeal::SellPrompt("包子", "1000"), "数量不能超过999！");
  EXPECT_EQ(TradeDataDeal::SellPrompt("包子", "abc"), "");
}

// A box is delivered as an ordinary item, so both must be in the catalogue first. Type 0 costs
// 25000 and type 1 costs 50000. One coin less is refused, and so are the types 2 and -1, with the
// money left alone.
TEST_F(TradeDataDealTest, TheSupplyBoxShop) {
  GameMgr::InData().Items.push_back(test::Item(30, "初级装备补给箱"));
  GameMgr::InData().Items.push_back(test::Item(31, "初级武器补给箱"));
  struct Case {
    int type;
    float money;
    bool bought;
    float left;
    const char* box;
  };
  const Case cases[] = {
      {0, 25000, true, 0, "初级装备补给箱"},
      {0, 24999, false, 24999, "初级装备补给箱"},
      {1, 60000, true, 10000, "初级武器补给箱"},
      {1, 49999, false, 49999, "初级武器补给箱"},
      {2, 90000, false, 90000, ""},
      {-1, 90000, false, 90000, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Player().SetMoney(c.money);
    Player().Backpack.ItemSlots.clear();
    EXPECT_EQ(TradeDataDeal::BuySupplyBox(c.type), c.bought);
    EXPECT_FLOAT_EQ(Player().GetMoney(), c.left);
    if (*c.box != '\0') {
      EXPECT_EQ(InventoryMgr::GetItemNum(c.box), c.bought ? 1 : 0);
    }
  }
}

}  // namespace
}  // namespace tolvarin
