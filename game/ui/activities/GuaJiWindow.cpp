/*
 * Shows the idle board as a two-column list of cards and keeps their times moving while the window
 * is open. UpdateUI throws the list away and builds it anew from GuaJiBoard, and each card gets
 * that same method as its change callback, so a card reporting a change redraws the whole board.
 * Between rebuilds OnFixedUpdate only refreshes the times in place.
 */
#include "game/ui/activities/GuaJiWindow.h"

#include "engine/ui/LayoutGroup.h"
#include "game/activities/GuaJiBoard.h"
#include "game/base/MessageHelper.h"
#include "game/ui/activities/ActivityLook.h"
#include "game/ui/activities/GuaJiGrid.h"
#include "game/ui/common/DialogLook.h"

namespace tolvarin {

GuaJiWindow::GuaJiWindow() : BaseWindow(WndName) {
  auto& card = DialogLook::AddCard(*this, 2200.0f, 1320.0f);
  DialogLook::AddTitle(card, "Title").SetText("挂机");
  auto& list = card.Add<engine::ui::GridLayout>("List");
  ActivityLook::Place(list, 60, 130, 2080, 1060);
  list.CellWidth = GuaJiGrid::GridWidth;
  list.CellHeight = GuaJiGrid::GridHeight;
  list.SpacingX = 40;
  list.SpacingY = 20;
  list.Columns = 2;
  list_ = list.Ref();
  ActivityLook::AddButton(card, "Help", "帮助", 60, 1210, 220, 80, [] {
    MessageHelper::ShowConfirm(
        GuaJiBoard::HelpText(), [] {}, "帮助信息");
  });
  AddCloseButton();
}

void GuaJiWindow::OnOpen() {
  UpdateUI();
}

// The cards go when the window closes; OnOpen builds them again, so nothing is kept in them
// between openings.
void GuaJiWindow::OnClose() {
  if (engine::Node* list = list_.Get()) list->DestroyChildren();
}

void GuaJiWindow::UpdateUI() {
  engine::Node* list = list_.Get();
  if (list == nullptr) return;
  list->DestroyChildren();
  const int shown = GuaJiBoard::ShownCount();
  for (int i = 0; i < shown; ++i)
    list->Add<GuaJiGrid>(i, [this] { UpdateUI(); });
  // The index -1 makes the empty slot, which comes after the shown cards.
  if (GuaJiBoard::HasAddSlot()) list->Add<GuaJiGrid>(-1, [this] { UpdateUI(); });
  // New entries take their cells now, also when the list has the shape it had before.
  if (auto* layout = dynamic_cast<engine::ui::LayoutGroup*>(list)) layout->MarkLayoutDirty();
}

void GuaJiWindow::OnFixedUpdate() {
  if (!isOpen()) return;
  if (engine::Node* list = list_.Get()) {
    for (size_t i = 0; i < list->ChildCount(); ++i)
      if (auto* grid = dynamic_cast<GuaJiGrid*>(list->ChildAt(i))) grid->UpdateTime();
  }
}

}  // namespace tolvarin
