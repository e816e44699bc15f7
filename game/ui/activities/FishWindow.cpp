/*
 * Puts a FishGame on screen: the buttons drive the game, and the labels are rewritten from it
 * after a change. A round starts with StartFishing, which shows a progress bar and then calls
 * LineOut; FinishFishing does the same for the pull and ends in Judge. In between, OnUpdate passes
 * time to the game and redraws only when Update returns true. While the game's State is other than
 * -1 the window refuses to close.
 */
#include "game/ui/activities/FishWindow.h"

#include <cstdio>

#include "game/base/ContentNames.h"
#include "game/base/MessageHelper.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/ui/activities/ActivityLook.h"
#include "game/ui/activities/ToolPicker.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/common/InteractUtility.h"
#include "game/ui/common/LabelRef.h"

namespace tolvarin {

FishWindow::FishWindow() : BaseWindow(WndName) {
  auto& card = DialogLook::AddCard(*this, 2200.0f, 1300.0f);
  title_ = DialogLook::AddTitle(card, "Title").Ref();
  auto& water = ActivityLook::AddPanel(card, "Water", 60, 150, 960, 560);
  water.Fill = engine::Color{0.55f, 0.75f, 0.9f, 1.0f};
  ActivityLook::AddLabel(water, "RateTitle", 40, 40, 400, 60, 40).SetText("成功率:");
  rate_ = ActivityLook::AddLabel(water, "Rate", 40, 110, 800, 80, 56).Ref();
  result_ = ActivityLook::AddLabel(card, "Result", 60, 740, 960, 200, 32).Ref();
  ActivityLook::AddButton(card, "Cast", "下杆", 60, 1060, 300, 90, [this] { StartFishing(); });
  ActivityLook::AddButton(card, "Pull", "收杆", 400, 1060, 300, 90, [this] { FinishFishing(); });
  ActivityLook::AddLabel(card, "RodTitle", 1100, 150, 300, 50, 34).SetText("鱼竿:");
  ActivityLook::AddButton(card, "Rod", "选择鱼竿", 1100, 210, 300, 80, [this] { ChooseRod(); });
  rodName_ = ActivityLook::AddLabel(card, "RodName", 1420, 210, 640, 50, 34).Ref();
  rodRate_ = ActivityLook::AddLabel(card, "RodRate", 1420, 260, 640, 50, 30).Ref();
  auto& logPanel = ActivityLook::AddPanel(card, "LogPanel", 1100, 330, 1040, 900);
  logPanel.Fill = engine::Color{1.0f, 1.0f, 1.0f, 0.5f};
  log_ = ActivityLook::AddLabel(logPanel, "Log", 20, 20, 1000, 860, 30).Ref();
  AddCloseButton();
}

void FishWindow::DataInit(int id) {
  // The game takes the spot first, because the title and the texts below are read from it.
  game_.DataInit(id);
  SetTextOf(title_, SpotTools::SpotName(FishGame::SpotNames, game_.mapId));
  UpdateTexts();
  UpdateRod();
}

void FishWindow::UpdateTexts() {
  SetTextOf(rate_, game_.RateText());
  SetTextOf(result_, game_.resultDict.Text());
  const auto& lines = game_.log.Lines;
  ActivityLog tail;
  const size_t from = lines.size() > 18 ? lines.size() - 18 : 0;
  tail.Lines.assign(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end());
  SetTextOf(log_, tail.Text());
}

void FishWindow::UpdateRod() {
  const std::string rod = game_.RodName();
  const ItemBase* item = rod.empty() ? nullptr : InventoryMgr::GetItem(rod);
  SetTextOf(rodName_, item ? item->ColorName() : std::string("无"));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f%%", static_cast<double>(game_.RodBonus() * 100));
  // The bonus is a fraction, so 0.125 reads 12.5%. Without a known rod the plain 0% replaces it.
  SetTextOf(rodRate_, item ? std::string(buf) : std::string("0%"));
  UpdateTexts();
}

void FishWindow::ChooseRod() {
  ChooseOwnedTool(names::kRods, "请选择鱼竿", [this](int id) { AddRod(id); });
}

void FishWindow::AddRod(int itemId) {
  // A negative id and an unknown one both give the game an empty name instead of a rod.
  const ItemBase* item = itemId < 0 ? nullptr : InventoryMgr::GetItem(itemId);
  game_.AddRod(item ? item->Name : std::string());
  UpdateRod();
}

void FishWindow::StartFishing() {
  // The game decides whether a cast is possible now; a refusal leaves the texts as they are and
  // shows no progress bar.
  if (!game_.StartFishing()) return;
  UpdateTexts();
  InteractUtility::CreateProcess(
      "下杆中", FishGame::CastSeconds,
      [this] {
        game_.LineOut();
        UpdateTexts();
      },
      "Fish");
}

void FishWindow::FinishFishing() {
  if (!game_.FinishFishing()) return;
  InteractUtility::CreateProcess(
      "收杆中", FishGame::CastSeconds,
      [this] {
        game_.Judge();
        UpdateTexts();
      },
      "Fish");
}

void FishWindow::OnUpdate(float dt) {
  if (game_.Update(dt)) UpdateTexts();
}

bool FishWindow::AllowClose() {
  if (game_.State == -1) return true;
  MessageHelper::ShowInfo("正在钓鱼中！");
  return false;
}

}  // namespace tolvarin
