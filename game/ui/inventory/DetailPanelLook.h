#pragma once

#include <string>

#include "engine/app/NodeRef.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Label;
}

namespace tolvarin {

class IconView;

// The shape the item and equipment detail panels share: a card with the icon in the top left,
// the name beside it, a column of short lines under the name and a long text below.
struct DetailPanelLook {
  static constexpr float Width = 1300.0f;
  static constexpr float Height = 960.0f;

  // The icon of the card.
  static IconView& AddIcon(engine::ui::Widget& card);
  // A one-line field to the right of the icon, row 0 being the name.
  static engine::ui::Label& AddField(engine::ui::Widget& card, const std::string& name, int row);
  // A wrapped text across the card; `top` is measured from the card's top, `height` its size.
  static engine::ui::Label& AddBlock(engine::ui::Widget& card, const std::string& name, float top,
                                     float height);
};

}  // namespace tolvarin
