/*
 * Builds labels, buttons and panels at fixed spots: each Add method creates the child under its
 * parent, lets Place set its rectangle and returns a reference for further settings.
 */
#include "game/ui/activities/ActivityLook.h"

#include <utility>

namespace tolvarin {

// Both anchors and the pivot sit at the top left, and the node's Y grows upward, hence the
// negation: a call with y = 150 stores Y = -150, which is 150 units below the parent's top edge.
void ActivityLook::Place(engine::Node& node, float x, float y, float w, float h) {
  node.AnchorMinX = node.AnchorMaxX = 0.0f;
  node.AnchorMinY = node.AnchorMaxY = 1.0f;
  node.PivotX = 0.0f;
  node.PivotY = 1.0f;
  node.X = x;
  node.Y = -y;
  node.Width = w;
  node.Height = h;
}

engine::ui::Label& ActivityLook::AddLabel(engine::Node& parent, std::string name, float x, float y,
                                          float w, float h, float size) {
  auto& label = parent.Add<engine::ui::Label>(std::move(name));
  Place(label, x, y, w, h);
  label.FontSize = size;
  label.MaxFontSize = static_cast<int>(size);
  // Laid out beside others: a larger text size grows it inside its box, shrinking to fit.
  label.ScalesBox = false;
  label.BestFit = true;
  return label;
}

engine::ui::Button& ActivityLook::AddButton(engine::Node& parent, std::string name,
                                            std::string text, float x, float y, float w, float h,
                                            std::function<void()> action) {
  auto& button = parent.Add<engine::ui::Button>(std::move(name), std::move(text));
  Place(button, x, y, w, h);
  // An empty action adds no listener, leaving a button that does nothing until one is attached.
  if (action) button.AddListener(std::move(action));
  return button;
}

engine::ui::Panel& ActivityLook::AddPanel(engine::Node& parent, std::string name, float x, float y,
                                          float w, float h) {
  auto& panel = parent.Add<engine::ui::Panel>(std::move(name));
  Place(panel, x, y, w, h);
  return panel;
}

}  // namespace tolvarin
