/*
 * Offers two supply boxes: each button passes its box number to Buy, which leaves the whole
 * purchase to TradeDataDeal.
 */
#include "game/ui/trade/ShopWindow.h"

#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "game/items/TradeDataDeal.h"
#include "game/ui/common/DialogLook.h"

namespace tolvarin {

ShopWindow::ShopWindow() : BaseWindow(WndName) {
  windowType = WindowType::Normal;
  auto& card = DialogLook::AddCard(*this, 1200.0f, 620.0f);
  DialogLook::AddTitle(card, "Title").SetText("补给商店");
  // The prices are fixed text, so a change to what TradeDataDeal charges must be repeated here by
  // hand.
  DialogLook::AddBody(card, "Body").SetText("初级装备补给箱：25000金钱\n初级武器补给箱：50000金钱");
  auto& row = DialogLook::AddButtonRow(card);
  DialogLook::AddButton(row, "BuyEquipBox", "购买装备箱").AddListener([this] { Buy(0); });
  DialogLook::AddButton(row, "BuyWeaponBox", "购买武器箱").AddListener([this] { Buy(1); });
  AddCloseButton();
}

void ShopWindow::Buy(int type) {
  TradeDataDeal::BuySupplyBox(type);
}

}  // namespace tolvarin
