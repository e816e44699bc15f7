/*
 * Lists the bounties as grids in two columns, in a full form and a simple form that leaves out the
 * unaccepted ones. UpdateUI rebuilds the list, and the grids call it back after a change. OnUpdate
 * does two timed jobs: it uncovers the entries one by one after a refresh, with revealed_ counting
 * those shown and the largest size_t meaning that no reveal is running, and it redraws the entries
 * about once a second.
 */
#include "game/ui/activities/XuanShangWindow.h"

#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "game/activities/ActivityState.h"
#include "game/activities/XuanShangBoard.h"
#include "game/activities/XuanShangData.h"
#include "game/ui/activities/ActivityLook.h"
#include "game/ui/activities/XuanShangGrid.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/common/LabelRef.h"

namespace tolvarin {

XuanShangWindow::XuanShangWindow(bool simple)
    : BaseWindow(simple ? SimpleName : WndName), simple_(simple) {
  auto& card = DialogLook::AddCard(*this, 2240.0f, 1320.0f);
  title_ = DialogLook::AddTitle(card, "Title").Ref();
  auto& list = card.Add<engine::ui::GridLayout>("List");
  ActivityLook::Place(list, 60.0f, 130.0f, 2120.0f, 1160.0f);
  list.CellWidth = XuanShangGrid::GridWidth;
  list.CellHeight = XuanShangGrid::GridHeight;
  list.SpacingX = 40.0f;
  list.SpacingY = 22.0f;
  list.Columns = 2;
  list_ = list.Ref();
  AddCloseButton();
}

void XuanShangWindow::OnOpen() {
  BaseWindow::OnOpen();
  // Set before UpdateUI, which hides entries according to it.
  revealed_ = static_cast<size_t>(-1);
  if (!simple_ && XuanShangBoard::RefreshIfDue()) {
    revealed_ = 0;
    sinceReveal_ = 0;
  }
  UpdateUI();
}

void XuanShangWindow::UpdateUI() {
  SetTextOf(title_, simple_ ? std::string("进行中的委托") : XuanShangBoard::Title());
  engine::Node* list = list_.Get();
  if (list == nullptr) return;
  list->DestroyChildren();
  const auto& board = *ActivityState::Current().XuanShangs;
  size_t made = 0;
  for (size_t i = 0; i < board.size(); ++i) {
    if (simple_ && board[i].State == MissionState::UNACCEPTED) continue;
    // The grid takes its place on the board, not in the list, so skipped bounties do not shift it;
    // made counts the list places.
    auto& grid = list->Add<XuanShangGrid>(i, [this] { UpdateUI(); });
    grid.UpdateUI();
    grid.SetActive(revealed_ == static_cast<size_t>(-1) || made < revealed_);
    ++made;
  }
  // New entries take their cells now, also when the list has the shape it had before.
  if (auto* layout = dynamic_cast<engine::ui::LayoutGroup*>(list)) layout->MarkLayoutDirty();
}

void XuanShangWindow::OnUpdate(float dt) {
  if (revealed_ != static_cast<size_t>(-1) && isOpen()) {
    sinceReveal_ += dt;
    const std::vector<XuanShangGrid*> grids = Grids();
    // A long frame catches up: 0.12 seconds uncovers two entries and carries 0.02 over.
    while (sinceReveal_ >= RevealSeconds && revealed_ < grids.size()) {
      sinceReveal_ -= RevealSeconds;
      grids[revealed_++]->SetActive(true);
    }
    if (revealed_ >= grids.size()) revealed_ = static_cast<size_t>(-1);
  }
  // Progress made elsewhere (a fight, a dig, the clock) shows while the board is open.
  sinceRedraw_ += dt;
  if (sinceRedraw_ < 1.0f || !isOpen()) return;
  sinceRedraw_ = 0;
  // Redraws in place without rebuilding, so the title and the choice of entries stay as they were.
  for (XuanShangGrid* grid : Grids())
    grid->UpdateUI();
}

std::vector<XuanShangGrid*> XuanShangWindow::Grids() const {
  std::vector<XuanShangGrid*> out;
  if (engine::Node* list = list_.Get()) {
    for (size_t i = 0; i < list->ChildCount(); ++i) {
      auto* grid = dynamic_cast<XuanShangGrid*>(list->ChildAt(i));
      // Entries of an earlier build that still await destruction are left out, so the reveal
      // counts new ones only.
      if (grid && !grid->IsPendingDestroy()) out.push_back(grid);
    }
  }
  return out;
}

}  // namespace tolvarin
