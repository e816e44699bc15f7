/*
 * Shows a person's learned skills as a scrolling grid under family tabs, with the battle bar and
 * skill points at the side. The constructor builds the fixed parts once; UpdateUI then empties the
 * grid and refills it from the person and the chosen tab. It runs on opening, on a new person, on
 * a tab change and when a skill's action window asks for it. A click on an entry opens that action
 * window. UIInit has to follow the opening, because OnOpen resets the person.
 */
#include "game/ui/skill/SkillWindow.h"

#include <string>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "game/characters/NpcData.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillEnums.h"
#include "game/skills/SkillManager.h"
#include "game/ui/UIMgr.h"
#include "game/ui/character/ScreenParts.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/icons/IconPaths.h"
#include "game/ui/icons/IconView.h"
#include "game/ui/skill/InteractSkillWindow.h"
#include "game/ui/skill/SkillTexts.h"

namespace tolvarin {

using engine::ui::Theme;

namespace {

constexpr float kWidth = 2200.0f;
constexpr float kHeight = 1260.0f;
// Four cells of 350 with three gaps of 20 take 1460 of this width.
constexpr float kListWidth = 1500.0f;
constexpr float kCellWidth = 350.0f;
constexpr float kCellHeight = 140.0f;

// One learned skill: icon, coloured name, level and the battle-bar mark.
engine::ui::Button& AddEntry(engine::Node& container, const SkillData& skill, int level,
                             bool onBar) {
  auto& entry = container.Add<engine::ui::Button>("Grid", skill.Name);
  entry.Width = kCellWidth;
  entry.Height = kCellHeight;
  // The name is drawn by the coloured label below, so the button's own is hidden.
  entry.SetLabelShown(false);
  auto& icon = entry.Add<IconView>("Icon");
  ScreenParts::Place(icon, 16.0f, 16.0f, 108.0f, 108.0f);
  icon.Set(IconKind::Skill, skill.Name, static_cast<int>(skill.Quality),
           IconPaths::Skill(skill.Name));
  auto& name = ScreenParts::AddLabel(entry, "Name", 140.0f, 14.0f, 200.0f, 56.0f);
  name.SetText(skill.ColorName());
  name.Wrap = false;
  name.BestFit = true;
  name.MaxFontSize = static_cast<int>(Theme::BodySize);
  auto& lv =
      ScreenParts::AddLabel(entry, "Level", 140.0f, 72.0f, 120.0f, 48.0f, Theme::CaptionSize);
  lv.SetText("等级:" + std::to_string(level));
  auto& mark = ScreenParts::AddLabel(entry, SkillWindow::EquipedMark, 262.0f, 72.0f, 80.0f, 48.0f,
                                     Theme::CaptionSize);
  mark.SetText(SkillWindow::EquipedMark);
  mark.TextColor = Theme::Vermilion();
  mark.SetActive(onBar);
  return entry;
}

bool OnBar(const NpcData& npc, int id) {
  for (int equiped : npc.SkillEquiped) {
    if (equiped == id) return true;
  }
  return false;
}

}  // namespace

SkillWindow::SkillWindow() : BaseWindow(WndName) {
  auto& card = DialogLook::AddCard(*this, kWidth, kHeight);
  DialogLook::AddTitle(card, "Title").SetText("武功");
  owner_ = &ScreenParts::AddLabel(card, "Owner", 80.0f, 40.0f, 500.0f, 80.0f);
  auto& group = card.Add<engine::ui::ToggleGroup>("TabGroup");
  std::vector<std::string> names = {"全部"};
  // Captions follow kSkillTypes after the first, which stands for all families. UpdateUI turns tab
  // i into family value i - 1, so the table has to list the values in order from 0.
  for (const auto& entry : kSkillTypes)
    names.emplace_back(entry.Text);
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto& tab = ScreenParts::AddTab(card, "Tab" + std::to_string(i), names[i],
                                    80.0f + static_cast<float>(i) * 210.0f, 150.0f, 190.0f, 80.0f);
    tab.SetGroup(&group);
    tab.AddChangeListener([this](bool on) {
      // Acts only on the tab switched on, so the one being switched off causes no second rebuild.
      if (on) UpdateUI();
    });
    tabs_.push_back(&tab);
  }
  // Set without notice, because the listener would call UpdateUI while content_ and the side
  // labels are not yet made.
  tabs_.front()->SetIsOnWithoutNotify(true);

