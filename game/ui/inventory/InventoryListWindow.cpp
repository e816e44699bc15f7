/*
 * Builds the frame of a tabbed inventory: tabs, a grid of cells and a line with the load carried.
 * Tab presses, openings and inventory events all end in OnToggle, which marks the tab, has the
 * derived class filter its entries, updates the grid and rewrites the load. The derived class
 * supplies Filter, MakeCell and BindCell; Filter must leave its result where BindCell can find it
 * by index. Tabs react from the first opening on.
 */
#include "game/ui/inventory/InventoryListWindow.h"

#include <utility>

#include "engine/base/NumberText.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"
#include "game/characters/NpcData.h"
#include "game/characters/PeopleState.h"
#include "game/items/ItemCatalogue.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/common/LabelRef.h"

namespace tolvarin {
namespace {

using engine::ui::Theme;

constexpr float kWidth = 2240.0f;
constexpr float kHeight = 1300.0f;
constexpr float kCellWidth = 340.0f;
constexpr float kCellHeight = 190.0f;
constexpr float kGap = 22.0f;
// Each offset builds on the one above, measured down from the card's top, so a taller title or tab
// moves the grid along with it.
constexpr float kTabsTop = DialogLook::TitleTop + DialogLook::TitleHeight + 8.0f;
constexpr float kTabHeight = 80.0f;
constexpr float kListTop = kTabsTop + kTabHeight + 28.0f;
constexpr float kLoadHeight = 60.0f;

}  // namespace

InventoryListWindow::InventoryListWindow(std::string name, const std::string& title,
                                         const std::vector<std::string>& tabs, EventCode code)
    : BaseWindow(std::move(name)), code_(code) {
  auto& card = DialogLook::AddCard(*this, kWidth, kHeight);
  DialogLook::AddTitle(card, "Title").SetText(title);

  auto& bar = card.Add<engine::ui::HorizontalLayout>("Tabs");
  bar.AnchorMinX = 0.0f;
  bar.AnchorMaxX = 1.0f;
  bar.AnchorMinY = bar.AnchorMaxY = 1.0f;
  bar.PivotY = 1.0f;
  bar.Y = -kTabsTop;
  // The bar is stretched across the card, so the negative width takes one side padding off at each
  // end.
  bar.Width = -2.0f * DialogLook::SidePadding;
  bar.Height = kTabHeight;
  bar.Spacing = 24.0f;
  bar.ChildAlignment = engine::ui::Align::MiddleLeft;
  auto& group = bar.Add<engine::ui::ToggleGroup>("Group");
  // The group sits inside the row just to link the toggles; leaving it out of the layout keeps it
  // from taking up a tab's place.
  group.IgnoreLayout = true;
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    auto& tab = bar.Add<engine::ui::Toggle>("Tab" + std::to_string(i), tabs[i], i == 0);
    tab.Width = 220.0f;
    tab.Height = kTabHeight;
    if (engine::ui::Label* label = tab.GetLabel()) label->FontSize = Theme::BodySize;
    tab.SetGroup(&group);
    tabs_.push_back(tab.Ref());
  }
  tabBar_ = bar.Ref();

  auto& list = DialogLook::AddGrid(card, Columns, kCellWidth, kCellHeight, kGap, kListTop,
                                   kHeight - kListTop - kLoadHeight - 40.0f);
  // The lambdas put the virtual calls off until the grid needs cells. During this constructor the
  // derived part does not exist yet, so MakeCell and BindCell must not be reached from here.
  list.MakeCell = [this] { return MakeCell(); };
  list.OnCellForIndex = [this](engine::Node& cell, int index) { BindCell(cell, index); };
  list_ = list.Ref();

  auto& load = card.Add<engine::ui::Label>("Load");
  load.AnchorMinX = load.AnchorMaxX = 0.0f;
  load.AnchorMinY = load.AnchorMaxY = 0.0f;
  load.PivotX = load.PivotY = 0.0f;
  load.X = DialogLook::SidePadding;
  load.Y = 24.0f;
  load.Width = 800.0f;
  load.Height = kLoadHeight;
  load.FontSize = Theme::BodySize;
  load.TextColor = Theme::Ink();
  load.Wrap = false;
  load.Vertical = engine::ui::VAlign::Middle;
  load_ = load.Ref();
  AddCloseButton();
}

