#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

namespace tolvarin::trade_ui {

// Places a node by its top-left corner inside its parent (y grows downward from the top).
inline void PlaceTopLeft(engine::Node& node, float x, float y, float width, float height) {
  node.AnchorMinX = node.AnchorMaxX = 0.0f;
  node.AnchorMinY = node.AnchorMaxY = 1.0f;
  node.PivotX = 0.0f;
  node.PivotY = 1.0f;
  node.X = x;
  node.Y = -y;
  node.Width = width;
  node.Height = height;
}

// One line of ink text at the given place; it shrinks to fit rather than wrap.
inline engine::ui::Label& AddText(engine::Node& parent, std::string name, float x, float y,
                                  float width, float height, float size, bool wrap = false) {
  auto& label = parent.Add<engine::ui::Label>(std::move(name));
  PlaceTopLeft(label, x, y, width, height);
  label.FontSize = size;
  label.Wrap = wrap;
  label.BestFit = !wrap;
  label.MaxFontSize = static_cast<int>(size);
  label.MinFontSize = 16;
  return label;
}

}  // namespace tolvarin::trade_ui
