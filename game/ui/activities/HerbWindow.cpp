/*
 * Joins the eight cards on screen to HerbGame, which keeps the countdown, the log and the results.
 * DataInit sets the spot, HerbStart deals a fresh layout once the game accepts the start, and
 * OnUpdate passes time on until the game ends or the cards report every pair found. The cards
 * share slots_, and both endings put them face-down through ResetCards. The texts are redrawn from
 * game_ after each of these steps.
 */
#include "game/ui/activities/HerbWindow.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/ui/LayoutGroup.h"
#include "game/base/ContentNames.h"
#include "game/base/MessageHelper.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/ui/activities/ActivityLook.h"
#include "game/ui/activities/ToolPicker.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/common/LabelRef.h"

namespace tolvarin {

HerbWindow::HerbWindow() : BaseWindow(WndName) {
  auto& card = DialogLook::AddCard(*this, 2200.0f, 1300.0f);
  title_ = DialogLook::AddTitle(card, "Title").Ref();
  auto& grid = card.Add<engine::ui::GridLayout>("Cards");
  ActivityLook::Place(grid, 60, 150, 4 * 240.0f, 2 * 300.0f);
  grid.CellWidth = HerbCard::CardWidth;
  grid.CellHeight = HerbCard::CardHeight;
  grid.SpacingX = 20;
  grid.SpacingY = 20;
  grid.Columns = 4;
  for (int i = 0; i < CardCount; ++i) {
    auto& c = grid.Add<HerbCard>(slots_, i);
    // Turn marks both cards matched before raising this, so the last pair is already counted here.
    c.OnSuccess = [this] {
      const auto cards = Cards();
      if (std::all_of(cards.begin(), cards.end(), [](HerbCard* k) { return k->IsMatched; }))
        HerbSuccess();
    };
  }
  cards_ = grid.Ref();
  countdown_ = ActivityLook::AddLabel(card, "Countdown", 60, 800, 960, 60, 40).Ref();
  result_ = ActivityLook::AddLabel(card, "Result", 60, 880, 960, 120, 32).Ref();
  ActivityLook::AddButton(card, "Start", "开始采集", 60, 1060, 300, 90, [this] { HerbStart(); });
  ActivityLook::AddLabel(card, "ShovelTitle", 1100, 150, 300, 50, 34).SetText("铲子:");
  ActivityLook::AddButton(card, "Shovel", "选择铲子", 1100, 210, 300, 80,
                          [this] { ChooseShovel(); });
  shovelName_ = ActivityLook::AddLabel(card, "ShovelName", 1420, 210, 640, 50, 34).Ref();
  shovelRate_ = ActivityLook::AddLabel(card, "ShovelRate", 1420, 260, 640, 50, 30).Ref();
  auto& logPanel = ActivityLook::AddPanel(card, "LogPanel", 1100, 330, 1040, 900);
  logPanel.Fill = engine::Color{1.0f, 1.0f, 1.0f, 0.5f};
  log_ = ActivityLook::AddLabel(logPanel, "Log", 20, 20, 1000, 860, 30).Ref();
  AddCloseButton();
}

std::vector<HerbCard*> HerbWindow::Cards() const {
  std::vector<HerbCard*> out;
  if (engine::Node* grid = cards_.Get())
    for (size_t i = 0; i < grid->ChildCount(); ++i)
      if (auto* c = dynamic_cast<HerbCard*>(grid->ChildAt(i))) out.push_back(c);
  return out;
}

std::vector<std::string> HerbWindow::Faces() const {
  std::vector<std::string> out;
  for (HerbCard* c : Cards())
    out.push_back(c->Face());
  return out;
}

void HerbWindow::DataInit(int id) {
  ResetCards();
  game_.DataInit(id);
  SetTextOf(title_, SpotTools::SpotName(HerbGame::SpotNames, game_.mapId));
  UpdateTexts();
  UpdateShovel();
}

void HerbWindow::ResetCards() {
  for (HerbCard* c : Cards())
    c->ResetCard();
  slots_.Clear();
}

void HerbWindow::UpdateTexts() {
  SetTextOf(countdown_, game_.CountdownText());
  SetTextOf(result_, game_.resultDict.Text());
  // The newest lines: the log keeps its end in view.
  const auto& lines = game_.log.Lines;
  ActivityLog tail;
  // With 20 lines the copy starts at index 2 and holds the last 18; with 18 or fewer it holds them
  // all.
  const size_t from = lines.size() > 18 ? lines.size() - 18 : 0;
  tail.Lines.assign(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end());
  SetTextOf(log_, tail.Text());
}

void HerbWindow::UpdateShovel() {
  const std::string shovel = game_.ShovelName();
  const ItemBase* item = shovel.empty() ? nullptr : InventoryMgr::GetItem(shovel);
  SetTextOf(shovelName_, item ? item->ColorName() : std::string("无"));
  SetTextOf(shovelRate_, game_.RateText());
}

void HerbWindow::ChooseShovel() {
  ChooseOwnedTool(names::kShovels, "请选择铲子", [this](int id) { AddRod(id); });
}

void HerbWindow::AddRod(int itemId) {
  // The picker sends -1 for none, which reaches the game as an empty name.
  const ItemBase* item = itemId < 0 ? nullptr : InventoryMgr::GetItem(itemId);
  game_.AddRod(item ? item->Name : std::string());
  UpdateShovel();
}

void HerbWindow::HerbStart() {
  // Any other result leaves the cards untouched; only the texts are redrawn.
  if (game_.HerbStart() == HerbGame::StartResult::Started) {
    // Becomes 0, 0, 1, 1, 2, 2, 3, 3: each Id twice, which Turn needs to find a match.
    std::vector<int> pairs;
    for (int i = 0; i < CardCount; ++i)
      pairs.push_back(i / 2);
    engine::Random::Shuffle(pairs);
    std::vector<std::string> pictures(std::begin(Pictures), std::end(Pictures));
    engine::Random::Shuffle(pictures);
    const auto cards = Cards();
    for (size_t i = 0; i < cards.size(); ++i) {
      // The reset has to come first, as it clears gameStart; set before it, the flag would be lost
      // and Turn would refuse every press.
      cards[i]->ResetCard();
      cards[i]->Id = pairs[i];
      // The Id also picks the picture, so cards of one Id show one face. Ids run from 0 to 3, so
      // two of the six shuffled pictures stay unused in each game.
      cards[i]->SetFace(pictures[static_cast<size_t>(pairs[i])]);
      cards[i]->gameStart = true;
    }
  }
  UpdateTexts();
}

void HerbWindow::HerbSuccess() {
  game_.HerbSuccess();
  // Stops the running flash too, so the last pair is covered at once.
  ResetCards();
  UpdateTexts();
}

void HerbWindow::OnUpdate(float dt) {
  if (!game_.isStart) return;
  // True from Update ends the game: the cards are covered and do not turn until the next start.
  if (game_.Update(dt)) ResetCards();
  UpdateTexts();
}

bool HerbWindow::AllowClose() {
  if (!game_.isStart) return true;
  MessageHelper::ShowInfo("正在采药中！");
  return false;
}

}  // namespace tolvarin
