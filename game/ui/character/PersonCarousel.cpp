/*
 * Builds a scrolling row of party members padded with blanks, and on each late update settles it
 * on an entry, scales the entries by distance and reports the centred member. Build must come
 * first, as it creates the entries the rest works on. entries_, scales_ and the children of the
 * scroll content share one index, and that link has to hold for scaling and reporting to reach the
 * right person.
 */
#include "game/ui/character/PersonCarousel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Theme.h"
#include "game/characters/CompanionData.h"
#include "game/characters/PeopleState.h"
#include "game/ui/character/ScreenParts.h"
#include "game/ui/icons/IconView.h"

namespace tolvarin {

using engine::ui::Theme;

PersonCarousel::PersonCarousel(std::string name, float height, float minScale)
    : Widget(std::move(name)), minScale_(minScale), height_(height) {
  Width = EntryWidth * VisibleEntries;
  Height = height;
  auto& view = Add<engine::ui::ScrollView>("Carousel");
  view.AnchorMinX = view.AnchorMinY = 0.0f;
  view.AnchorMaxX = view.AnchorMaxY = 1.0f;
  view.Horizontal = true;
  view.Vertical = false;
  view.Clip = true;
  view.WheelStep = EntryWidth;
  view_ = &view;
}

// Party indices 0, 1, 2 become -1, -1, 0, 1, 2, -1, -1, a row 7 × 300 = 2100 wide. In the 1500
// wide view the offsets 0, 300 and 600 then centre the three members. Scales start at the minimum
// until the next late update.
void PersonCarousel::Build(const std::vector<int>& partyIndices) {
  entries_ = {-1, -1};
  entries_.insert(entries_.end(), partyIndices.begin(), partyIndices.end());
  entries_.push_back(-1);
  entries_.push_back(-1);
  scales_.assign(entries_.size(), minScale_);
  auto& content = view_->ReplaceContent<engine::ui::Widget>("Row");
  content.Width = EntryWidth * static_cast<float>(entries_.size());
  content.Height = height_;
  const PeopleState* people = PeopleState::TryCurrent();
  const int playerId = people && people->PlayerId ? *people->PlayerId : 0;
  // Blanks get a child too, which keeps child i and entries_[i] in step.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const int index = entries_[i];
    auto& entry = content.Add<engine::ui::Widget>("Entry" + std::to_string(i));
    // The position is the entry's middle: entry 2 lies at 750, the centre of the view at offset 0.
    ScreenParts::Place(entry, EntryWidth * (static_cast<float>(i) + 0.5f), 0.0f, EntryWidth,
                       height_);
    // Scaled about its middle.
    entry.PivotX = entry.PivotY = 0.5f;
    entry.Y = -height_ / 2.0f;
    const CompanionData* member = nullptr;
    if (index >= 0 && people && people->Party &&
        static_cast<std::size_t>(index) < people->Party->size()) {
      member = &(*people->Party)[static_cast<std::size_t>(index)];
    }
    if (!member) continue;
    // An empty entry shows nothing and takes no press.
    auto& button = entry.Add<engine::ui::Button>("Person", member->Npc.Name);
    button.AnchorMinX = button.AnchorMinY = 0.0f;
    button.AnchorMaxX = button.AnchorMaxY = 1.0f;
    button.Width = -20.0f;
    button.Height = -10.0f;
    button.SetLabelShown(false);
    auto& portrait = button.Add<IconView>("Portrait");
    // The button is 280 wide, so a portrait of 170 starts 55 in.
    ScreenParts::Place(portrait, (EntryWidth - 20.0f - 170.0f) / 2.0f, 16.0f, 170.0f, 170.0f);
    portrait.SetNpc(member->Npc.Name, index == 0, playerId);
    auto& label = ScreenParts::AddLabel(button, "Name", 0.0f, 196.0f, EntryWidth - 20.0f, 50.0f);
    label.Horizontal = engine::ui::HAlign::Center;
    label.Wrap = false;
    label.SetText(member->Npc.Name);
    button.AddListener([this, i] {
      CentreOn(i);
      if (OnPressed) OnPressed(i, entries_[i]);
    });
  }
}

// The test for a negative index keeps -1 from matching a blank.
std::optional<std::size_t> PersonCarousel::EntryOf(int partyIndex) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i] == partyIndex && partyIndex >= 0) return i;
  }
  return std::nullopt;
}

// Movement is stopped first so that a leftover fling can't carry the row on. Entry 4 gives an
// offset of 600; the clamp sends the leading blanks to 0, which centres the first member.
void PersonCarousel::CentreOn(std::size_t entry) {
  view_->StopMovement();
  // The centred entry has entry - 2 at the left edge.
  const float x = (static_cast<float>(entry) - 2.0f) * EntryWidth;
  view_->SetOffset(std::clamp(x, 0.0f, view_->MaxOffsetX()), 0.0f);
}

// Leaves a drag or a fling faster than 400 alone, then takes over and eases to the nearest whole
// entry: an offset of 430 rounds to 300.
void PersonCarousel::Snap(float dt) {
  if (view_->BeingDragged()) return;
  if (std::abs(view_->VelocityX()) > 400.0f) return;
  view_->StopMovement();
  const float target =
      std::clamp(std::round(view_->OffsetX() / EntryWidth) * EntryWidth, 0.0f, view_->MaxOffsetX());
  const float gap = target - view_->OffsetX();
  // Closing a share of the gap only approaches the target, so the last half unit is set outright.
  if (std::abs(gap) < 0.5f) {
    if (gap != 0.0f) view_->SetOffset(target, 0.0f);
    return;
  }
  // At 60 frames a second this closes a fifth of the gap per frame; the cap at 1 keeps a long
  // frame from overshooting.
  view_->SetOffset(view_->OffsetX() + gap * std::min(1.0f, SnapSpeed * dt), 0.0f);
}

void PersonCarousel::OnLateUpdate(float dt) {
  if (entries_.empty()) return;
  // Snapping comes first so the scales below are measured from the final offset.
  Snap(dt);
  const float centre = view_->OffsetX() + view_->ViewportWidth() / 2.0f;
  engine::Node& content = view_->Content();
  std::optional<std::size_t> centred;
  for (std::size_t i = 0; i < content.ChildCount() && i < entries_.size(); ++i) {
    engine::Node* entry = content.ChildAt(i);
    const float d = entry->X - centre;
    // One entry away gives 1 - 300 / 700 = 0.57; two away gives 0.14, which minScale_ raises.
    const float s = std::clamp(1.0f - std::abs(d) / FadeDistance, minScale_, 1.0f);
    scales_[i] = s;
    entry->Opacity = s;
    entry->ScaleX = entry->ScaleY = s;
    // Above 0.9 means within 70 of the centre, so halfway between two members (0.79) neither is
    // reported when minScale_ is lower.
    if (!centred && entries_[i] >= 0 && s > 0.9f) centred = i;
  }
  // Called after the loop, so a handler that rebuilds the row doesn't disturb the walk over its
  // children.
  if (centred && OnCentred) OnCentred(*centred, entries_[*centred]);
}

}  // namespace tolvarin
