/*
 * Lets the player pick the targets a battle command still needs. UIInit makes one button for each
 * candidate of the battle's picker, ChooseTarget hands each press to BattleData, and the picker's
 * absence afterwards means the choice is complete. chosen_ records that the command is settled:
 * OnClose gives the command up unless it is set, so a close that follows a finished choice sets it
 * first.
 */
#include "game/ui/battle/BattleTargetWindow.h"

#include <map>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Theme.h"
#include "game/battle/BattleData.h"
#include "game/ui/UIMgr.h"
#include "game/ui/battle/BattleWindow.h"
#include "game/ui/battle/UIBattleFunction.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/icons/IconView.h"

namespace tolvarin {

using engine::ui::Theme;

namespace {

constexpr float kButton = 240.0f;

}  // namespace

BattleTargetWindow::BattleTargetWindow() : BaseWindow(WndName) {
  windowType = WindowType::Popup;
  backgroundColor = engine::Color{0, 0, 0, 0.3f};
  auto& card = DialogLook::AddCard(*this, 1500.0f, 620.0f);
  DialogLook::AddTitle(card, "Title").SetText("选择目标");
  left_ = &DialogLook::AddLine(card, "Left", Theme::BodySize, 1200.0f, 50.0f, 170.0f);
  auto& row = card.Add<engine::ui::HorizontalLayout>("Targets");
  row.AnchorMinX = row.AnchorMaxX = 0.5f;
  row.AnchorMinY = row.AnchorMaxY = 0.5f;
  row.Y = -20.0f;
  row.Width = 1400.0f;
  row.Height = kButton + 60.0f;
  row.Spacing = 24.0f;
  row.ChildAlignment = engine::ui::Align::MiddleCenter;
  btnTrans = &row;
  auto& buttons = DialogLook::AddButtonRow(card);
  DialogLook::AddButton(buttons, "Back", BackText).AddListener([this] { ChooseAbondon(); });
  // Esc gives the command up, as 返回 does.
  Closable = true;
}

// Has to run for each new choice, since it clears chosen_ and replaces the buttons of the last
// one.
void BattleTargetWindow::UIInit() {
  chosen_ = false;
  for (engine::ui::Button* b : buttons_) {
    b->SetActive(false);
    b->Destroy();
  }
  // These are bare pointers, dropped together with the buttons they point to.
  buttons_.clear();
  BattleData* bd = BattleData::Instance;
  BattleTargetPicker* picker = bd ? bd->Picker() : nullptr;
  if (!picker) {
    // Set before Close, or OnClose would give up a command when none is pending.
    chosen_ = true;
    Close();
    return;
  }
  // Persons of one name are told apart by a number.
  std::map<std::string, int> count;
  // Counted in full first, so the first of two namesakes is numbered too: A, B, A becomes A 1, B,
  // A 2.
  for (int id : picker->Candidates)
    ++count[bd->GetUnit(id).Unit.Name];
  std::map<std::string, int> seen;
  for (int id : picker->Candidates) {
    const BattleUnit& u = bd->GetUnit(id);
    std::string text = u.Unit.Name;
    if (count[text] > 1) text += " " + std::to_string(++seen[u.Unit.Name]);
    auto& button = btnTrans->Add<engine::ui::Button>("Target:" + text, text);
    button.Width = kButton;
    button.Height = kButton + 50.0f;
    auto* label = button.GetLabel();
    label->AnchorMinY = label->AnchorMaxY = 0.0f;
    label->PivotY = 0.0f;
    label->Height = 50.0f;
    label->Y = 8.0f;
    auto& icon = button.Add<IconView>("Icon");
    icon.AnchorMinY = icon.AnchorMaxY = 1.0f;
    icon.PivotY = 1.0f;
    icon.Y = -12.0f;
    icon.Width = icon.Height = kButton - 40.0f;
    icon.SetEnemy(u.Kind == 1);
    icon.SetNpc(u.Unit.Name, u.ListId == 0 && u.Kind == 0, 0);
    button.AddListener([this, id] { ChooseTarget(id); });
    buttons_.push_back(&button);
  }
  UpdateLeft();
}

void BattleTargetWindow::UpdateLeft() {
  BattleData* bd = BattleData::Instance;
  BattleTargetPicker* picker = bd ? bd->Picker() : nullptr;
  if (!picker) return;
  // With Num 3 and Picks 1 the line asks for 2 more.
  left_->SetText("还需选择" + std::to_string(picker->Num - picker->Picks) + "个目标");
}

// listId is an id from the picker's candidates, as UIInit bound it, and not the unit's ListId.
void BattleTargetWindow::ChooseTarget(int listId) {
  BattleData* bd = BattleData::Instance;
  if (!bd || !bd->Picker()) return;
  bd->ChooseTarget(listId);
  // Asked again, because the call above may have taken the last target and removed the picker.
  if (!bd->Picker()) {
    chosen_ = true;
    Close();
    return;
  }
  UpdateLeft();
}

// Closing is enough, as OnClose gives the command up.
void BattleTargetWindow::ChooseAbondon() {
  Close();
}

void BattleTargetWindow::OnClose() {
  BaseWindow::OnClose();
  if (chosen_) return;
  // Keeps a second close from giving the command up again.
  chosen_ = true;
  if (BattleData* bd = BattleData::Instance) bd->ChooseAbondon();
  // The unit commands again: the bar lifts its cover.
  if (auto* battle = UIMgr::GetWnd<BattleWindow>()) battle->Function().OnBattleStateChange();
}

std::vector<std::string> BattleTargetWindow::CandidateTexts() const {
  std::vector<std::string> texts;
  for (const engine::ui::Button* b : buttons_)
    texts.push_back(b->Text());
  return texts;
}

}  // namespace tolvarin
