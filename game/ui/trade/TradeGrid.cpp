/*
 * Draws one shop offer as a cell and opens the purchase window for it on a click. UIInit stores
 * the shop name and slot, sets the goods and the currency, then calls Refresh for the stock and
 * price, which can be redrawn on their own afterwards. Refresh works from the stored pair, so
 * UIInit must come first.
 */
#include "game/ui/trade/TradeGrid.h"

#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "game/items/InventoryMgr.h"
#include "game/items/TradeData.h"
#include "game/items/TradeDataDeal.h"
#include "game/ui/UIMgr.h"
#include "game/ui/icons/IconView.h"
#include "game/ui/trade/InteractTradeWindow.h"
#include "game/ui/trade/TradeLayout.h"
#include "game/ui/trade/TradeShops.h"

namespace tolvarin {

using engine::ui::Theme;
using trade_ui::AddText;
using trade_ui::PlaceTopLeft;

TradeGrid::TradeGrid() : Button("TradeGrid") {
  Width = CellWidth;
  Height = CellHeight;
  SetLabelShown(false);
  icon_ = &Add<IconView>("Icon");
  // Centred in the cell's height: 11 + 110 + 11 = 132.
  PlaceTopLeft(*icon_, 14.0f, 11.0f, 110.0f, 110.0f);
  name_ = &AddText(*this, "Name", 144.0f, 14.0f, 600.0f, 56.0f, Theme::BodySize);
  stock_ = &AddText(*this, "Stock", 144.0f, 76.0f, 400.0f, 44.0f, Theme::CaptionSize);
  currency_ = &Add<IconView>("Currency");
  PlaceTopLeft(*currency_, 780.0f, 36.0f, 60.0f, 60.0f);
  price_ = &AddText(*this, "Price", 856.0f, 40.0f, 250.0f, 52.0f, Theme::BodySize);
  // Reads shop_ and slot_ at the time of the click, so a cell given another offer opens that one.
  AddListener([this] {
    if (auto* window =
            dynamic_cast<InteractTradeWindow*>(UIMgr::OpenWnd(InteractTradeWindow::WndName))) {
      window->UIInit(shop_, slot_);
    }
  });
}

void TradeGrid::UIInit(const std::string& shop, std::size_t slot) {
  shop_ = shop;
  slot_ = slot;
  const TradeSlotData* offer = FindSlot(shop, slot);
  if (offer == nullptr) return;
  // The goods' plain name, so the cell is found by it; the label stays hidden.
  SetText(offer->Name);
  // Goods that the lookup does not find are shown by the raw name from the offer, and no icon is
  // set for them.
  if (offer->Type == 0) {
    if (const ItemBase* item = InventoryMgr::GetItem(offer->Name)) {
      icon_->SetItem(*item);
      name_->SetText(item->ColorName());
    } else {
      name_->SetText(offer->Name);
    }
  } else if (const EquipmentBase* piece = InventoryMgr::GetOriEquip(offer->Name)) {
    icon_->SetEquip(*piece);
    name_->SetText(piece->ColorName());
  } else {
    name_->SetText(offer->Name);
  }
  // Type 2 is paid with the item named in PriceItem, type 1 with fame, anything else with money.
  if (offer->PriceType == 2) {
    if (const ItemBase* payment = InventoryMgr::GetItem(offer->PriceItem)) {
      currency_->SetItem(*payment);
    }
  } else if (offer->PriceType == 1) {
    currency_->Set(IconKind::Item, "声望", -1, "Icons/Fame");
  } else {
    currency_->Set(IconKind::Item, "金钱", -1, "Icons/Coin");
  }
  Refresh();
}

void TradeGrid::Refresh() {
  const TradeData* shop = FindShop(shop_);
  const TradeSlotData* offer = FindSlot(shop_, slot_);
  if (shop == nullptr || offer == nullptr) return;
  stock_->SetText("库存:" + std::to_string(offer->Num));
  price_->SetText(std::to_string(TradeDataDeal::UnitPrice(*shop, *offer)));
}

// The label may hold a coloured name, so the plain form is returned.
std::string TradeGrid::NameText() const {
  return name_->PlainText();
}
std::string TradeGrid::StockText() const {
  return stock_->Text();
}
std::string TradeGrid::PriceText() const {
  return price_->Text();
}

}  // namespace tolvarin
