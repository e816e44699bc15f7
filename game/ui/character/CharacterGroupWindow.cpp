/*
 * Lists the party in a grid with tabs for all, men and women, and shows the selected member beside
 * it with buttons for battle duty, details and skills. The party is read afresh whenever it is
 * needed, and the one thing kept between calls is selected_, an index into the whole party.
 * UpdateList rebuilds the grid and ends in UpdateDetail; Select runs UpdateDetail alone. Member 0
 * is treated as the player throughout.
 */
#include "game/ui/character/CharacterGroupWindow.h"

#include <cmath>
#include <string>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "game/characters/CompanionData.h"
#include "game/characters/CompanionMgr.h"
#include "game/characters/NpcData.h"
#include "game/characters/PeopleState.h"
#include "game/ui/UIMgr.h"
#include "game/ui/character/CharacterSheet.h"
#include "game/ui/character/CharacterWindow.h"
#include "game/ui/character/ScreenParts.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/icons/IconView.h"
#include "game/ui/skill/GongFaWindow.h"
#include "game/ui/skill/SkillWindow.h"

namespace tolvarin {

using engine::ui::Theme;

namespace {

constexpr float kWidth = 2200.0f;
constexpr float kHeight = 1260.0f;
constexpr float kListWidth = 1180.0f;
constexpr float kCellWidth = 280.0f;
constexpr float kCellHeight = 320.0f;

// Null when there is no current state, so each use has to check before reading the list.
std::vector<CompanionData>* Party() {
  PeopleState* people = PeopleState::TryCurrent();
  return people ? people->Party : nullptr;
}

int PlayerPortrait() {
  PeopleState* people = PeopleState::TryCurrent();
  return people && people->PlayerId ? *people->PlayerId : 0;
}

}  // namespace

CharacterGroupWindow::CharacterGroupWindow() : BaseWindow(WndName) {
  auto& card = DialogLook::AddCard(*this, kWidth, kHeight);
  DialogLook::AddTitle(card, "Title").SetText("队伍");
  auto& group = card.Add<engine::ui::ToggleGroup>("TabGroup");
  const char* names[] = {"全部", "男", "女"};
  for (int i = 0; i < 3; ++i) {
    auto& tab = ScreenParts::AddTab(card, "Tab" + std::to_string(i), names[i],
                                    80.0f + static_cast<float>(i) * 210.0f, 140.0f, 190.0f, 80.0f);
    tab.SetGroup(&group);
    tab.AddChangeListener([this](bool on) {
      // Switching tabs turns one off and another on; reacting to the second alone avoids building
      // the list twice.
      if (on) UpdateList();
    });
    tabs_.push_back(&tab);
  }
  // Must be set without notifying: the listener would run UpdateList, and list_ is not set until
  // further down.
  tabs_.front()->SetIsOnWithoutNotify(true);

  auto& scroll = card.Add<engine::ui::ScrollView>("List");
  ScreenParts::Place(scroll, 80.0f, 250.0f, kListWidth, kHeight - 310.0f);
  scroll.Clip = true;
  auto& grid = scroll.ReplaceContent<engine::ui::GridLayout>("Content");
  grid.Width = kListWidth;
  grid.CellWidth = kCellWidth;
  grid.CellHeight = kCellHeight;
  grid.SpacingX = 20.0f;
  grid.SpacingY = 20.0f;
  // Four cells fill the list's width exactly: 4 * 280 + 3 * 20 = 1180.
  grid.Columns = 4;
  grid.FitHeight = true;
  list_ = &grid;

  const float side = 80.0f + kListWidth + 80.0f;
  // The details begin at 80 + 1180 + 80 = 1340, which leaves 2200 - 1340 - 80 = 780 for them.
  const float w = kWidth - side - 80.0f;
  auto& detail = card.Add<engine::ui::Widget>("Detail");
  ScreenParts::Place(detail, side, 140.0f, w, kHeight - 200.0f);
  detail_ = &detail;
  auto& portrait = detail.Add<IconView>("Portrait");
  ScreenParts::Place(portrait, 0.0f, 0.0f, 260.0f, 260.0f);
  portrait_ = &portrait;
  ScreenParts::AddLabel(detail, "Level", 290.0f, 10.0f, w - 290.0f, 56.0f);
  ScreenParts::AddLabel(detail, "Name", 290.0f, 70.0f, w - 290.0f, 80.0f, Theme::TitleSize).Wrap =
      false;
  ScreenParts::AddLabel(detail, "Quality", 290.0f, 160.0f, w - 290.0f, 56.0f);
  ScreenParts::AddLabel(detail, "BattleNum", 0.0f, 290.0f, w, 56.0f);
  auto& description = ScreenParts::AddLabel(detail, "Description", 0.0f, 360.0f, w, 300.0f);
  description.Vertical = engine::ui::VAlign::Top;
  description.BestFit = true;
  description.MaxFontSize = static_cast<int>(Theme::BodySize);

  const char* buttons[] = {"出战/休息", "详细信息", "功法", "技能"};
  for (int i = 0; i < 4; ++i) {
    // Two columns by two rows: button 3 has column 1 and row 1, so it stands at x 390 and y 820.
    auto& b = ScreenParts::AddButton(
        detail, "Button" + std::to_string(i), buttons[i], static_cast<float>(i % 2) * (w / 2.0f),
        700.0f + static_cast<float>(i / 2) * 120.0f, w / 2.0f - 20.0f, 96.0f);
    // The cases follow the order of the texts above; moving a text means moving its case too.
    b.AddListener([this, i] {
      switch (i) {
        case 0:
          ToggleParty();
          break;
        case 1:
          OpenDetail();
          break;
        case 2:
          OpenGongFa();
          break;
        default:
          OpenSkill();
          break;
      }
    });
  }
  AddCloseButton();
}

// Finds a label by the name it got in the constructor. The result is not checked, so `name` has to
// match one of the labels added under Detail.
engine::ui::Label& CharacterGroupWindow::DetailText(const char* name) const {
  return *dynamic_cast<engine::ui::Label*>(detail_->Find(name));
}

// Null when there is no party or the index lies outside it, for instance after the party has
// shrunk. The pointer goes into the party's vector and must not be kept across a change of the
// party.
NpcData* CharacterGroupWindow::SelectedPerson() const {
  std::vector<CompanionData>* party = Party();
  if (!party || selected_ < 0 || static_cast<std::size_t>(selected_) >= party->size())
    return nullptr;
  return &(*party)[static_cast<std::size_t>(selected_)].Npc;
}

void CharacterGroupWindow::OnOpen() {
  BaseWindow::OnOpen();
  // Opening lists the whole party and selects its first member, the player.
  if (!tabs_.front()->IsOn()) tabs_.front()->SetIsOnWithoutNotify(true);
  // The tabs are reset silently, so the list is built once, by the call below, after the selection
  // is back at 0.
  for (std::size_t i = 1; i < tabs_.size(); ++i)
    tabs_[i]->SetIsOnWithoutNotify(false);
  selected_ = 0;
  UpdateList();
}

// Throws the old entries away and adds one button per member that passes the tab. The selection is
// left alone, so the details may show a member whom the current tab does not list.
void CharacterGroupWindow::UpdateList() {
  ScreenParts::Clear(*list_);
  std::vector<CompanionData>* party = Party();
  if (!party) return;
  const int tab = tabs_[1]->IsOn() ? 1 : tabs_[2]->IsOn() ? 2 : 0;
  for (std::size_t i = 0; i < party->size(); ++i) {
    const CompanionData& member = (*party)[i];
    if (tab == 1 && member.Npc.Sex != SexType::Male) continue;
    // This tab takes everyone who is not Male, so no member is missing from both tabs.
    if (tab == 2 && member.Npc.Sex == SexType::Male) continue;
    auto& entry = list_->Add<engine::ui::Button>("Member", member.Npc.Name);
    entry.Width = kCellWidth;
    entry.Height = kCellHeight;
    entry.SetLabelShown(false);
    auto& icon = entry.Add<IconView>("Portrait");
    ScreenParts::Place(icon, 30.0f, 20.0f, 220.0f, 220.0f);
    icon.SetNpc(member.Npc.Name, i == 0, PlayerPortrait());
    auto& name =
        ScreenParts::AddLabel(entry, "Name", 0.0f, 240.0f, kCellWidth, 40.0f, Theme::CaptionSize);
    name.Horizontal = engine::ui::HAlign::Center;
    name.Wrap = false;
    name.SetText(member.Npc.Name);
    auto& state =
        ScreenParts::AddLabel(entry, "State", 0.0f, 276.0f, kCellWidth, 40.0f, Theme::CaptionSize);
    state.Horizontal = engine::ui::HAlign::Center;
    state.SetText(member.IsEquiped ? InPartyText : RestText);
    state.TextColor = member.IsEquiped ? Theme::Vermilion() : Theme::WithAlpha(Theme::Ink(), 0.6f);
    // The entry keeps the index in the party, not its place in the grid. With a man, a woman and a
    // man, the third tab has one entry, and pressing it selects 1.
    const int index = static_cast<int>(i);
    entry.AddListener([this, index] { Select(index); });
  }
  list_->MarkLayoutDirty();
  UpdateDetail();
}

void CharacterGroupWindow::Select(int partyIndex) {
  selected_ = partyIndex;
  UpdateDetail();
}

// With nobody selected the whole side is hidden and its labels keep their old texts, unseen.
void CharacterGroupWindow::UpdateDetail() {
  const NpcData* person = SelectedPerson();
  detail_->SetActive(person != nullptr);
  if (!person) return;
  portrait_->SetNpc(person->Name, selected_ == 0, PlayerPortrait());
  DetailText("Level").SetText("Lv" + std::to_string(person->GetLevel()));
  DetailText("Name").SetText(person->Name);
  DetailText("Quality").SetText(person->QualityColorName());
  DetailText("BattleNum").SetText("战力：" + CharacterSheet::Fixed(person->GetBattleNum(), 0));
  DetailText("Description").SetText(person->Description);
}

// Asks for the opposite of the member's present state and passes along whether it is the player.
// The list is then rebuilt from the party, so it shows the state that CompanionEquip left behind.
void CharacterGroupWindow::ToggleParty() {
  std::vector<CompanionData>* party = Party();
  NpcData* person = SelectedPerson();
  if (!party || !person) return;
  const CompanionData& member = (*party)[static_cast<std::size_t>(selected_)];
  CompanionMgr::CompanionEquip(person->Name, !member.IsEquiped, selected_ == 0);
  UpdateList();
}

// The window is opened first and then looked up by type, since UIInit needs the window itself to
// hand it the person. If the lookup finds none, nothing more happens; the two methods below work
// the same way.
void CharacterGroupWindow::OpenDetail() {
  if (NpcData* person = SelectedPerson()) {
    UIMgr::OpenWnd(CharacterWindow::WndName);
    if (auto* window = UIMgr::GetWnd<CharacterWindow>()) window->UIInit(*person);
  }
}

void CharacterGroupWindow::OpenGongFa() {
  if (NpcData* person = SelectedPerson()) {
    UIMgr::OpenWnd(GongFaWindow::WndName);
    if (auto* window = UIMgr::GetWnd<GongFaWindow>()) window->UIInit(*person);
  }
}

void CharacterGroupWindow::OpenSkill() {
  if (NpcData* person = SelectedPerson()) {
    UIMgr::OpenWnd(SkillWindow::WndName);
    if (auto* window = UIMgr::GetWnd<SkillWindow>()) window->UIInit(*person);
  }
}

}  // namespace tolvarin
