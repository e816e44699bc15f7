/*
 * Answers what is on screen by walking the node tree in draw order, and what can be pressed by
 * hit-testing a node's centre. The tree-wide queries collect through ForEachVisible, so a later
 * entry is painted over an earlier one; code that wants the topmost match reverses the list or
 * keeps the last one. CoveringNode joins the two halves: ClickableButtons gathers candidates from
 * the walk and keeps those for which it returns null.
 */
#include "engine/ui/UiQuery.h"

#include "engine/ui/Geometry.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/RichText.h"

namespace engine::ui {

namespace {

// Calls `seen` for every node that is visible (see IsVisible), in draw order.
template <class F>
void ForEachVisible(Node& root, F seen) {
  WalkDrawOrder(root, [&](Node& node, const NodeFrame& frame, const Rect& clip, float opacity) {
    if (opacity > 0.0f && frame.CanvasRect().Overlaps(clip)) seen(node);
    return true;
  });
}

// Resolves a node to the widget that would handle a press on it, so a label inside a button gives
// the button; null when no widget takes it.
Widget* PressReceiver(Node& node) {
  Widget* w = NearestUp(&node, [](const Widget& x) { return x.TakesPointer(); });
  return w;
}

}  // namespace

std::vector<std::string> VisibleTexts(Node& root) {
  std::vector<std::string> out;
  ForEachVisible(root, [&](Node& node) {
    if (auto* label = dynamic_cast<Label*>(&node)) {
      std::string text = label->PlainText();
      if (!text.empty()) out.push_back(std::move(text));
    } else if (auto* field = dynamic_cast<InputField*>(&node)) {
      std::string text = field->DisplayText();
      if (text.empty()) text = field->Placeholder;
      if (!text.empty()) out.push_back(std::move(text));
    }
  });
  return out;
}

void CentreOf(const Node& node, float& x, float& y) {
  const Rect r = CanvasRect(node);
  x = r.CentreX();
  y = r.CentreY();
}

Node* CoveringNode(Node& root, Node& node) {
  float x = 0.0f;
  float y = 0.0f;
  CentreOf(node, x, y);
  Widget* hit = HitTest(root, x, y);
  Widget* receiver = PressReceiver(node);
  // Both sides are resolved upwards, so a hit on the button's own label does not count as cover. A
  // node without a receiver never yields null.
  if (hit && receiver &&
      NearestUp(hit, [](const Widget& w) { return w.TakesPointer(); }) == receiver) {
    return nullptr;
  }
  if (hit) return hit;
  // Nothing takes the press there (clipped away or not a raycast target): the root stands in.
  return &root;
}

std::vector<ClickableButton> ClickableButtons(Node& root) {
  std::vector<Button*> candidates;
  ForEachVisible(root, [&](Node& node) {
    auto* b = dynamic_cast<Button*>(&node);
    if (b && b->Interactable) candidates.push_back(b);
  });
  std::vector<ClickableButton> out;
  for (Button* b : candidates) {
    if (!CoveringNode(root, *b)) out.push_back(ClickableButton{b, b->PlainText()});
  }
  return out;
}

std::vector<Button*> FindButtonsByText(Node& root, std::string_view text) {
  std::vector<Button*> found;
  ForEachVisible(root, [&](Node& node) {
    auto* b = dynamic_cast<Button*>(&node);
    if (b && b->PlainText() == text) found.push_back(b);
  });
  // The walk reaches the topmost node last, so reversing puts it first.
  return {found.rbegin(), found.rend()};
}

Button* FindButtonByText(Node& root, std::string_view text) {
  const std::vector<Button*> found = FindButtonsByText(root, text);
  for (Button* b : found) {
    if (b->Interactable) return b;
  }
  return found.empty() ? nullptr : found.front();
}

Node* FindVisibleNode(Node& root, std::string_view name) {
  Node* last = nullptr;
  ForEachVisible(root, [&](Node& node) {
    // Each later match replaces the earlier one, which leaves the topmost.
    if (node.Name() == name) last = &node;
  });
  return last;
}

}  // namespace engine::ui
