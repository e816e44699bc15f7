/*
 * Builds the slot list window with its save and load tabs and keeps its slots in step with the
 * chosen tab. The constructor only lays out the nodes; InitGrid or InitOnlyLoad must follow to
 * connect the clicks and add the slots. From then on a tab change leads to UpdateUI, which hands
 * the mode to the slots, and each slot reads its own file.
 */
#include "game/ui/save/SaveWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/save/SaveGrid.h"
#include "game/ui/save/SaveSlots.h"

namespace tolvarin {
namespace {

using engine::ui::Theme;

void Stretch(engine::Node& node) {
  node.AnchorMinX = node.AnchorMinY = 0.0f;
  node.AnchorMaxX = node.AnchorMaxY = 1.0f;
  node.X = node.Y = node.Width = node.Height = 0.0f;
}

engine::ui::Toggle& AddTab(engine::Node& parent, const char* name, const char* text, float x) {
  auto& tab = parent.Add<engine::ui::Toggle>(name, text, false);
  tab.AnchorMinX = tab.AnchorMaxX = 0.0f;
  tab.AnchorMinY = tab.AnchorMaxY = 1.0f;
  tab.PivotX = 0.0f;
  tab.PivotY = 1.0f;
  tab.X = x;
  tab.Y = -40.0f;
  tab.Width = 240.0f;
  tab.Height = 88.0f;
  if (engine::ui::Label* label = tab.GetLabel()) label->FontSize = Theme::BodySize;
  return tab;
}

}  // namespace

SaveWindow::SaveWindow() : Widget(TemplateName) {
  Stretch(*this);
  auto& mask = Add<engine::ui::Panel>("Mask");
  Stretch(mask);
  mask.Fill = engine::Color{0.0f, 0.0f, 0.0f, 0.45f};
  mask.Radius = 0.0f;
  mask.Border = false;
  mask.Shadow = false;
  mask_ = mask.Ref();

  auto& holder = Add<engine::ui::Widget>("Holder");
  auto& card = DialogLook::AddCard(holder, 2200.0f, 1260.0f);
  auto& title = DialogLook::AddTitle(card, "Title");
  title.SetText("存档列表");
  auto& group = card.Add<engine::ui::ToggleGroup>("Tabs");
  // The save tab starts on: the Save button of the settings relies on it.
  auto& saveTab = AddTab(card, "SaveTab", SaveTabText, 72.0f);
  // One tab width and a gap of 24 after the save tab: 72 + 240 + 24 = 336.
  auto& loadTab = AddTab(card, "LoadTab", LoadTabText, 336.0f);
  // UpdateUI looks at the save tab alone, so it relies on the shared group to turn that tab off
  // when the load tab goes on.
  saveTab.SetGroup(&group);
  loadTab.SetGroup(&group);
  saveTab.SetIsOnWithoutNotify(true);
  saveTab_ = saveTab.Ref();
  loadTab_ = loadTab.Ref();

  auto& list = card.Add<engine::ui::GridLayout>("List");
  list.AnchorMinX = list.AnchorMaxX = 0.5f;
  list.AnchorMinY = list.AnchorMaxY = 0.0f;
  list.PivotX = 0.5f;
  list.PivotY = 0.0f;
  list.Y = 56.0f;
  list.Width = 3 * 640.0f + 2 * 40.0f;
  // Twelve slots in three columns make four rows: 960 + 48 = 1008 high, which with the 56 below
  // ends at 1064 of the card's 1260, under the tabs.
  list.Height = 4 * 240.0f + 3 * 16.0f;
  list.CellWidth = 640.0f;
  list.CellHeight = 240.0f;
  list.SpacingX = 40.0f;
  list.SpacingY = 16.0f;
  list.Columns = 3;
  list_ = list.Ref();

  auto& close = holder.Add<engine::ui::Button>("CloseButton", "关闭");
  close.AnchorMinX = close.AnchorMaxX = 1.0f;
  close.AnchorMinY = close.AnchorMaxY = 1.0f;
  close.PivotX = close.PivotY = 1.0f;
  close.X = -16.0f;
  close.Y = -16.0f;
  close.Width = 120.0f;
  close.Height = 56.0f;
  close_ = close.Ref();
}

void SaveWindow::InitGrid() {
  // A second run would connect the listeners twice, and one tab change would then read the files
  // twice.
  if (isInit) return;
  isInit = true;
  if (auto* close = dynamic_cast<engine::ui::Button*>(close_.Get())) {
    close->AddListener([this] { Close(); });
  }
  if (auto* mask = dynamic_cast<engine::ui::Panel*>(mask_.Get())) {
    // The mask is a plain panel: a button over the whole canvas takes its clicks.
    auto& catcher = mask->Add<engine::ui::Button>("MaskButton", "");
    Stretch(catcher);
    catcher.SetLabelShown(false);
    // Invisible, so that only the dimming of the mask shows.
    catcher.Opacity = 0.0f;
    catcher.PlaysClickClip = false;
    catcher.AddListener([this] { Close(); });
  }
  for (engine::ui::Toggle* tab : {SaveTab(), LoadTab()}) {
    if (!tab) continue;
    tab->AddChangeListener([this](bool on) {
      // A switch changes both tabs; acting only on the one turned on gives a single refresh.
      if (on) UpdateUI();
    });
  }
  engine::Node* list = list_.Get();
  if (!list) return;
  list->DestroyChildren();
  for (const std::string& name : SaveSlots::Names()) {
    auto& grid = list->Add<SaveGrid>();
    // The mode given here is provisional: UpdateUI sets the real one from the tabs.
    grid.UIInit(name, true);
  }
  // InitOnlyLoad refreshes by itself once its tabs are set; doing it here too would read the
  // twelve slots twice.
  if (!onlyLoad) UpdateUI();
}

// The flag has to be set before InitGrid, which checks it to leave out its own refresh.
void SaveWindow::InitOnlyLoad() {
  onlyLoad = true;
  InitGrid();
  // Silently: the refresh below is the one read of the files.
  if (engine::ui::Toggle* load = LoadTab()) load->SetIsOnWithoutNotify(true);
  // Hidden so that the player cannot switch this list back to saving.
  if (engine::ui::Toggle* save = SaveTab()) save->SetActive(false);
  UpdateUI();
}

void SaveWindow::UpdateUI() {
  const engine::ui::Toggle* save = SaveTab();
  // A missing save tab counts as loading, the mode that overwrites nothing.
  const bool isSave = save && save->IsOn();
  for (SaveGrid* grid : Grids())
    grid->UpdateSaveLoad(isSave, onlyLoad);
}

void SaveWindow::Close() {
  Destroy();
}

engine::ui::Toggle* SaveWindow::SaveTab() const {
  return dynamic_cast<engine::ui::Toggle*>(saveTab_.Get());
}

engine::ui::Toggle* SaveWindow::LoadTab() const {
  return dynamic_cast<engine::ui::Toggle*>(loadTab_.Get());
}

std::vector<SaveGrid*> SaveWindow::Grids() const {
  std::vector<SaveGrid*> grids;
  if (engine::Node* list = list_.Get()) {
    for (std::size_t i = 0; i < list->ChildCount(); ++i) {
      // Slots removed by DestroyChildren can still be listed as children for a while; they are
      // skipped so that a refresh does not read files for them.
      if (auto* grid = dynamic_cast<SaveGrid*>(list->ChildAt(i));
          grid && !grid->IsPendingDestroy()) {
        grids.push_back(grid);
      }
    }
  }
  return grids;
}

}  // namespace tolvarin
