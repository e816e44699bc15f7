/*
 * Lays out the character screen once in the constructor, then refills the same labels, bars and
 * equipment grids for whichever person is shown. A person arrives through Show, on opening or from
 * UIInit, or through the carousel's callback when another member reaches the centre. Both ways set
 * person_ and end in UpdateUI, which recomputes the sheet. oldIndex holds the carousel entry last
 * handled and keeps the repeated callback from refilling the window each frame.
 */
#include "game/ui/character/CharacterWindow.h"

#include "engine/ui/ScrollView.h"
#include "game/base/MessageHelper.h"
#include "game/characters/CompanionData.h"
#include "game/characters/NpcData.h"
#include "game/characters/NpcMgr.h"
#include "game/characters/PeopleState.h"
#include "game/characters/TitleData.h"
#include "game/items/EquipmentBase.h"
#include "game/skills/SkillManager.h"
#include "game/ui/character/CharacterEquipGrid.h"
#include "game/ui/character/CharacterSheet.h"
#include "game/ui/character/PersonCarousel.h"
#include "game/ui/character/ScreenParts.h"
#include "game/ui/common/DialogLook.h"

namespace tolvarin {

using engine::ui::Theme;

namespace {

constexpr float kWidth = 2300.0f;
constexpr float kHeight = 1340.0f;
constexpr float kCarouselTop = 30.0f;
constexpr float kCarouselHeight = 260.0f;
// The carousel ends at 30 + 260 = 290, so the columns start 30 below it.
constexpr float kTop = 320.0f;
constexpr float kRow = 64.0f;

// A negative TitleId means no title is worn. The null result becomes the NoTitle text in the sheet
// and makes a press on the title do nothing.
const TitleData* WornTitle(const NpcData& person) {
  if (person.TitleId < 0 || !PeopleState::TryCurrent()) return nullptr;
  return NpcMgr::GetTitle(person.TitleId);
}

}  // namespace

CharacterWindow::CharacterWindow() : BaseWindow(WndName) {
  auto& card = DialogLook::AddCard(*this, kWidth, kHeight);
  auto& carousel = card.Add<PersonCarousel>("People", kCarouselHeight, MinScale);
  ScreenParts::Place(carousel, (kWidth - carousel.Width) / 2.0f, kCarouselTop, carousel.Width,
                     kCarouselHeight);
  // The carousel calls this on each late update while a member is centred, so an unchanged entry
  // must return early. The entry counts the two blanks in front: party index 0 arrives as entry 2.
  carousel.OnCentred = [this](std::size_t entry, int partyIndex) {
    if (static_cast<int>(entry) == oldIndex) return;
    oldIndex = static_cast<int>(entry);
    PeopleState* people = PeopleState::TryCurrent();
    // The row may have been built for a longer party than the present one, so the index is checked
    // again before use.
    if (!people || !people->Party || partyIndex < 0 ||
        static_cast<std::size_t>(partyIndex) >= people->Party->size())
      return;
    person_.Set((*people->Party)[static_cast<std::size_t>(partyIndex)].Npc);
    UpdateUI();
  };
  carousel_ = &carousel;

  // The first column: who the person is and the bars.
  const float a = 80.0f;
  name_ = &ScreenParts::AddLabel(card, "Name", a, kTop, 420.0f, 80.0f, Theme::TitleSize);
  name_->Wrap = false;
  title_ = &ScreenParts::AddButton(card, "Title", CharacterSheet::NoTitle, a + 420.0f, kTop + 10.0f,
                                   260.0f, 64.0f);
  title_->AddListener([this] { OnTitle(); });
  float y = kTop + 90.0f;
  fields_["等级"] = &ScreenParts::AddField(card, "Level", "等级", a, y, 600.0f);
  y += kRow;
  description_ =
      &ScreenParts::AddLabel(card, "Description", a, y, 620.0f, 110.0f, Theme::CaptionSize);
  description_->Vertical = engine::ui::VAlign::Top;
  // A long description at a large text size shrinks inside its box, clear of the column beside.
  description_->BestFit = true;
  description_->MaxFontSize = static_cast<int>(Theme::CaptionSize);
  description_->MinFontSize = 16;
  y += 120.0f;
  const char* barred[] = {"经验", "生命", "内力"};
  const engine::Color colours[] = {Theme::Gold(), Theme::Vermilion(), Theme::Hex(0x3A6EA5)};
  // Each bar lies at the foot of its row, from 54 to 66 below y; the step of 84 leaves 18 before
  // the next row. The order of the pushes into bars_ matters, as UpdateUI and the accessors use
  // fixed positions: experience, health, inner force, then yang and yin.
  for (int i = 0; i < 3; ++i) {
    fields_[barred[i]] = &ScreenParts::AddField(card, barred[i], barred[i], a, y, 620.0f);
    bars_.push_back(&ScreenParts::AddBar(card, std::string(barred[i]) + "Bar", a + 120.0f,
                                         y + kRow - 10.0f, 500.0f, 12.0f, colours[i]));
    y += kRow + 20.0f;
  }
  for (const char* caption : {"体力", "善恶", "名声", "阴阳"}) {
    fields_[caption] = &ScreenParts::AddField(card, caption, caption, a, y, 620.0f);
    y += kRow;
  }
  auto& yang =
      ScreenParts::AddLabel(card, "YangCaption", a, y - 12.0f, 110.0f, 40.0f, Theme::CaptionSize);
  yang.SetText("阳");
  bars_.push_back(
      &ScreenParts::AddBar(card, "YangBar", a + 120.0f, y, 500.0f, 16.0f, SkillManager::YangColor));
  y += 44.0f;
  auto& yin =
      ScreenParts::AddLabel(card, "YinCaption", a, y - 12.0f, 110.0f, 40.0f, Theme::CaptionSize);
  yin.SetText("阴");
  bars_.push_back(
      &ScreenParts::AddBar(card, "YinBar", a + 120.0f, y, 500.0f, 16.0f, SkillManager::YinColor));

  // The second and third columns: the totals.
  const char* numbers[] = {"攻击", "防御", "速度", "命中", "暴伤", "暴击", "闪避",
                           "体质", "力量", "灵敏", "魅力", "悟性", "拳掌", "刀剑",
                           "远程", "棍棒", "暗器", "内功", "医术", "毒术"};
  // The first 12 captions fill the second column and the other 8 the third, where the row count
  // starts again: i = 13 is row 1, at 320 + 20 + 64 = 404.
  for (int i = 0; i < 20; ++i) {
    const float x = i < 12 ? 780.0f : 1230.0f;
    const float row = static_cast<float>(i < 12 ? i : i - 12);
    fields_[numbers[i]] =
        &ScreenParts::AddField(card, numbers[i], numbers[i], x, kTop + 20.0f + row * kRow, 400.0f);
  }

  // The equipment slots.
  const EquipType types[] = {EquipType::Weapon, EquipType::Body, EquipType::Shoes,
                             EquipType::Ornament, EquipType::Other};
  // Slots are 130 high and 150 apart, so the fifth runs from 940 to 1070.
  for (int i = 0; i < 5; ++i) {
    auto& grid = card.Add<CharacterEquipGrid>(types[i]);
    ScreenParts::Place(grid, 1700.0f, kTop + 20.0f + static_cast<float>(i) * 150.0f, 520.0f,
                       130.0f);
    grids_.push_back(&grid);
  }
  AddCloseButton();
}

// Uses find, so an unknown caption gives null and adds no entry to the map.
engine::ui::Label* CharacterWindow::Field(const std::string& caption) const {
  auto it = fields_.find(caption);
  return it == fields_.end() ? nullptr : it->second;
}

void CharacterWindow::OnOpen() {
  BaseWindow::OnOpen();
  // From the bar: the player.
  if (PeopleState* people = PeopleState::TryCurrent();
      people && people->Party && !people->Party->empty()) {
    Show(people->Player());
  }
}

void CharacterWindow::UIInit(NpcData& person) {
  Show(person);
}

// Lists the party positions in order. Without a party the list is empty and the row holds blanks
// only.
void CharacterWindow::BuildCarousel() {
  std::vector<int> indices;
  if (PeopleState* people = PeopleState::TryCurrent(); people && people->Party) {
    for (std::size_t i = 0; i < people->Party->size(); ++i)
      indices.push_back(static_cast<int>(i));
  }
  carousel_->Build(indices);
}

// person_ is set first because the search for the carousel entry asks it for the party index. The
// row is rebuilt before that search, so the entry belongs to the current party.
void CharacterWindow::Show(NpcData& person) {
  person_.Set(person);
  BuildCarousel();
  const std::optional<std::size_t> entry = carousel_->EntryOf(person_.PartyIndex());
  carousel_->CentreOn(entry ? *entry : 2);
  // When the person has an entry, recording it here keeps the next centred callback from filling
  // the window a second time.
  oldIndex = entry ? static_cast<int>(*entry) : -1;
  UpdateUI();
}

// Refills the window from the person's current record and a total computed anew on each call, so
// it must run again after any change to either. Without a person the old contents stay.
void CharacterWindow::UpdateUI() {
  NpcData* person = person_.Get();
  if (!person) return;
  const NpcData total = NpcMgr::GetNpcTotal(*person, false);
  const CharacterSheet sheet = CharacterSheet::Make(*person, total, WornTitle(*person));
  name_->SetText(sheet.Name);
  title_->SetText(sheet.Title);
  description_->SetText(sheet.Description);
  auto set = [this](const char* caption, const std::string& text) {
    if (engine::ui::Label* label = Field(caption)) label->SetText(text);
  };
  set("等级", sheet.Level);
  set("经验", sheet.Exp);
  set("生命", sheet.Hp);
  set("内力", sheet.Mp);
  set("体力", sheet.Tp);
  set("善恶", sheet.Good);
  set("名声", sheet.Fame);
  set("阴阳", sheet.YinYang);
  // These positions follow the order in which the constructor pushed the bars.
  bars_[0]->SetValue(sheet.ExpBar);
  bars_[1]->SetValue(sheet.HpBar);
  bars_[2]->SetValue(sheet.MpBar);
  bars_[3]->SetValue(sheet.YangBar);
  bars_[4]->SetValue(sheet.YinBar);
  // Values are matched by caption, not position, so the sheet may list the proficiencies before
  // the attributes while the columns show them the other way round.
  for (const auto& [caption, value] : sheet.Numbers)
    set(caption.c_str(), value);
  for (CharacterEquipGrid* grid : grids_)
    grid->UIInit(*person);
}

// Looks the title up again at the press instead of keeping a pointer from the last refresh. The
// empty callback means confirming has no further effect.
void CharacterWindow::OnTitle() {
  NpcData* person = person_.Get();
  if (!person) return;
  const TitleData* title = WornTitle(*person);
  if (!title) return;
  MessageHelper::ShowConfirm(title->ColorName() + "\n" + title->Description, {});
}

}  // namespace tolvarin