  auto& scroll = card.Add<engine::ui::ScrollView>("List");
  ScreenParts::Place(scroll, 80.0f, 260.0f, kListWidth, kHeight - 320.0f);
  scroll.Clip = true;
  auto& grid = scroll.ReplaceContent<engine::ui::GridLayout>("Content");
  grid.Width = kListWidth;
  grid.CellWidth = kCellWidth;
  grid.CellHeight = kCellHeight;
  grid.SpacingX = 20.0f;
  grid.SpacingY = 20.0f;
  grid.Columns = 4;
  grid.FitHeight = true;
  scroll_ = &scroll;
  content_ = &grid;

  const float side = 80.0f + kListWidth + 60.0f;
  auto& heading = ScreenParts::AddLabel(card, "BarTitle", side, 260.0f, 500.0f, 60.0f);
  heading.SetText("出战武功");
  heading.TextColor = Theme::Vermilion();
  for (int k = 0; k < SkillManager::MaxEquipedSkills; ++k) {
    auto& label = ScreenParts::AddLabel(card, "Equiped" + std::to_string(k), side,
                                        330.0f + static_cast<float>(k) * 80.0f, 500.0f, 70.0f);
    label.Wrap = false;
    equiped_.push_back(&label);
  }
  // Sits below six bar rows, at 330 + 480 + 40 = 850; the 6 is written out, so it has to change
  // along with MaxEquipedSkills.
  points_ = &ScreenParts::AddLabel(card, "Points", side, 330.0f + 6 * 80.0f + 40.0f, 500.0f, 70.0f);
  AddCloseButton();
}

void SkillWindow::OnOpen() {
  BaseWindow::OnOpen();
  person_.Reset();
  UpdateUI();
}

void SkillWindow::UIInit(NpcData& npc) {
  person_.Set(npc);
  UpdateUI();
}

void SkillWindow::UpdateUI() {
  // Cleared before the person check, so without a person no old entries stay clickable.
  ScreenParts::Clear(*content_);
  NpcData* npc = person_.Get();
  if (!npc) return;
  owner_->SetText(npc->Name);
  // On the first tab the families are added one after another, so the order is by family and then
  // by learning.
  if (tabs_.front()->IsOn()) {
    for (const auto& entry : kSkillTypes)
      UpdateContent(entry.Value, *content_);
  } else {
    for (std::size_t i = 1; i < tabs_.size(); ++i) {
      if (tabs_[i]->IsOn()) UpdateContent(static_cast<SkillType>(i - 1), *content_);
    }
  }
  const std::vector<std::string> labels = SkillTexts::BarLabels(*npc);
  for (std::size_t k = 0; k < equiped_.size() && k < labels.size(); ++k)
    equiped_[k]->SetText(std::to_string(k + 1) + ". " + labels[k]);
  points_->SetText(SkillTexts::PointText(*npc));
  content_->MarkLayoutDirty();
  // Each refresh goes back to the top, also one that follows an action on a skill far down the
  // list.
  scroll_->ScrollToTop();
}

void SkillWindow::UpdateContent(SkillType family, engine::Node& container) {
  NpcData* npc = person_.Get();
  if (!npc) return;
  for (const SkillSimple& learned : SkillTexts::FamilyEntries(*npc, family)) {
    // FamilyEntries has already logged and dropped unknown ids, so a plain lookup does here.
    const SkillData* skill = SkillManager::GetSkillById(learned.Id);
    if (!skill) continue;
    auto& entry = AddEntry(container, *skill, learned.Level, OnBar(*npc, learned.Id));
    // Copied, because learned belongs to a temporary list that is gone when the click comes. The
    // person too is looked up at the click, not kept from now.
    const int id = learned.Id;
    entry.AddListener([this, id] {
      NpcData* shown = person_.Get();
      if (!shown) return;
      UIMgr::OpenWnd(InteractSkillWindow::WndName);
      if (auto* window = UIMgr::GetWnd<InteractSkillWindow>()) window->UIInit(id, *shown);
    });
  }
}

}  // namespace tolvarin
