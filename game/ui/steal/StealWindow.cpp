/*
 * Lists what a person carries so that it can be stolen. Show opens the window and hands the person
 * to UIInit, which keeps the name and rebuilds the list. UpdateUI filters the person's slots into
 * shown_, and the list's callback uses it to turn a cell index back into a slot index. A cell that
 * empties its slot calls UpdateUI, which renews this mapping.
 */
#include "game/ui/steal/StealWindow.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/ui/ListView.h"
#include "game/characters/NpcData.h"
#include "game/characters/NpcMgr.h"
#include "game/items/InventoryMgr.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/common/LabelRef.h"
#include "game/ui/steal/StealGrid.h"

namespace tolvarin {
namespace {

constexpr float kWidth = 2000.0f;
constexpr float kHeight = 1200.0f;
// Two cells and the gap take 2 * 900 + 24 = 1824 of the card's width of 2000. The cell size
// repeats the one StealGrid sets for itself.
constexpr float kCellWidth = 900.0f;
constexpr float kCellHeight = 150.0f;
constexpr float kGap = 24.0f;
constexpr float kListTop = DialogLook::TitleTop + DialogLook::TitleHeight + 24.0f;

}  // namespace

StealWindow::StealWindow() : BaseWindow(WndName) {
  auto& card = DialogLook::AddCard(*this, kWidth, kHeight);
  title_ = DialogLook::AddTitle(card, "Title").Ref();
  auto& list = DialogLook::AddGrid(card, 2, kCellWidth, kCellHeight, kGap, kListTop,
                                   kHeight - kListTop - 48.0f);
  list.MakeCell = [] { return std::make_unique<StealGrid>(); };
  list.OnCellForIndex = [this](engine::Node& node, int index) {
    auto* cell = dynamic_cast<StealGrid*>(&node);
    const NpcData* target = NpcMgr::GetRtNpc(target_);
    // The index is checked against shown_, not against the person's slots; without the person the
    // cell is left unbound.
    if (cell && target && index >= 0 && index < static_cast<int>(shown_.size())) {
      cell->UIInit(shown_[static_cast<std::size_t>(index)], this, *target);
    }
  };
  list_ = list.Ref();
  AddCloseButton();
}

StealWindow* StealWindow::Show(const NpcData& npc) {
  UIMgr::OpenWnd(WndName);
  auto* window = UIMgr::GetWnd<StealWindow>();
  if (window) window->UIInit(npc);
  return window;
}

void StealWindow::UIInit(const NpcData& npc) {
  target_ = npc.Name;
  SetTextOf(title_, "暗取:" + npc.Name);
  UpdateUI();
}

void StealWindow::UpdateUI() {
  const NpcData* target = NpcMgr::GetRtNpc(target_);
  // Cleared before the person is checked, so a name that finds nobody leaves an empty list.
  shown_.clear();
  if (target) {
    const auto& slots = target->Backpack.ItemSlots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      // An item the catalogue does not know can be neither shown nor taken.
      if (InventoryMgr::GetItem(slots[i].Id) == nullptr) {
        engine::Log::Debug("StealWindow: " + target_ + " holds an unknown item " +
                           std::to_string(slots[i].Id));
        continue;
      }
      // With slots 0 and 2 known and 1 unknown, shown_ becomes {0, 2} and the second cell stands
      // for slot 2.
      shown_.push_back(static_cast<int>(i));
    }
  }
  slots_ = static_cast<int>(shown_.size());
  if (engine::ui::GridView* list = List()) {
    list->SetItemCount(slots_);
    // An equal count can still mean other items, as when another person is shown, so the visible
    // cells are refreshed too.
    list->RefreshVisible();
  }
}

std::string StealWindow::TitleText() const {
  return TextOf(title_);
}

int StealWindow::CellCount() const {
  return slots_;
}

StealGrid* StealWindow::Cell(int index) const {
  engine::ui::GridView* list = List();
  return list ? dynamic_cast<StealGrid*>(list->CellForIndex(index)) : nullptr;
}

engine::ui::GridView* StealWindow::List() const {
  return dynamic_cast<engine::ui::GridView*>(list_.Get());
}

}  // namespace tolvarin
