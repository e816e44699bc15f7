/*
 * Builds the trade card once and refills it for each shop it is shown on. The constructor adds the
 * fixed widgets; UIInit then finds the shop, restocks it, fills the offer rows and the bag, and
 * opens the window. A click on a bag row leads through ActionSell to an input box, and a completed
 * sale comes back to Refresh, which repaints the rows and the bag. Both kinds of row are pooled:
 * added when more are needed, hidden when fewer are. bagItems_ holds the item name behind each
 * visible bag row.
 */
#include "game/ui/trade/TradeWindow.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Theme.h"
#include "game/characters/NpcData.h"
#include "game/characters/PeopleState.h"
#include "game/items/InventoryMgr.h"
#include "game/items/TradeData.h"
#include "game/items/TradeDataDeal.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/common/InteractUtility.h"
#include "game/ui/icons/IconView.h"
#include "game/ui/trade/TradeGrid.h"
#include "game/ui/trade/TradeLayout.h"
#include "game/ui/trade/TradeShops.h"
#include "game/world/WorldState.h"

namespace tolvarin {
namespace {

using engine::ui::Theme;
using trade_ui::AddText;
using trade_ui::PlaceTopLeft;

constexpr float kWidth = 2360.0f;
constexpr float kHeight = 1300.0f;
constexpr float kTop = 260.0f;
constexpr float kBottom = 120.0f;
constexpr float kShopX = 48.0f;
constexpr float kShopWidth = TradeGrid::CellWidth + 40.0f;
constexpr float kBagX = kShopX + kShopWidth + 48.0f;
constexpr float kBagWidth = kWidth - kBagX - 48.0f;
// The lists are 1300 - 260 - 120 = 920 high, so eight bag rows fit one view: 8 × 100, 7 gaps of 12
// and 20 of padding make 904.
constexpr float kBagCellHeight = 100.0f;

// Makes a scroll view with a vertical list as its content; the view comes back through scroll, the
// list as the result. FitHeight lets the list grow with its rows, which gives the view a range to
// scroll.
engine::ui::VerticalLayout& AddList(engine::ui::Panel& card, const char* name, float x, float width,
                                    engine::ui::ScrollView*& scroll) {
  scroll = &card.Add<engine::ui::ScrollView>(std::string(name) + "Scroll");
  PlaceTopLeft(*scroll, x, kTop, width, kHeight - kTop - kBottom);
  auto& list = scroll->ReplaceContent<engine::ui::VerticalLayout>(name);
  list.Width = width;
  list.FitHeight = true;
  list.Spacing = 12.0f;
  list.Pad = {10.0f, 10.0f, 10.0f, 10.0f};
  return list;
}

}  // namespace

TradeWindow::TradeWindow() : BaseWindow(WndName) {
  windowType = WindowType::Normal;
  auto& card = DialogLook::AddCard(*this, kWidth, kHeight);
  owner_ = &card.Add<IconView>("Owner");
  PlaceTopLeft(*owner_, 48.0f, 36.0f, 150.0f, 150.0f);
  title_ = &AddText(card, "Title", 230.0f, 40.0f, kWidth - 560.0f, 80.0f, Theme::TitleSize);
  AddText(card, "ShopHeader", kShopX + 10.0f, 196.0f, 400.0f, 56.0f, Theme::BodySize)
      .SetText("商品");
  AddText(card, "BagHeader", kBagX + 10.0f, 196.0f, 600.0f, 56.0f, Theme::BodySize)
      .SetText("背包（点击物品出售）");
  shopList_ = &AddList(card, "ShopList", kShopX, kShopWidth, shopScroll_);
  bagList_ = &AddList(card, "BagList", kBagX, kBagWidth, bagScroll_);
  bagEmpty_ =
      &AddText(card, "BagEmpty", kBagX + 20.0f, kTop + 20.0f, 600.0f, 56.0f, Theme::BodySize);
  bagEmpty_->SetText("背包里没有物品");
  bagEmpty_->TextColor = Theme::PlaceholderText();
  // Paging as well as the wheel and dragging: a page is the view's height, less one row.
  auto pager = [&card](engine::ui::ScrollView* scroll, float x, const char* name, const char* text,
                       float sign) {
    auto& button = card.Add<engine::ui::Button>(name, text);
    PlaceTopLeft(button, x, kHeight - kBottom + 16.0f, 200.0f, 76.0f);
    button.AddListener([scroll, sign] {
      // Moving one row less than the view keeps a row of the old page in sight. The result is held
      // between 0 and MaxOffsetY: a page of 600 up from 100 lands on 0, not -500.
      const float page = scroll->ViewportHeight() - TradeGrid::CellHeight;
      float offset = scroll->OffsetY() + sign * page;
      offset = offset < 0.0f ? 0.0f : offset > scroll->MaxOffsetY() ? scroll->MaxOffsetY() : offset;
      scroll->StopMovement();
      scroll->SetOffset(0.0f, offset);
    });
  };
  pager(shopScroll_, kShopX + kShopWidth - 420.0f, "ShopUp", "上一页", -1.0f);
  pager(shopScroll_, kShopX + kShopWidth - 200.0f, "ShopDown", "下一页", 1.0f);
  pager(bagScroll_, kBagX + kBagWidth - 420.0f, "BagUp", "背包上页", -1.0f);
  pager(bagScroll_, kBagX + kBagWidth - 200.0f, "BagDown", "背包下页", 1.0f);
  purse_ = &AddText(card, "Purse", kShopX + 10.0f, kHeight - kBottom + 24.0f, 700.0f, 64.0f,
                    Theme::BodySize);
  AddCloseButton();
}

void TradeWindow::UIInit(const std::string& shop, int type) {
  shop_ = shop;
  TradeData* found = FindShop(shop);
  // An unknown name is only logged: the return comes before anything is filled or opened.
  if (found == nullptr) {
    engine::Log::Debug("TradeWindow: no shop " + shop);
    return;
  }
  const TimeData& now = *WorldState::Current().Time;
  // Restocking comes before the title and the slots are read, so both show the shop as it stands
  // afterwards.
  found->RefreshOnOpen(now);
  title_->SetText(found->Title(now));
  if (type == 1) {
    owner_->Set(IconKind::Object, shop, -1, "Icons/Objects/" + shop);
  } else {
    owner_->SetNpc(shop, false, 0);
  }
  // All pooled rows are hidden first, so that rows left from a shop with more offers do not stay
  // on show.
  for (TradeGrid* grid : grids_)
    grid->SetActive(false);
  // A slot gated above the player's level is not offered yet.
  const int level = PeopleState::Current().Player().GetLevel();
  std::size_t shown = 0;
  // shown counts rows and i counts slots, and they part at the first gated slot: if slot 1 of
  // slots 0 to 2 is gated, rows 0 and 1 carry slots 0 and 2. The row is therefore given i, the
  // index into the shop's own Slots.
  for (std::size_t i = 0; i < found->Slots.size(); ++i) {
    if (!found->Slots[i].IsOpenAt(level)) continue;
    if (grids_.size() <= shown) grids_.push_back(&shopList_->Add<TradeGrid>());
    grids_[shown]->SetActive(true);
    grids_[shown]->UIInit(shop, i);
    ++shown;
  }
  shopList_->MarkLayoutDirty();
  shopScroll_->ScrollToTop();
  RefreshBag();
  bagScroll_->ScrollToTop();
  // A window that is already open is only refilled; one that is closing is opened again.
  if (!isOpen() || IsClosing()) Open();
}

// Repaints only the rows in use. The choice of slots by level and the restock are made in UIInit
// and not repeated here.
void TradeWindow::Refresh() {
  for (TradeGrid* grid : grids_) {
    if (grid->ActiveSelf()) grid->Refresh();
  }
  RefreshBag();
}

void TradeWindow::RefreshBag() {
  bagItems_.clear();
  const NpcData& player = PeopleState::Current().Player();
  std::vector<std::pair<const ItemBase*, int>> held;
  for (const ItemSlot& slot : player.Backpack.ItemSlots) {
    // An id without a known item gets no row, so a row's index is a position in held, not in the
    // backpack.
    if (const ItemBase* item = InventoryMgr::GetItem(slot.Id)) held.emplace_back(item, slot.Num);
  }
  // Rows are added here but not removed, so the pool stays as large as the fullest bag shown so
  // far.
  while (bagCells_.size() < held.size()) {
    auto& cell = bagList_->Add<engine::ui::Button>("BagCell");
    cell.Width = kBagWidth - 20.0f;
    cell.Height = kBagCellHeight;
    auto& icon = cell.Add<IconView>("Icon");
    PlaceTopLeft(icon, 10.0f, 10.0f, 80.0f, 80.0f);
    if (engine::ui::Label* label = cell.GetLabel()) {
      PlaceTopLeft(*label, 110.0f, 0.0f, kBagWidth - 150.0f, kBagCellHeight);
      label->FontSize = Theme::BodySize;
      // Body text that shrinks for a long name; a larger text size grows it inside the row.
      label->BestFit = true;
      label->MaxFontSize = static_cast<int>(Theme::BodySize);
      label->ScalesBox = false;
      label->Wrap = false;
      label->Vertical = engine::ui::VAlign::Middle;
      label->Horizontal = engine::ui::HAlign::Left;
    }
    // The listener keeps the row's position rather than an item name, because the same row shows
    // other items later. The name is looked up in bagItems_ at the moment of the click.
    const std::size_t index = bagCells_.size();
    cell.AddListener([this, index] {
      if (index < bagItems_.size()) ActionSell(bagItems_[index]);
    });
    bagCells_.push_back(&cell);
  }
  for (std::size_t i = 0; i < bagCells_.size(); ++i) {
    engine::ui::Button& cell = *bagCells_[i];
    const bool used = i < held.size();
    cell.SetActive(used);
    if (!used) continue;
    const ItemBase& item = *held[i].first;
    // Used rows come first and in order, so bagItems_[i] names the item shown by bagCells_[i].
    bagItems_.push_back(item.Name);
    cell.SetName("出售:" + item.Name);
    cell.SetText(item.ColorName() + " ×" + std::to_string(held[i].second) +
                 "   售价:" + std::to_string(item.GetSellPrice()));
    if (auto* icon = dynamic_cast<IconView*>(cell.Find("Icon"))) icon->SetItem(item);
  }
  bagEmpty_->SetActive(held.empty());
  bagList_->MarkLayoutDirty();
  purse_->SetText("金钱:" + std::to_string(static_cast<long long>(player.GetMoney())) +
                  "    声望:" + std::to_string(player.Fame));
}

void TradeWindow::ActionSell(const std::string& item) {
  const std::string first = TradeDataDeal::SellPrompt(item, "1");
  // Both callbacks hold their own copy of the name: item may refer to an entry of bagItems_, which
  // RefreshBag clears.
  InteractUtility::CreateInput(
      SellTitle, "1", first,
      [item](engine::ui::Label& title, const std::string& text) {
        const std::string prompt = TradeDataDeal::SellPrompt(item, text);
        // An empty prompt leaves the last title standing.
        if (!prompt.empty()) title.SetText(prompt);
      },
      [this, item](CommonInput& box, const std::string& text) {
        // A refused sale leaves the box open for another amount.
        if (!TradeDataDeal::SellItem(item, text)) return;
        box.Close();
        Refresh();
      });
}

std::string TradeWindow::TitleText() const {
  return title_->Text();
}

// Leaves out the pooled rows that are hidden at the moment.
std::vector<TradeGrid*> TradeWindow::Grids() const {
  std::vector<TradeGrid*> shown;
  for (TradeGrid* grid : grids_) {
    if (grid->ActiveSelf()) shown.push_back(grid);
  }
  return shown;
}

// Gives the plain item names, without the count and price that the rows display.
std::vector<std::string> TradeWindow::BagTexts() const {
  return bagItems_;
}

}  // namespace tolvarin
