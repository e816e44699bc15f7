/*
 * Builds the widgets of fixed-layout screens and empties lists of them. The Add functions share
 * one path: the parent creates the child, Place gives it its box, and then the text size, colour
 * or wrapping is set. Each returns a reference to the new child, so the caller can go on adjusting
 * it.
 */
#include "game/ui/character/ScreenParts.h"

#include <utility>
#include <vector>

namespace tolvarin {

using engine::ui::Theme;

// Both anchors and the pivot sit at the top-left corner (0, 1). Node Y grows upwards, so the sign
// of y is turned: y = 48 puts the node at Y = -48, below the parent's top edge.
void ScreenParts::Place(engine::Node& node, float x, float y, float w, float h) {
  node.AnchorMinX = node.AnchorMaxX = 0.0f;
  node.AnchorMinY = node.AnchorMaxY = 1.0f;
  node.PivotX = 0.0f;
  node.PivotY = 1.0f;
  node.X = x;
  node.Y = -y;
  node.Width = w;
  node.Height = h;
}

engine::ui::Label& ScreenParts::AddLabel(engine::Node& parent, std::string name, float x, float y,
                                         float w, float h, float size) {
  auto& label = parent.Add<engine::ui::Label>(std::move(name));
  Place(label, x, y, w, h);
  label.FontSize = size;
  label.TextColor = Theme::Ink();
  label.Vertical = engine::ui::VAlign::Middle;
  // A part of a laid-out screen: a larger text size grows the font inside the box, so the part
  // never spreads over its neighbours.
  label.ScalesBox = false;
  return label;
}

engine::ui::Label& ScreenParts::AddField(engine::Node& parent, std::string name,
                                         const std::string& caption, float x, float y, float w,
                                         float captionWidth) {
  auto& holder = parent.Add<engine::ui::Widget>(std::move(name));
  Place(holder, x, y, w, 48.0f);
  auto& key = AddLabel(holder, "Caption", 0.0f, 0.0f, captionWidth, 48.0f, Theme::CaptionSize);
  key.SetText(caption);
  key.Wrap = false;
  key.TextColor = Theme::WithAlpha(Theme::Ink(), 0.7f);
  // The value gets the width the caption leaves: w = 400 with the default caption of 120 puts it
  // at x = 120, 280 wide. captionWidth must stay below w, or the value has no width left.
  auto& value = AddLabel(holder, "Value", captionWidth, 0.0f, w - captionWidth, 48.0f);
  value.Wrap = false;
  return value;
}

engine::ui::Bar& ScreenParts::AddBar(engine::Node& parent, std::string name, float x, float y,
                                     float w, float h, engine::Color fill) {
  auto& bar = parent.Add<engine::ui::Bar>(std::move(name));
  Place(bar, x, y, w, h);
  bar.FillColor = fill;
  return bar;
}

engine::ui::Button& ScreenParts::AddButton(engine::Node& parent, std::string name, std::string text,
                                           float x, float y, float w, float h) {
  auto& button = parent.Add<engine::ui::Button>(std::move(name), std::move(text));
  Place(button, x, y, w, h);
  if (engine::ui::Label* label = button.GetLabel()) label->FontSize = Theme::BodySize;
  return button;
}

engine::ui::Toggle& ScreenParts::AddTab(engine::Node& parent, std::string name, std::string text,
                                        float x, float y, float w, float h) {
  auto& tab = parent.Add<engine::ui::Toggle>(std::move(name), std::move(text), false);
  Place(tab, x, y, w, h);
  if (engine::ui::Label* label = tab.GetLabel()) label->FontSize = Theme::BodySize;
  return tab;
}

void ScreenParts::Clear(engine::Node& list) {
  // The children are copied out first, so destroying one cannot shift the indices of those still
  // to be visited.
  std::vector<engine::Node*> children;
  for (std::size_t i = 0; i < list.ChildCount(); ++i)
    children.push_back(list.ChildAt(i));
  for (engine::Node* child : children) {
    child->SetActive(false);
    // A live child may be the button whose click is running now, so it is hidden above and
    // destroyed later. A child that is not live has no such handler running and is freed right
    // here.
    if (child->IsLive()) {
      child->Destroy();
    } else {
      child->DestroyImmediate();
    }
  }
}

}  // namespace tolvarin
