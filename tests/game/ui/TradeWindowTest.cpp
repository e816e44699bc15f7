/*
 * Drives the trade window and the purchase window it leads to, from a shop record in the session
 * data to the stock, money and goods left after buying. The fixture writes the items, player and
 * shop before the window manager starts; a test then sets the game time, opens the shop through
 * the presenter and presses buttons by their text. Results are read twice, from the texts on
 * screen and from the session data, so the two must agree.
 */
#include "game/ui/trade/TradeWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Node.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiQuery.h"
#include "game/base/GamePresenter.h"
#include "game/base/MessageHelper.h"
#include "game/characters/CompanionData.h"
#include "game/items/InventoryMgr.h"
#include "game/items/TradeData.h"
#include "game/session/GameMgr.h"
#include "game/ui/common/CommonInput.h"
#include "game/ui/trade/InteractTradeWindow.h"
#include "game/ui/trade/TradeGrid.h"
#include "tests/game/ui/UiTestSupport.h"
#include "tests/support/BareSession.h"

namespace tolvarin {
namespace {

// A running game with one shop of two offers, last restocked on day 3 at hour 10.
class TradeWindowTest : public test::UiFixture {
 protected:
  // The numbers later tests rely on: a price of 10 × 1.5 = 15, a purse of 100, an empty slot that
  // holds up to 5, and a restock due 48 hours after day 3 hour 10, which is day 5 hour 10.
  void SetUp() override {
    MessageHelper::Reset();
    ItemBase bun;
    bun.Id = 1;
    bun.Name = "包子";
    bun.BuyPrice = 10;
    GameMgr::InData().Items = {bun};
    CompanionData player;
    player.Npc.Name = "林青";
    player.Npc.SetMoney(100);
    GameMgr::RtData().Companion.push_back(player);
    TradeData shop;
    shop.Name = "王老板";
    shop.Multi = 1.5f;
    shop.RefreshTime = 48;
    shop.LastRefresh.Set(3, 10);
    TradeSlotData slot;
    slot.Name = "包子";
    slot.Num = 0;
    slot.MaxNum = 5;
    shop.Slots = {slot};
    GameMgr::RtData().Trades = {shop};
    UiFixture::SetUp();
  }
  void TearDown() override {
    UiFixture::TearDown();
    MessageHelper::Reset();
  }

  // The time is set first because opening is what compares it with the last restock. The check is
  // an EXPECT since ASSERT cannot be used in a function that returns a value; callers test the
  // pointer.
  TradeWindow* OpenAt(int day, int hour) {
    GameMgr::RtData().Time.Set(day, hour);
    EXPECT_TRUE(GamePresenter::Current().OpenTrade("王老板", 0));
    Step();
    return UIMgr::GetWnd<TradeWindow>();
  }
  void Press(const std::string& text) {
    engine::ui::Button* button = engine::ui::FindButtonByText(app.Root(), text);
    ASSERT_NE(button, nullptr) << "no button " << text;
    ClickCentre(*button);
  }
  // Reads the session data, not the window, and always the first slot, 包子.
  static int Stock() { return GameMgr::RtData().Trades[0].Slots[0].Num; }