void InventoryListWindow::OnCreated() {
  BaseWindow::OnCreated();
  events_ = EventSubscription(
      EventManager::Listener::Of(this, &InventoryListWindow::OnInventoryEvent), {code_});
}

void InventoryListWindow::OnOpen() {
  // The listeners are added once; adding them at each opening would make one press filter the list
  // several times.
  if (!shown_) {
    // First shown: the tabs start to answer, and the cells are built for the first tab.
    shown_ = true;
    for (int i = 0; i < TabCount(); ++i) {
      if (engine::ui::Toggle* tab = Tab(i)) {
        tab->AddChangeListener([this, i](bool on) {
          // OnToggle stores the index before it touches the toggles, so a notice for the tab
          // already chosen is dropped here.
          if (on && i != onIndex) OnToggle(i);
        });
      }
    }
    onIndex = 0;
  }
  OnToggle(onIndex);
}

void InventoryListWindow::OnInventoryEvent(ISFEventData* /*data*/) {
  // Before the first opening there is nothing to refresh, and OnOpen filters anyway.
  if (shown_) OnToggle(onIndex);
}

void InventoryListWindow::OnToggle(int index) {
  // An index out of range falls back to the first tab.
  if (index < 0 || index >= TabCount()) index = 0;
  onIndex = index;
  // The toggles are set without notice, so their listeners don't call back into this method.
  // Besides presses, this lets code choose a tab, and the loop below turns the others off.
  if (engine::ui::Toggle* tab = Tab(index); tab && !tab->IsOn()) tab->SetIsOnWithoutNotify(true);
  for (int i = 0; i < TabCount(); ++i) {
    if (engine::ui::Toggle* other = Tab(i); other && i != index && other->IsOn()) {
      other->SetIsOnWithoutNotify(false);
    }
  }
  // Filtering comes first because the grid calls below may bind cells from its result.
  entryCount_ = Filter(index);
  if (engine::ui::GridView* list = List()) {
    // A changed count resets the grid: 12 entries becoming 11 takes this way. With 12 before and
    // after, even if they are other things, the visible cells are just bound again. The second
    // test catches a grid whose own count differs from the one remembered.
    if (entryCount_ != currentCount || list->ItemCount() != entryCount_) {
      currentCount = entryCount_;
      ++rebuilds_;
      list->SetItemCount(entryCount_);
    } else {
      list->RefreshVisible();
    }
  }
  UpdateLoad();
}

std::string InventoryListWindow::LoadLine(float load) {
  return "<color=#949494>负重:</color>" + engine::NumberText::Fixed(load, 2);
}

void InventoryListWindow::UpdateLoad() {
  float load = 0.0f;
  const PeopleState* people = PeopleState::TryCurrent();
  const ItemCatalogue* catalogue = ItemCatalogue::TryCurrent();
  // The load stays 0 without people, catalogue or party. The party must be known to have members
  // before Player is called.
  if (people && catalogue && people->Party && !people->Party->empty()) {
    load = people->Player().Backpack.GetCurrentLoad(*catalogue);
  }
  SetTextOf(load_, LoadLine(load));
}

void InventoryListWindow::SetTabBarShown(bool shown) {
  if (engine::Node* bar = tabBar_.Get()) bar->SetActive(shown);
}

engine::ui::Toggle* InventoryListWindow::Tab(int index) const {
  // Checking the range before indexing lets callers pass an index unchecked and test the result
  // for null.
  if (index < 0 || index >= TabCount()) return nullptr;
  return dynamic_cast<engine::ui::Toggle*>(tabs_[static_cast<std::size_t>(index)].Get());
}

engine::ui::Widget* InventoryListWindow::TabBar() const {
  return dynamic_cast<engine::ui::Widget*>(tabBar_.Get());
}

bool InventoryListWindow::TabBarShown() const {
  const engine::Node* bar = tabBar_.Get();
  return bar && bar->ActiveSelf();
}

engine::ui::GridView* InventoryListWindow::List() const {
  return dynamic_cast<engine::ui::GridView*>(list_.Get());
}

std::string InventoryListWindow::LoadText() const {
  return TextOf(load_);
}

}  // namespace tolvarin
