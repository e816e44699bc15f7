#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace tolvarin {

// The one shape of the common dialogs: a paper card centred on the canvas, its title at the
// top, wrapped body text in the middle and a row of buttons along the bottom. Sizes are in
// canvas units and every colour comes from the theme.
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
  // The centred button row at the bottom of the card.
  static engine::ui::HorizontalLayout& AddButtonRow(engine::ui::Widget& card);
  static engine::ui::Button& AddButton(engine::ui::HorizontalLayout& row, std::string name,
                                       std::string text);
};

}  // namespace tolvarin