  test::BareSession game;
};

TEST_F(TradeWindowTest, OpeningRestocksOnlyOnceTheTimeHasCome) {
  // Day 5 hour 9 is 47 hours after the last restock, so 1 hour is left and the slot stays at 0.
  TradeWindow* window = OpenAt(5, 9);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->TitleText(), "交易:王老板(库存刷新:1小时)");
  EXPECT_EQ(Stock(), 0);
  ASSERT_EQ(window->Grids().size(), 1u);
  EXPECT_EQ(window->Grids()[0]->StockText(), "库存:0");
  EXPECT_EQ(window->Grids()[0]->PriceText(), "15");
  window->Close();
  Step(2);
  // One hour later the 48 hours are full: the slot is filled to its maximum of 5 and the countdown
  // starts again at 48.
  window = OpenAt(5, 10);
  EXPECT_EQ(window->TitleText(), "交易:王老板(库存刷新:48小时)");
  EXPECT_EQ(Stock(), 5);
  EXPECT_EQ(window->Grids()[0]->StockText(), "库存:5");
  EXPECT_FALSE(GamePresenter::Current().OpenTrade("没有的店", 0));
}

// A slot gated at level 5 is not offered below it and is offered from it on.
TEST_F(TradeWindowTest, AGatedSlotShowsOnlyFromItsLevel) {
  ItemBase root;
  root.Id = 2;
  root.Name = "人参";
  root.BuyPrice = 30;
  GameMgr::InData().Items.push_back(root);
  TradeSlotData gated;
  gated.Name = "人参";
  gated.Num = 1;
  gated.MaxNum = 1;
  gated.NeedLevel = 5;
  GameMgr::RtData().Trades[0].Slots.push_back(gated);
  // Counts active grids only, as a grid may exist in the window without being shown.
  const auto shown = [] {
    int n = 0;
    for (const TradeGrid* grid : UIMgr::GetWnd<TradeWindow>()->Grids())
      n += grid->ActiveSelf() ? 1 : 0;
    return n;
  };
  // 4 and 5 are the two sides of the limit. The window is not closed between rounds, so opening it
  // again has to bring the grids up to the new level.
  for (int level : {0, 4, 5, 6}) {
    SCOPED_TRACE(level);
    GameMgr::Player().SetLevel(level);
    ASSERT_NE(OpenAt(5, 10), nullptr);
    EXPECT_EQ(shown(), level >= 5 ? 2 : 1);
    EXPECT_EQ(engine::ui::FindButtonByText(app.Root(), "人参") != nullptr, level >= 5);
  }
}

TEST_F(TradeWindowTest, BuyingOneAndATypedAmountThroughThePurchaseWindow) {
  OpenAt(5, 10);
  Press("包子");
  Step();
  auto* purchase = UIMgr::GetWnd<InteractTradeWindow>();
  ASSERT_NE(purchase, nullptr);
  // Unit price, then the money the player holds.
  EXPECT_EQ(purchase->PriceText(), "售价:15/100");
  Press("购买");
  EXPECT_EQ(InventoryMgr::GetItemNum("包子"), 1);
  EXPECT_EQ(purchase->StockText(), "库存:4");
  // 100 − 15 = 85, and the trade window behind must show the reduced stock as well.
  EXPECT_EQ(purchase->PriceText(), "售价:15/85");
  EXPECT_EQ(UIMgr::GetWnd<TradeWindow>()->Grids()[0]->StockText(), "库存:4");

  Press("批量购买");
  Step();
  // Collects the input boxes in the popup layer, leaving out those already marked for destruction,
  // which can still be among its children.
  auto boxes = [] {
    std::vector<CommonInput*> found;
    engine::Node* layer = UIMgr::PopupTrans();
    for (std::size_t i = 0; layer != nullptr && i < layer->ChildCount(); ++i) {
      auto* box = dynamic_cast<CommonInput*>(layer->ChildAt(i));
      if (box != nullptr && !box->IsPendingDestroy()) found.push_back(box);
    }
    return found;
  };
  ASSERT_EQ(boxes().size(), 1u);
  CommonInput* box = boxes()[0];
  // One more than the 4 left in stock, so the purchase must be refused as a whole.
  box->Field()->SetText("5");
  box->Confirm();
  Step();
  EXPECT_TRUE(test::ShowsTextUnder(app.Root(), "超出最大数量，当前库存：4"));
  EXPECT_EQ(boxes().size(), 1u) << "too many keeps the box";
  box->Field()->SetText("4");
  box->Confirm();
  Step(2);
  EXPECT_TRUE(boxes().empty()) << "a purchase closes the box";
  // 1 bought singly and 4 by amount make 5, which empties the stock and costs 5 × 15 = 75 of the
  // 100.
  EXPECT_EQ(InventoryMgr::GetItemNum("包子"), 5);
  EXPECT_EQ(Stock(), 0);
  EXPECT_FLOAT_EQ(GameMgr::Player().GetMoney(), 25);
}

}  // namespace
}  // namespace tolvarin
