/*
 * Lays out the picture and two text lines that the inventory cells share, and animates the shine.
 * Derived cells pass their texts through SetTexts and switch the bar with SetShine when they are
 * bound; OnUpdate then moves the bar while it is active. The bar's active flag is the sole record
 * of whether a cell shines, and shine_ holds the progress of the current crossing.
 */
#include "game/ui/inventory/InventoryCell.h"

#include <cmath>

#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/ui/common/LabelRef.h"
#include "game/ui/icons/IconView.h"

namespace tolvarin {
namespace {

using engine::ui::Theme;

constexpr float kIcon = 110.0f;
constexpr float kShineWidth = 22.0f;

engine::ui::Label& AddLine(engine::Node& parent, const char* name, float y, float size) {
  auto& label = parent.Add<engine::ui::Label>(name);
  label.AnchorMinX = 0.0f;
  label.AnchorMaxX = 1.0f;
  label.AnchorMinY = label.AnchorMaxY = 0.0f;
  label.PivotY = 0.0f;
  label.Y = y;
  // The anchors stretch the line across its parent, so the width is an offset: -16 in a cell 340
  // wide leaves 324.
  label.Width = -16.0f;
  label.Height = 36.0f;
  label.FontSize = size;
  label.TextColor = Theme::Ink();
  label.Wrap = false;
  // A line of a fixed cell: a larger text size grows the font inside its box, never over the icon.
  label.ScalesBox = false;
  label.BestFit = true;
  label.MaxFontSize = static_cast<int>(size);
  label.MinFontSize = 14;
  label.Horizontal = engine::ui::HAlign::Center;
  label.Vertical = engine::ui::VAlign::Middle;
  return label;
}

}  // namespace

InventoryCell::InventoryCell(std::string name) : Button(std::move(name), "") {
  Width = 340.0f;
  Height = 190.0f;
  SetLabelShown(false);

  auto& icon = Add<IconView>("Icon");
  icon.AnchorMinY = icon.AnchorMaxY = 1.0f;
  icon.PivotY = 1.0f;
  icon.Y = -10.0f;
  icon.Width = icon.Height = kIcon;
  // Clipping hides the parts of the bar that stick out while it enters and leaves at the picture's
  // edges.
  icon.Clip = true;
  icon_ = icon.Ref();
  // The shine: a pale bar over the picture, moved by OnUpdate.
  auto& bar = icon.Add<engine::ui::Panel>("Shine");
  bar.AnchorMinX = bar.AnchorMaxX = 0.0f;
  bar.AnchorMinY = 0.0f;
  bar.AnchorMaxY = 1.0f;
  bar.Width = kShineWidth;
  bar.Fill = engine::Color{1.0f, 1.0f, 0.9f, 0.55f};
  bar.Border = false;
  bar.Shadow = false;
  bar.Radius = 0.0f;
  bar.SetActive(false);
  shineBar_ = bar.Ref();

  name_ = AddLine(*this, "Name", 40.0f, Theme::CaptionSize + 2.0f).Ref();
  count_ = AddLine(*this, "Count", 6.0f, Theme::CaptionSize - 2.0f).Ref();
}

void InventoryCell::SetTexts(const std::string& name, const std::string& count) {
  SetTextOf(name_, name);
  SetTextOf(count_, count);
}

// Switching off also rewinds, so a cell reused for another thing starts its next shine at the
// left. Switching on keeps the position, so refreshing a shining cell does not make the bar jump.
void InventoryCell::SetShine(bool on) {
  if (engine::Node* bar = shineBar_.Get()) bar->SetActive(on);
  if (!on) shine_ = 0.0f;
}

bool InventoryCell::HasShine() const {
  const engine::Node* bar = shineBar_.Get();
  return bar && bar->ActiveSelf();
}

void InventoryCell::OnUpdate(float dt) {
  engine::Node* bar = shineBar_.Get();
  if (!bar || !bar->ActiveSelf()) return;
  // Keeps the fraction of a crossing: 0.9 plus a step of 0.3 gives 1.2, which wraps to 0.2. The
  // next line restarts at 0 if the time step made the value negative or not finite.
  shine_ = std::fmod(shine_ + dt / ShineSeconds, 1.0f);
  if (!std::isfinite(shine_) || shine_ < 0.0f) shine_ = 0.0f;
  // The travel is 110 + 22 = 132, shifted left by 11: progress 0 gives -11, 0.5 gives 55, the
  // middle of the picture, and near 1 it approaches 121.
  bar->X = shine_ * (kIcon + kShineWidth) - kShineWidth * 0.5f;
}

std::string InventoryCell::NameText() const {
  return TextOf(name_);
}

std::string InventoryCell::CountText() const {
  return TextOf(count_);
}

IconView* InventoryCell::Icon() const {
  return dynamic_cast<IconView*>(icon_.Get());
}

}  // namespace tolvarin
