/*
 * Shows one shop offer and carries out purchases of it. UIInit stores the shop's name and the slot
 * index and fills in the goods; from then on each action looks the offer up again by these two
 * keys instead of holding a pointer, and gives up when it is not found. Buying goes through
 * TradeDataDeal, after which RefreshBoth redraws this window and the trade window. UIInit has to
 * run before the actions have an offer to work on.
 */
#include "game/ui/trade/InteractTradeWindow.h"

#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "game/base/MessageHelper.h"
#include "game/items/InventoryMgr.h"
#include "game/items/TradeData.h"
#include "game/items/TradeDataDeal.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/common/InteractUtility.h"
#include "game/ui/icons/IconView.h"
#include "game/ui/inventory/ItemViews.h"
#include "game/ui/trade/TradeLayout.h"
#include "game/ui/trade/TradeShops.h"
#include "game/ui/trade/TradeWindow.h"

namespace tolvarin {
namespace {

using engine::ui::Theme;
using trade_ui::AddText;
using trade_ui::PlaceTopLeft;

constexpr float kWidth = 1200.0f;
constexpr float kHeight = 820.0f;

}  // namespace

InteractTradeWindow::InteractTradeWindow() : BaseWindow(WndName) {
  windowType = WindowType::Popup;
  _clickBackClose = true;
  auto& card = DialogLook::AddCard(*this, kWidth, kHeight);
  icon_ = &card.Add<IconView>("Icon");
  PlaceTopLeft(*icon_, 60.0f, 60.0f, 180.0f, 180.0f);
  name_ = &AddText(card, "Name", 280.0f, 60.0f, kWidth - 360.0f, 72.0f, Theme::TitleSize);
  stock_ = &AddText(card, "Stock", 280.0f, 140.0f, 500.0f, 50.0f, Theme::BodySize);
  price_ = &AddText(card, "Price", 280.0f, 196.0f, kWidth - 360.0f, 50.0f, Theme::BodySize);
  description_ =
      &AddText(card, "Description", 60.0f, 280.0f, kWidth - 120.0f, 300.0f, Theme::BodySize, true);
  auto& row = DialogLook::AddButtonRow(card);
  DialogLook::AddButton(row, "Buy", "购买").AddListener([this] { ActionBuy(); });
  DialogLook::AddButton(row, "BuyMulti", "批量购买").AddListener([this] { ActionBuyMulti(); });
  DialogLook::AddButton(row, "Detail", "详情").AddListener([this] { ActionDetail(); });
  AddCloseButton();
}

void InteractTradeWindow::UIInit(const std::string& shop, std::size_t slot) {
  shop_ = shop;
  slot_ = slot;
  const TradeSlotData* offer = FindSlot(shop, slot);
  // With no such offer the window is neither filled nor opened here.
  if (offer == nullptr) return;
  // Type 1 is looked up as equipment and any other type as an item; ActionDetail makes the same
  // split.
  if (offer->Type == 1) {
    if (const EquipmentBase* piece = InventoryMgr::GetOriEquip(offer->Name)) {
      icon_->SetEquip(*piece);
      name_->SetText(piece->ColorName());
      description_->SetText(piece->Description);
    }
  } else if (const ItemBase* item = InventoryMgr::GetItem(offer->Name)) {
    icon_->SetItem(*item);
    name_->SetText(item->Name);
    description_->SetText(item->GetDescription());
  }
  Refresh();
  // A window already open only gets new contents; one in the middle of closing is opened again.
  if (!isOpen() || IsClosing()) Open();
}

void InteractTradeWindow::Refresh() {
  const TradeData* shop = FindShop(shop_);
  const TradeSlotData* offer = FindSlot(shop_, slot_);
  if (shop == nullptr || offer == nullptr) return;
  stock_->SetText("库存:" + std::to_string(offer->Num));
  price_->SetText(TradeDataDeal::PriceLine(*shop, *offer));
}

// The trade window may not exist, in which case only this one is redrawn.
void InteractTradeWindow::RefreshBoth() {
  Refresh();
  if (auto* trade = UIMgr::GetWnd<TradeWindow>()) trade->Refresh();
}

void InteractTradeWindow::ActionBuy() {
  TradeData* shop = FindShop(shop_);
  TradeSlotData* offer = FindSlot(shop_, slot_);
  if (shop == nullptr || offer == nullptr) return;
  TradeDataDeal::BuyOne(*shop, *offer);
  // Runs whatever came of BuyOne, as the texts are read anew from the offer.
  RefreshBoth();
}

void InteractTradeWindow::ActionBuyMulti() {
  const TradeSlotData* offer = FindSlot(shop_, slot_);
  if (offer == nullptr) return;
  // Without stock no amount could be bought, so the message takes the place of the input box.
  if (offer->Num <= 0) {
    MessageHelper::ShowInfo(TradeDataDeal::NoStockText, 1.5f);
    return;
  }
  // Copies for the callback, which runs later: if UIInit has moved the window to another offer by
  // then, the purchase still goes to the one the box was opened for.
  const std::string shopName = shop_;
  const std::size_t slot = slot_;
  InteractUtility::CreateInput(MultiTitle, "1", MultiPrompt, {},
                               [this, shopName, slot](CommonInput& box, const std::string& text) {
                                 TradeData* shop = FindShop(shopName);
                                 TradeSlotData* chosen = FindSlot(shopName, slot);
                                 if (shop == nullptr || chosen == nullptr) {
                                   box.Close();
                                   return;
                                 }
                                 using Result = TradeDataDeal::BuyResult;
                                 const Result result = TradeDataDeal::BuyMany(*shop, *chosen, text);
                                 // These three results concern the number typed and can be mended
                                 // by typing another. Every other result closes the box and
                                 // refreshes both windows.
                                 if (result == Result::NotANumber || result == Result::TooMany ||
                                     result == Result::OverStock) {
                                   return;  // the box stays for another try
                                 }
                                 box.Close();
                                 RefreshBoth();
                               });
}

void InteractTradeWindow::ActionDetail() {
  const TradeSlotData* offer = FindSlot(shop_, slot_);
  if (offer == nullptr) return;
  if (offer->Type == 1) {
    if (const EquipmentBase* piece = InventoryMgr::GetOriEquip(offer->Name)) {
      // The offer holds a range of quality, not one fixed value, so both ends are passed along.
      ItemViews::ShowEquip(*piece, true, static_cast<ObjectQuality>(offer->MinQuality),
                           static_cast<ObjectQuality>(offer->MaxQuality));
    }
  } else if (const ItemBase* item = InventoryMgr::GetItem(offer->Name)) {
    ItemViews::ShowItem(*item);
  }
}

// Gives the text as last drawn, which follows the offer only after a Refresh.
std::string InteractTradeWindow::StockText() const {
  return stock_->Text();
}
std::string InteractTradeWindow::PriceText() const {
  return price_->Text();
}

}  // namespace tolvarin
