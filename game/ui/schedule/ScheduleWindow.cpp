/*
 * Fills one window with a catalogue of schedules, chosen by tab, next to the chosen one's texts
 * and the player's three attributes. The constructor builds the widgets once; after that a tab
 * turning on runs OnTabChange, which replaces the list's buttons, and a pressed button runs
 * ShowEffect, which looks the schedule up by name and fills the texts. OnOpen lists the current
 * tab again and drops the earlier choice, while OnUpdate copies the attributes into the bars
 * without regard to tab or choice.
 */
#include "game/ui/schedule/ScheduleWindow.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "game/characters/NpcData.h"
#include "game/characters/PeopleState.h"
#include "game/ui/character/CharacterSheet.h"
#include "game/ui/character/ScreenParts.h"
#include "game/ui/common/DialogLook.h"
#include "game/world/ScheduleData.h"
#include "game/world/ScheduleMgr.h"

namespace tolvarin {

using engine::ui::Theme;

namespace {

constexpr float kWidth = 2000.0f;
constexpr float kHeight = 1200.0f;
constexpr float kListWidth = 640.0f;

}  // namespace

ScheduleWindow::ScheduleWindow() : BaseWindow(WndName) {
  auto& card = DialogLook::AddCard(*this, kWidth, kHeight);
  DialogLook::AddTitle(card, "Title").SetText("日程");
  auto& group = card.Add<engine::ui::ToggleGroup>("TabGroup");
  const char* names[] = {"全部", "工作", "学习", "运动", "娱乐"};
  // Tabs start 210 apart and are 190 wide, leaving gaps of 20: the first spans 80 to 270, the
  // second starts at 290.
  for (int i = 0; i < 5; ++i) {
    auto& tab = ScreenParts::AddTab(card, "Tab" + std::to_string(i), names[i],
                                    80.0f + static_cast<float>(i) * 210.0f, 140.0f, 190.0f, 80.0f);
    tab.SetGroup(&group);
    tabs_.push_back(&tab);
  }
  // Bound once: turning a tab on lists its kind.
  for (int i = 0; i < 5; ++i) {
    tabs_[static_cast<std::size_t>(i)]->AddChangeListener([this, i](bool on) {
      if (on) OnTabChange(i);
    });
  }
  // Set without notifying because the listener would run OnTabChange, which dereferences list_,
  // still null here. The list is first filled in OnOpen.
  tabs_.front()->SetIsOnWithoutNotify(true);

  auto& scroll = card.Add<engine::ui::ScrollView>("Schedules");
  ScreenParts::Place(scroll, 80.0f, 250.0f, kListWidth, kHeight - 310.0f);
  scroll.Clip = true;
  auto& list = scroll.ReplaceContent<engine::ui::VerticalLayout>("Content");
  list.Width = kListWidth;
  list.Spacing = 16.0f;
  list.FitHeight = true;
  list_ = &list;

  // The right column starts at 80 + 640 + 80 = 800 and is 2000 - 800 - 80 = 1120 wide.
  const float side = 80.0f + kListWidth + 80.0f;
  const float w = kWidth - side - 80.0f;
  description_ = &ScreenParts::AddLabel(card, "Description", side, 250.0f, w, 260.0f);
  description_->Vertical = engine::ui::VAlign::Top;
  effect_ = &ScreenParts::AddLabel(card, "Effect", side, 540.0f, w, 120.0f);
  effect_->Vertical = engine::ui::VAlign::Top;
  const char* bars[] = {"体质", "灵敏", "魅力"};
  const engine::Color colours[] = {Theme::Vermilion(), Theme::Jade(), Theme::Gold()};
  for (int i = 0; i < 3; ++i) {
    const float y = 720.0f + static_cast<float>(i) * 100.0f;
    ScreenParts::AddLabel(card, std::string("Caption") + std::to_string(i), side, y, 120.0f, 60.0f)
        .SetText(bars[i]);
    // With side 800 and w 1120 the bar runs from 930 to 1720, and its number starts 20 further on,
    // at 1740.
    bars_.push_back(&ScreenParts::AddBar(card, std::string("Bar") + std::to_string(i),
                                         side + 130.0f, y + 20.0f, w - 330.0f, 20.0f, colours[i]));
    numbers_.push_back(&ScreenParts::AddLabel(card, std::string("Number") + std::to_string(i),
                                              side + w - 180.0f, y, 180.0f, 60.0f));
  }
  AddCloseButton();
}

void ScheduleWindow::OnOpen() {
  BaseWindow::OnOpen();
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    if (tabs_[i]->IsOn()) {
      OnTabChange(static_cast<int>(i));
      break;
    }
  }
  selected = nullptr;
  description_->SetText("");
  effect_->SetText("");
}

// Tabs after the first map to the kind one below their index, so tab 2 asks for ScheduleType value
// 1; the tab names must keep the order of that enum.
void ScheduleWindow::OnTabChange(int index) {
  ScreenParts::Clear(*list_);
  const std::vector<const ScheduleData*> list =
      index >= 1 ? ScheduleMgr::GetAvailableSchedules(static_cast<ScheduleType>(index - 1), false)
                 : ScheduleMgr::GetAvailableSchedules(ScheduleType::Work, true);
  for (const ScheduleData* s : list) {
    auto& entry = list_->Add<engine::ui::Button>("ScheduleGrid", s->Name);
    entry.Width = kListWidth;
    entry.Height = 96.0f;
    if (engine::ui::Label* label = entry.GetLabel()) label->FontSize = Theme::BodySize;
    // The listener owns a copy of the name and ShowEffect looks it up on each press, so no button
    // keeps a pointer to the data.
    const std::string name = s->Name;
    entry.AddListener([this, name] { ShowEffect(name); });
  }
  list_->MarkLayoutDirty();
}

// An unknown name leaves the texts and selected as they were.
void ScheduleWindow::ShowEffect(const std::string& name) {
  const ScheduleData* data = ScheduleMgr::GetSchedule(name);
  if (!data) return;
  description_->SetText(data->Description);
  effect_->SetText(ScheduleMgr::EffectText(*data));
  selected = data;
}

void ScheduleWindow::OnUpdate(float /*dt*/) {
  const PeopleState* people = PeopleState::TryCurrent();
  // Player() is asked for only once the party is known to have someone in it; until then the bars
  // keep their last values.
  if (!people || !people->Party || people->Party->empty()) return;
  const NpcData& player = people->Player();
  const int values[] = {player.Strength, player.Agile, player.Charm};
  for (std::size_t i = 0; i < 3; ++i) {
    bars_[i]->SetValue(CharacterSheet::Fill(static_cast<float>(values[i]), Max));
    numbers_[i]->SetText(std::to_string(values[i]));
  }
}

}  // namespace tolvarin
