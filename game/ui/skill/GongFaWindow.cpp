/*
 * Shows the skills one person has learned as a grid of buttons, with the one in use described
 * beside it. The constructor lays out fixed widgets, and UpdateUI fills them from whoever person_
 * gives. OnOpen resets that person and UIInit sets another, both ending in UpdateUI. Pressing an
 * entry opens InteractGongFaWindow for that skill and the person shown at that moment.
 */
#include "game/ui/skill/GongFaWindow.h"

#include <string>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "game/characters/NpcData.h"
#include "game/skills/GongFaData.h"
#include "game/skills/SkillManager.h"
#include "game/ui/UIMgr.h"
#include "game/ui/character/ScreenParts.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/icons/IconPaths.h"
#include "game/ui/icons/IconView.h"
#include "game/ui/skill/InteractGongFaWindow.h"
#include "game/ui/skill/SkillTexts.h"

namespace tolvarin {

using engine::ui::Theme;

namespace {

constexpr float kWidth = 2200.0f;
constexpr float kHeight = 1260.0f;
constexpr float kListWidth = 1300.0f;
constexpr float kCellWidth = 420.0f;
constexpr float kCellHeight = 140.0f;

}  // namespace

GongFaWindow::GongFaWindow() : BaseWindow(WndName) {
  auto& card = DialogLook::AddCard(*this, kWidth, kHeight);
  DialogLook::AddTitle(card, "Title").SetText("功法");
  owner_ = &ScreenParts::AddLabel(card, "Owner", 80.0f, 40.0f, 500.0f, 80.0f);

  auto& scroll = card.Add<engine::ui::ScrollView>("List");
  ScreenParts::Place(scroll, 80.0f, 160.0f, kListWidth, kHeight - 220.0f);
  scroll.Clip = true;
  auto& grid = scroll.ReplaceContent<engine::ui::GridLayout>("Content");
  grid.Width = kListWidth;
  grid.CellWidth = kCellWidth;
  grid.CellHeight = kCellHeight;
  grid.SpacingX = 20.0f;
  grid.SpacingY = 20.0f;
  // Three cells fill the list exactly: 3 * 420 + 2 * 20 = 1300, which is kListWidth. Changing the
  // cell width, spacing or columns means checking this sum again.
  grid.Columns = 3;
  grid.FitHeight = true;
  content_ = &grid;

  // The side column starts at 80 + 1300 + 60 = 1440 and is 2200 - 1440 - 80 = 680 wide.
  const float side = 80.0f + kListWidth + 60.0f;
  const float w = kWidth - side - 80.0f;
  auto& heading = ScreenParts::AddLabel(card, "InUse", side, 160.0f, w, 60.0f);
  heading.SetText("运行功法");
  heading.TextColor = Theme::Vermilion();
  current_ = &ScreenParts::AddLabel(card, "CurrentGF", side, 230.0f, w, 70.0f, Theme::TitleSize);
  current_->Wrap = false;
  battle_ = &ScreenParts::AddLabel(card, "CurrentGFBattle", side, 310.0f, w, 260.0f);
  battle_->Vertical = engine::ui::VAlign::Top;
  // The box has a fixed height with other texts below it, so a long text shrinks to fit; BodySize
  // is the upper limit.
  battle_->BestFit = true;
  battle_->MaxFontSize = static_cast<int>(Theme::BodySize);
  need_ = &ScreenParts::AddLabel(card, "Need", side, 590.0f, w, 60.0f);
  description_ = &ScreenParts::AddLabel(card, "Description", side, 670.0f, w, 300.0f);
  description_->Vertical = engine::ui::VAlign::Top;
  description_->BestFit = true;
  description_->MaxFontSize = static_cast<int>(Theme::BodySize);
  points_ = &ScreenParts::AddLabel(card, "Points", side, 1000.0f, w, 70.0f);
  AddCloseButton();
}

void GongFaWindow::OnOpen() {
  BaseWindow::OnOpen();
  // Drops the person of the last showing. UIInit therefore has to come after the window is opened,
  // or this would undo its choice.
  person_.Reset();
  UpdateUI();
}

void GongFaWindow::UIInit(NpcData& npc) {
  person_.Set(npc);
  UpdateUI();
}

// Rebuilds the whole grid from the person's current list. The old buttons are cleared first, so
// calling it again does not double them; with no person it stops there.
void GongFaWindow::UpdateUI() {
  ScreenParts::Clear(*content_);
  NpcData* npc = person_.Get();
  if (!npc) return;
  owner_->SetText(npc->Name);
  for (const GFSimple& learned : npc->GongFas) {
    const GongFaData* gf = SkillManager::GetGFById(learned.Id);
    // A learned id that SkillManager does not know gets no button.
    if (!gf) continue;
    auto& entry = content_->Add<engine::ui::Button>("Grid", gf->Name);
    entry.Width = kCellWidth;
    entry.Height = kCellHeight;
    // The button keeps the skill's name as its text but does not draw it, as the labels added
    // below show the name and level.
    entry.SetLabelShown(false);
    auto& icon = entry.Add<IconView>("Icon");
    ScreenParts::Place(icon, 16.0f, 16.0f, 108.0f, 108.0f);
    icon.Set(IconKind::GongFa, gf->Name, static_cast<int>(gf->Quality),
             IconPaths::GongFa(gf->Name));
    auto& name = ScreenParts::AddLabel(entry, "Name", 140.0f, 14.0f, 270.0f, 56.0f);
    name.SetText(gf->Name);
    name.Wrap = false;
    name.BestFit = true;
    name.MaxFontSize = static_cast<int>(Theme::BodySize);
    auto& level =
        ScreenParts::AddLabel(entry, "Level", 140.0f, 72.0f, 270.0f, 48.0f, Theme::CaptionSize);
    level.SetText(SkillTexts::GongFaLevelText(*gf, learned));
    // The id is copied because learned refers into the person's own list, which may have changed
    // by the time the button is pressed.
    const int id = learned.Id;
    entry.AddListener([this, id] {
      // The person is asked for again at the press, not captured, so the listener holds no
      // reference to npc and does nothing if there is nobody.
      NpcData* shown = person_.Get();
      if (!shown) return;
      // Opened first and filled after, the order this window needs as well; the null check covers
      // the case where GetWnd finds no such window.
      UIMgr::OpenWnd(InteractGongFaWindow::WndName);
      if (auto* window = UIMgr::GetWnd<InteractGongFaWindow>()) window->UIInit(id, *shown);
    });
  }
  // The four texts about the skill in use come from one call, so they describe the same skill.
  const SkillTexts::InUse panel = SkillTexts::GongFaInUse(*npc);
  current_->SetText(panel.Name);
  battle_->SetText(panel.Battle);
  need_->SetText(panel.Need);
  description_->SetText(panel.Description);
  points_->SetText(SkillTexts::PointText(*npc));
  content_->MarkLayoutDirty();
}

}  // namespace tolvarin
