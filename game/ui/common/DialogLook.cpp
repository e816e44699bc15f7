/*
 * Builds the shared pieces of the dialogs as child widgets and returns each by reference, so the
 * caller can fill or adjust it. AddCard comes first, because the other card pieces are placed
 * against the edges or the middle of the widget they are given. Where the anchors span an axis, a
 * negative Width or Height is an inset from the parent's size, so those pieces follow the card's
 * size. No state is kept between calls.
 */
#include "game/ui/common/DialogLook.h"

#include <utility>

#include "engine/ui/Align.h"
#include "engine/ui/Theme.h"

namespace tolvarin {

using engine::ui::Theme;

namespace {

// Centred ink text of `size` that shrinks down to the caption size to fit; a larger text size
// grows it inside its box, so it never leaves the card.
void FitText(engine::ui::Label& label, float size, bool wrap) {
  label.FontSize = size;
  label.ScalesBox = false;
  label.Horizontal = engine::ui::HAlign::Center;
  label.Vertical = engine::ui::VAlign::Middle;
  label.TextColor = Theme::Ink();
  label.Wrap = wrap;
  // BestFit picks a size between the two limits below, so `size` is the ceiling and has to be at
  // least the caption size.
  label.BestFit = true;
  label.MaxFontSize = static_cast<int>(size);
  label.MinFontSize = static_cast<int>(Theme::CaptionSize);
}

}  // namespace

engine::ui::Panel& DialogLook::AddCard(engine::ui::Widget& dialog, float width, float height) {
  dialog.AnchorMinX = dialog.AnchorMaxX = 0.5f;
  dialog.AnchorMinY = dialog.AnchorMaxY = 0.5f;
  dialog.PivotX = dialog.PivotY = 0.5f;
  dialog.Width = width;
  dialog.Height = height;
  auto& card = dialog.Add<engine::ui::Panel>("Card");
  // Anchored to all four corners, the card follows any later change of the dialog's size.
  card.AnchorMinX = card.AnchorMinY = 0.0f;
  card.AnchorMaxX = card.AnchorMaxY = 1.0f;
  card.Fill = Theme::Paper();
  return card;
}

// The width is an inset of 2 * (72 + 120) = 384, so on a card 1100 wide the title gets 716.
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
  FitText(title, Theme::TitleSize, false);
  return title;
}

engine::ui::Label& DialogLook::AddBody(engine::ui::Widget& card, std::string name) {
  // The two margins are 36 + 80 + 24 = 140 and 44 + 88 + 32 = 164. They differ, so the box is also
  // moved up by half the difference, 12. On a card 600 tall the body is 296 tall and runs from 164
  // above the bottom edge to 140 below the top edge.
  constexpr float top = TitleTop + TitleHeight + 24.0f;
  constexpr float bottom = ButtonBottom + ButtonHeight + 32.0f;
  auto& body = card.Add<engine::ui::Label>(std::move(name));
  body.AnchorMinX = body.AnchorMinY = 0.0f;
  body.AnchorMaxX = body.AnchorMaxY = 1.0f;
  body.Width = -2.0f * SidePadding;
  body.Height = -(top + bottom);
  body.Y = (bottom - top) * 0.5f;
  FitText(body, Theme::BodySize, true);
  return body;
}

engine::ui::Label& DialogLook::AddText(engine::ui::Widget& card, std::string name, float height,
                                       float y, bool wrap) {
  auto& text = card.Add<engine::ui::Label>(std::move(name));
  text.AnchorMinX = 0.0f;
  text.AnchorMaxX = 1.0f;
  text.AnchorMinY = text.AnchorMaxY = 0.5f;
  text.Width = -2.0f * SidePadding;
  text.Height = height;
  text.Y = y;
  FitText(text, Theme::BodySize, wrap);
  return text;
}

engine::ui::Label& DialogLook::AddLine(engine::ui::Widget& parent, std::string name, float size,
                                       float width, float height, float y) {
  // Unlike the texts that go through FitText, this one has no best fit: the font stays at `size`,
  // so the caller has to pick a box wide enough for the text.
  auto& line = parent.Add<engine::ui::Label>(std::move(name));
  line.Width = width;
  line.Height = height;
  line.Y = y;
  line.FontSize = size;
  line.TextColor = Theme::Ink();
  line.Horizontal = engine::ui::HAlign::Center;
  line.Vertical = engine::ui::VAlign::Middle;
  line.Wrap = false;
  return line;
}

engine::ui::GridView& DialogLook::AddGrid(engine::ui::Widget& card, int columns, float cellWidth,
                                          float cellHeight, float gap, float top, float height) {
  auto& list = card.Add<engine::ui::GridView>("List", columns);
  list.AnchorMinX = list.AnchorMaxX = 0.5f;
  list.AnchorMinY = list.AnchorMaxY = 1.0f;
  list.PivotX = 0.5f;
  list.PivotY = 1.0f;
  list.Y = -top;
  // Gaps lie only between columns, one fewer than the columns: 4 cells of 100 with a gap of 10
  // make 430. `columns` must be at least 1.
  list.Width = static_cast<float>(columns) * cellWidth + static_cast<float>(columns - 1) * gap;
  list.Height = height;
  list.CellWidth = cellWidth;
  list.CellHeight = cellHeight;
  list.Spacing = gap;
  list.CrossSpacing = gap;
  return list;
}

engine::ui::HorizontalLayout& DialogLook::AddButtonRow(engine::ui::Widget& card) {
  auto& row = card.Add<engine::ui::HorizontalLayout>("Buttons");
  row.AnchorMinX = 0.0f;
  row.AnchorMaxX = 1.0f;
  row.AnchorMinY = row.AnchorMaxY = 0.0f;
  row.PivotY = 0.0f;
  // The row reaches from 44 to 132 above the card's bottom edge, which leaves 32 free below the
  // body text.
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

engine::ui::Button& DialogLook::AddCloseButton(BaseWindow& window, std::function<void()> action) {
  engine::ui::Button& close = window.AddCloseButton();
  // The listeners already on the button go first, or they would run along with `action`. After
  // this the window closes only if `action` closes it.
  close.RemoveAllListeners();
  close.AddListener(std::move(action));
  return close;
}

}  // namespace tolvarin
