#include "game/ui/common/DialogLook.h"

#include <utility>

#include "engine/ui/Align.h"
#include "engine/ui/Theme.h"

namespace tolvarin {

using engine::ui::Theme;

engine::ui::Panel& DialogLook::AddCard(engine::ui::Widget& dialog, float width, float height) {
  dialog.AnchorMinX = dialog.AnchorMaxX = 0.5f;
  dialog.AnchorMinY = dialog.AnchorMaxY = 0.5f;
  dialog.PivotX = dialog.PivotY = 0.5f;
  dialog.Width = width;
  dialog.Height = height;
  auto& card = dialog.Add<engine::ui::Panel>("Card");
  card.AnchorMinX = card.AnchorMinY = 0.0f;
  card.AnchorMaxX = card.AnchorMaxY = 1.0f;
  card.Fill = Theme::Paper();
  return card;
}

engine::ui::Label& DialogLook::AddTitle(engine::ui::Widget& card, std::string name) {
  auto& title = card.Add<engine::ui::Label>(std::move(name));
  title.AnchorMinX = 0.0f;
  title.AnchorMaxX = 1.0f;
  title.AnchorMinY = title.AnchorMaxY = 1.0f;
  title.PivotY = 1.0f;
  title.Y = -TitleTop;
  // Room for the close button in the corner on both sides, so the title stays centred.
  title.Width = -2.0f * (SidePadding + 120.0f);
  title.Height = TitleHeight;
  title.FontSize = Theme::TitleSize;
  title.Horizontal = engine::ui::HAlign::Center;
  title.Vertical = engine::ui::VAlign::Middle;
  title.TextColor = Theme::Ink();
  title.Wrap = false;
  title.BestFit = true;
  title.MaxFontSize = static_cast<int>(Theme::TitleSize);
  title.MinFontSize = static_cast<int>(Theme::CaptionSize);
  return title;
}

engine::ui::Label& DialogLook::AddBody(engine::ui::Widget& card, std::string name) {
  constexpr float top = TitleTop + TitleHeight + 24.0f;
  constexpr float bottom = ButtonBottom + ButtonHeight + 32.0f;
  auto& body = card.Add<engine::ui::Label>(std::move(name));
  body.AnchorMinX = body.AnchorMinY = 0.0f;
  body.AnchorMaxX = body.AnchorMaxY = 1.0f;
  body.Width = -2.0f * SidePadding;
  body.Height = -(top + bottom);
  body.Y = (bottom - top) * 0.5f;
  body.FontSize = Theme::BodySize;
  body.Horizontal = engine::ui::HAlign::Center;
  body.Vertical = engine::ui::VAlign::Middle;
  body.TextColor = Theme::Ink();
  body.Wrap = true;
  body.BestFit = true;
  body.MaxFontSize = static_cast<int>(Theme::BodySize);
  body.MinFontSize = static_cast<int>(Theme::CaptionSize);
  return body;
}

engine::ui::HorizontalLayout& DialogLook::AddButtonRow(engine::ui::Widget& card) {
  auto& row = card.Add<engine::ui::HorizontalLayout>("Buttons");
  row.AnchorMinX = 0.0f;
  row.AnchorMaxX = 1.0f;
  row.AnchorMinY = row.AnchorMaxY = 0.0f;
  row.PivotY = 0.0f;
  row.Y = ButtonBottom;
  row.Width = -2.0f * SidePadding;
  row.Height = ButtonHeight;
  row.Spacing = ButtonSpacing;
  row.ChildAlignment = engine::ui::Align::MiddleCenter;
  return row;
}

engine::ui::Button& DialogLook::AddButton(engine::ui::HorizontalLayout& row, std::string name,
                                          std::string text) {
  auto& button = row.Add<engine::ui::Button>(std::move(name), std::move(text));
  button.Width = ButtonWidth;
  button.Height = ButtonHeight;
  if (engine::ui::Label* label = button.GetLabel()) {
    label->FontSize = Theme::BodySize;
    label->TextColor = Theme::Ink();
  }
  return button;
}

}  // namespace tolvarin
