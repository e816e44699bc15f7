/*
 * Turns anchors, pivots and scales into canvas rectangles. FrameOf climbs to the node without a
 * parent, takes the canvas frame there and comes back down through ChildFrame, one step per level.
 * Nothing is cached, so each size or rectangle query repeats that climb, while a tree walk can
 * carry the parent's frame along and call ChildFrame directly.
 */
#include "engine/ui/Geometry.h"

#include <algorithm>

namespace engine::ui {

Rect Rect::Intersect(const Rect& o) const {
  Rect r{std::max(XMin, o.XMin), std::max(YMin, o.YMin), std::min(XMax, o.XMax),
         std::min(YMax, o.YMax)};
  // An empty result keeps a consistent, zero-sized shape so nothing overlaps it.
  if (r.XMax < r.XMin) r.XMax = r.XMin;
  if (r.YMax < r.YMin) r.YMax = r.YMin;
  return r;
}

Rect CanvasBounds() {
  return Rect{-CanvasWidth * 0.5f, -CanvasHeight * 0.5f, CanvasWidth * 0.5f, CanvasHeight * 0.5f};
}

// A negative scale swaps the ends, so they are sorted again: origin 100, scale -1 and local
// -50..20 give 150 and 80, returned as 80..150.
Rect NodeFrame::ToCanvas(const Rect& local) const {
  const float x0 = OriginX + ScaleX * local.XMin;
  const float x1 = OriginX + ScaleX * local.XMax;
  const float y0 = OriginY + ScaleY * local.YMin;
  const float y1 = OriginY + ScaleY * local.YMax;
  return Rect{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

NodeFrame CanvasFrame() {
  NodeFrame f;
  f.Local = CanvasBounds();
  return f;
}

namespace {

struct AxisPlacement {
  float PivotPos;  // in the parent's local units
  float Min;       // in the node's own units, relative to its pivot
  float Max;
};

AxisPlacement PlaceAxis(float parentMin, float parentMax, float anchorMin, float anchorMax,
                        float pivot, float pos, float size) {
  const float parentSize = parentMax - parentMin;
  const float a0 = parentMin + parentSize * anchorMin;
  const float a1 = parentMin + parentSize * anchorMax;
  // With anchors 0 and 1 in a parent 1000 wide, a size of -40 gives 960; with equal anchors the
  // extent is the size alone.
  const float extent = (a1 - a0) + size;
  // The pivot fraction also picks the point inside the anchor area that pos is measured from.
  const float pivotPos = a0 + (a1 - a0) * pivot + pos;
  return AxisPlacement{pivotPos, -pivot * extent, (1.0f - pivot) * extent};
}

}  // namespace

NodeFrame ChildFrame(const NodeFrame& parent, const Node& child) {
  const AxisPlacement x = PlaceAxis(parent.Local.XMin, parent.Local.XMax, child.AnchorMinX,
                                    child.AnchorMaxX, child.PivotX, child.X, child.Width);
  const AxisPlacement y = PlaceAxis(parent.Local.YMin, parent.Local.YMax, child.AnchorMinY,
                                    child.AnchorMaxY, child.PivotY, child.Y, child.Height);
  NodeFrame f;
  f.Local = Rect{x.Min, y.Min, x.Max, y.Max};
  // Only the parent's scale moves the origin; the node's own scale enters below, which is why it
  // grows about its pivot.
  f.OriginX = parent.OriginX + parent.ScaleX * x.PivotPos;
  f.OriginY = parent.OriginY + parent.ScaleY * y.PivotPos;
  const float self = child.SelfScale();
  f.ScaleX = parent.ScaleX * child.ScaleX * self;
  f.ScaleY = parent.ScaleY * child.ScaleY * self;
  return f;
}

NodeFrame FrameOf(const Node& node) {
  const Node* parent = node.Parent();
  // Ends the recursion, and makes the top node's own anchors, size and scale count for nothing.
  if (!parent) return CanvasFrame();
  return ChildFrame(FrameOf(*parent), node);
}

Rect CanvasRect(const Node& node) {
  return FrameOf(node).CanvasRect();
}

float LocalWidth(const Node& node) {
  return FrameOf(node).Local.Width();
}
float LocalHeight(const Node& node) {
  return FrameOf(node).Local.Height();
}

float EffectiveOpacity(const Node& node) {
  float opacity = 1.0f;
  // Starts at the node itself, and unlike the frame it does use the top node's own field.
  for (const Node* n = &node; n; n = n->Parent())
    opacity *= n->Opacity;
  return opacity;
}

}  // namespace engine::ui
