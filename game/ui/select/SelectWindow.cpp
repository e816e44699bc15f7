/*
 * Offers a list of items or equipment pieces and hands the chosen one to the caller's action.
 * UIInit and UIInitEquip each turn their ids into entries_, set the mode and action, then rebuild
 * the grid and open. The grid makes SelectWindowGrid cells and has Bind fill them; their handlers
 * come back to Choose and View with an index into entries_. Items and pieces are looked up again
 * at each of these steps, since the bag may have changed since the list was made.
 */
#include "game/ui/select/SelectWindow.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/ui/ListView.h"
#include "game/items/EquipmentBase.h"
#include "game/items/InventoryMgr.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/common/LabelRef.h"
#include "game/ui/inventory/ItemViews.h"
#include "game/ui/select/SelectWindowGrid.h"

namespace tolvarin {
namespace {

constexpr float kWidth = 1760.0f;
constexpr float kHeight = 1160.0f;
constexpr float kCellWidth = 760.0f;
constexpr float kCellHeight = 150.0f;
constexpr float kGap = 24.0f;
// The list starts 24 below the title, so it follows any change to the title's place or height.
constexpr float kListTop = DialogLook::TitleTop + DialogLook::TitleHeight + 24.0f;

}  // namespace

SelectWindow::SelectWindow() : BaseWindow(WndName) {
  windowType = WindowType::Popup;
  auto& card = DialogLook::AddCard(*this, kWidth, kHeight);
  title_ = DialogLook::AddTitle(card, "Title").Ref();

  auto& list = DialogLook::AddGrid(card, 2, kCellWidth, kCellHeight, kGap, kListTop,
                                   kHeight - kListTop - 48.0f);
  list.MakeCell = [] { return std::make_unique<SelectWindowGrid>(); };
  // Cells are recycled, so this may be called many times for one cell, with a different index each
  // time.
  list.OnCellForIndex = [this](engine::Node& node, int index) {
    if (auto* cell = dynamic_cast<SelectWindowGrid*>(&node)) Bind(*cell, index);
  };
  list_ = list.Ref();
  AddCloseButton();
}

engine::ui::GridView* SelectWindow::List() const {
  return dynamic_cast<engine::ui::GridView*>(list_.Get());
}

// The mode and entries must be set before Rebuild, because Bind reads both to decide what a cell
// shows. The equipment action is dropped so that nothing from an earlier use lingers.
void SelectWindow::UIInit(const std::vector<int>& ids, ItemAction action, bool canRemove,
                          bool isAuto, const std::string& title) {
  isEquip_ = false;
  isAutoUse_ = isAuto;
  itemAction_ = std::move(action);
  equipAction_ = {};
  entries_.clear();
  // The empty choice takes index 0 and moves the rest down by one: ids 7 and 9 with only 9 held
  // give the empty entry, then 9 at index 1.
  if (canRemove) entries_.push_back(Entry{true, -1, -1});
  for (int id : ids) {
    if (InventoryMgr::GetItem(id) == nullptr) {
      engine::Log::Debug("SelectWindow: no item with id " + std::to_string(id));
      continue;
    }
    // Known items of which none are held are left out without a log line.
    if (InventoryMgr::GetItemNum(id) < 1) continue;
    entries_.push_back(Entry{false, id, -1});
  }
  SetTextOf(title_, title.empty() ? ItemTitle : title);
  Rebuild();
  Open();
}

void SelectWindow::UIInitEquip(const std::vector<int>& pieceIds, EquipAction action, bool canRemove,
                               bool isAuto, const std::string& title) {
  isEquip_ = true;
  isAutoUse_ = isAuto;
  equipAction_ = std::move(action);
  itemAction_ = {};
  entries_.clear();
  if (canRemove) entries_.push_back(Entry{true, -1, -1});
  for (int id : pieceIds) {
    if (InventoryMgr::GetEquip(id) == nullptr) {
      engine::Log::Debug("SelectWindow: no piece " + std::to_string(id) + " in the bag");
      continue;
    }
    entries_.push_back(Entry{false, -1, id});
  }
  SetTextOf(title_, title.empty() ? EquipTitle : title);
  Rebuild();
  Open();
}

// The count alone does not tell the grid that entries changed, so the visible cells are refreshed
// too.
void SelectWindow::Rebuild() {
  if (engine::ui::GridView* list = List()) {
    list->SetItemCount(static_cast<int>(entries_.size()));
    list->ScrollToTop();
    list->RefreshVisible();
  }
}

void SelectWindow::Bind(SelectWindowGrid& cell, int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  const Entry& entry = entries_[static_cast<std::size_t>(index)];
  // The handlers carry the index and replace those of the entry the cell showed before.
  cell.OnChoose = [this, index] { Choose(index); };
  cell.OnView = [this, index] { View(index); };
  if (entry.Empty) {
    cell.UIInitEmpty();
  } else if (isEquip_) {
    if (const EquipmentBase* piece = InventoryMgr::GetEquip(entry.PieceId)) {
      cell.UIInitEquip(*piece);
    }
  } else if (const ItemBase* item = InventoryMgr::GetItem(entry.ItemId)) {
    cell.UIInit(*item, InventoryMgr::GetItemNum(entry.ItemId));
  }
}

void SelectWindow::Choose(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  const Entry entry = entries_[static_cast<std::size_t>(index)];
  // The window closes before the action runs, so an action that opens the choice again gets
  // a window that stays open.
  if (!isEquip_) {
    // A copy is run, because the action may call UIInit, which assigns itemAction_ while the
    // action is still running.
    ItemAction action = itemAction_;
    // The empty choice becomes -1, which also skips the count check and the automatic use below.
    const int id = entry.Empty ? -1 : entry.ItemId;
    if (id != -1 && InventoryMgr::GetItemNum(id) < 1) {
      // Used up elsewhere since the list was made.
      engine::Log::Debug("SelectWindow: item " + std::to_string(id) + " is no longer held");
      Rebuild();
      return;
    }
    Close();
    // With automatic use one item leaves the bag before the action runs, so the action sees the
    // count already lowered.
    if (isAutoUse_ && id != -1) InventoryMgr::AddItem(id, -1, true);
    if (action) action(id);
    return;
  }
  EquipAction action = equipAction_;
  std::optional<EquipmentBase> chosen;
  if (!entry.Empty) {
    const EquipmentBase* piece = InventoryMgr::GetEquip(entry.PieceId);
    if (piece == nullptr) {
      engine::Log::Debug("SelectWindow: piece " + std::to_string(entry.PieceId) +
                         " is no longer in the bag");
      Rebuild();
      return;
    }
    // Copied before RemoveEquip, as the pointer refers to the bag's own piece. The action gets the
    // address of this local, valid only until the call returns.
    chosen = *piece;
    if (isAutoUse_) InventoryMgr::RemoveEquip(*piece, false);
  }
  Close();
  if (action) action(chosen ? &*chosen : nullptr);
}

// Looking at an entry neither closes the window nor chooses anything; the empty choice has no
// detail.
void SelectWindow::View(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  const Entry& entry = entries_[static_cast<std::size_t>(index)];
  if (entry.Empty) return;
  if (isEquip_) {
    if (const EquipmentBase* piece = InventoryMgr::GetEquip(entry.PieceId)) {
      ItemViews::ShowEquip(*piece);
    }
  } else if (const ItemBase* item = InventoryMgr::GetItem(entry.ItemId)) {
    ItemViews::ShowItem(*item);
  }
}

std::string SelectWindow::Title() const {
  return TextOf(title_);
}

SelectWindowGrid* SelectWindow::Cell(int index) const {
  engine::ui::GridView* list = List();
  return list ? dynamic_cast<SelectWindowGrid*>(list->CellForIndex(index)) : nullptr;
}

}  // namespace tolvarin
