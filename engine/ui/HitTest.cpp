/*
 * Visits a subtree parents first and children by index, handing down frame, clip and opacity.
 * WalkDrawOrder collects what the ancestors above the root contribute, then Walk goes down from
 * there. HitTest is one such visitor, while NearestUp climbs the other way to find who handles a
 * hit.
 */
#include "engine/ui/HitTest.h"

namespace engine::ui {

namespace {

// Clip and opacity are passed by value, so what one child narrows or fades does not reach its
// siblings.
void Walk(Node& node, const NodeFrame& frame, Rect clip, float opacity, const DrawVisitor& visit) {
  if (!node.ActiveSelf()) return;
  opacity *= node.Opacity;
  if (!visit(node, frame, clip, opacity)) return;
  const auto* w = dynamic_cast<const Widget*>(&node);
  // Done after the visit: a widget's own clipping applies to its children, not to itself.
  if (w && w->Clip) clip = clip.Intersect(frame.CanvasRect());
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    Node* child = node.ChildAt(i);
    Walk(*child, ChildFrame(frame, *child), clip, opacity, visit);
  }
}

}  // namespace

void WalkDrawOrder(Node& root, const DrawVisitor& visit) {
  if (!root.ActiveInHierarchy() || root.IsPendingDestroy()) return;
  Rect clip = CanvasBounds();
  float opacity = 1.0f;
  // Starts above the root because Walk applies the root's own opacity and clip; counting it here
  // too would turn 0.5 into 0.25.
  for (const Node* n = root.Parent(); n; n = n->Parent()) {
    opacity *= n->Opacity;
    const auto* w = dynamic_cast<const Widget*>(n);
    if (w && w->Clip) clip = clip.Intersect(CanvasRect(*n));
  }
  // Pending destruction is checked per node: a window closing this frame takes no hits.
  Walk(root, FrameOf(root), clip, opacity,
       [&](Node& node, const NodeFrame& frame, const Rect& area, float alpha) {
         if (&node != &root && node.IsPendingDestroy()) return false;
         return visit(node, frame, area, alpha);
       });
}

Widget* HitTest(Node& root, float x, float y) {
  Widget* best = nullptr;
  WalkDrawOrder(root, [&](Node& node, const NodeFrame& frame, const Rect& clip, float) {
    auto* w = dynamic_cast<Widget*>(&node);
    // Children show only inside this rectangle, so the whole subtree can be skipped.
    if (w && w->Clip && !frame.CanvasRect().Contains(x, y)) return false;
    if (w && w->RaycastTarget && clip.Contains(x, y) && frame.CanvasRect().Contains(x, y)) {
      // Later nodes are drawn on top, so the last match replaces earlier ones.
      best = w;
    }
    return true;
  });
  return best;
}

Widget* NearestUp(Node* from, const std::function<bool(const Widget&)>& takes) {
  for (Node* n = from; n; n = n->Parent()) {
    auto* w = dynamic_cast<Widget*>(n);
    if (w && takes(*w)) return w;
  }
  return nullptr;
}

}  // namespace engine::ui
