#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "game/ui/BaseWindow.h"

namespace tolvarin {

// The one shape of the common dialogs: a paper card centred on the canvas, its title at the
// top, wrapped body text in the middle and a row of buttons along the bottom. The list windows
// use the same card. Sizes are in canvas units and every colour comes from the theme.
struct DialogLook {
  static constexpr float TitleTop = 36.0f;
  static constexpr float TitleHeight = 80.0f;
  static constexpr float SidePadding = 72.0f;
  static constexpr float ButtonWidth = 260.0f;
  static constexpr float ButtonHeight = 88.0f;
  static constexpr float ButtonSpacing = 56.0f;
  static constexpr float ButtonBottom = 44.0f;

  // Sizes the widget to width x height at the canvas centre and fills it with a card.
  static engine::ui::Panel& AddCard(engine::ui::Widget& dialog, float width, float height);
  // The title line across the top of the card.
  static engine::ui::Label& AddTitle(engine::ui::Widget& card, std::string name);
  // Centred, wrapped text filling the card between the title and the button row.
  static engine::ui::Label& AddBody(engine::ui::Widget& card, std::string name);
  // Centred text across the card between the side paddings, `height` tall with its middle `y`
  // above the card's; a long text shrinks down to the caption size.
  static engine::ui::Label& AddText(engine::ui::Widget& card, std::string name, float height,
                                    float y, bool wrap);
  // One line of centred ink text, width x height with its middle `y` above the parent's.
  static engine::ui::Label& AddLine(engine::ui::Widget& parent, std::string name, float size,
                                    float width, float height, float y);
  // The centred button row at the bottom of the card.
  static engine::ui::HorizontalLayout& AddButtonRow(engine::ui::Widget& card);
  // A grid of `columns` cells centred in the card, its top `top` below the card's top edge.
  static engine::ui::GridView& AddGrid(engine::ui::Widget& card, int columns, float cellWidth,
                                       float cellHeight, float gap, float top, float height);
  static engine::ui::Button& AddButton(engine::ui::HorizontalLayout& row, std::string name,
                                       std::string text);
  // The window's 关闭 button, doing `action` instead of a plain close.
  static engine::ui::Button& AddCloseButton(BaseWindow& window, std::function<void()> action);
};

}  // namespace tolvarin
