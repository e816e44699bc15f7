/*
 * Builds the parts of a detail card as new children placed from its top left corner, and returns
 * each for the caller to fill. Nothing is remembered between calls, so the caller picks rows and
 * block positions that do not overlap and stay within Height.
 */
#include "game/ui/inventory/DetailPanelLook.h"

#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "game/ui/icons/IconView.h"

namespace tolvarin {
namespace {

using engine::ui::Theme;

constexpr float kPad = 64.0f;
constexpr float kIcon = 220.0f;
constexpr float kTop = 64.0f;
constexpr float kRow = 52.0f;

// Anchors and pivot share the top left corner, so X counts rightwards and a lower position needs a
// negative Y.
void TopLeft(engine::Node& node) {
  node.AnchorMinX = node.AnchorMaxX = 0.0f;
  node.AnchorMinY = node.AnchorMaxY = 1.0f;
  node.PivotX = 0.0f;
  node.PivotY = 1.0f;
}

}  // namespace

IconView& DetailPanelLook::AddIcon(engine::ui::Widget& card) {
  auto& icon = card.Add<IconView>("Icon");
  TopLeft(icon);
  icon.X = kPad;
  icon.Y = -kTop;
  icon.Width = icon.Height = kIcon;
  return icon;
}

engine::ui::Label& DetailPanelLook::AddField(engine::ui::Widget& card, const std::string& name,
                                             int row) {
  auto& label = card.Add<engine::ui::Label>(name);
  TopLeft(label);
  label.X = kPad + kIcon + 40.0f;
  // Row 0 spans 64 to 136 below the card's top. Row 1 starts at 64 + 24 + 52 = 140, and later rows
  // follow every 52 without a gap, so row 4 ends at 348.
  label.Y = -kTop - (row == 0 ? 0.0f : 24.0f + row * kRow);
  label.Width = Width - label.X - kPad - 120.0f;
  label.Height = row == 0 ? 72.0f : kRow;
  const float size = row == 0 ? Theme::TitleSize * 0.8f : Theme::CaptionSize + 4.0f;
  label.FontSize = size;
  label.TextColor = Theme::Ink();
  label.Wrap = false;
  // With wrapping off, a long line has to shrink towards MinFontSize to fit the width.
  label.BestFit = true;
  label.MaxFontSize = static_cast<int>(size);
  label.MinFontSize = static_cast<int>(Theme::CaptionSize) - 6;
  label.ScalesBox = false;
  label.Vertical = engine::ui::VAlign::Middle;
  return label;
}

engine::ui::Label& DetailPanelLook::AddBlock(engine::ui::Widget& card, const std::string& name,
                                             float top, float height) {
  auto& label = card.Add<engine::ui::Label>(name);
  TopLeft(label);
  label.X = kPad;
  // Callers pass a positive distance downwards, hence the sign change.
  label.Y = -top;
  label.Width = Width - 2 * kPad;
  label.Height = height;
  label.FontSize = Theme::BodySize;
  label.TextColor = Theme::Ink();
  label.Wrap = true;
  label.BestFit = true;
  label.MaxFontSize = static_cast<int>(Theme::BodySize);
  label.MinFontSize = static_cast<int>(Theme::CaptionSize) - 6;
  label.ScalesBox = false;
  return label;
}

}  // namespace tolvarin
