/*
 * Walks a node tree depth first, handing each visible widget a painter already set to its frame
 * and accumulated opacity.
 */
#include "engine/ui/Painter.h"

#include <algorithm>

#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {

void PaintNode(const Node& node, const NodeFrame& frame, float opacity, Painter& painter) {
  if (!node.ActiveSelf() || node.IsPendingDestroy()) return;
  opacity *= std::clamp(node.Opacity, 0.0f, 1.0f);
  // Negated so that a NaN opacity, which clamp lets through, is skipped too.
  if (!(opacity > 0.0f)) return;
  PaintState state{frame, opacity};
  const auto* widget = dynamic_cast<const Widget*>(&node);
  if (widget) {
    // Adjusted before SetState because the children also start from this frame and opacity.
    widget->AdjustPaint(state);
    painter.SetState(state);
    widget->Paint(painter);
  }
  if (node.ChildCount() == 0) return;
  const bool clips = widget && widget->Clip;
  // Pushed after the widget's own Paint, so it cuts the children but not the widget.
  if (clips) painter.PushClip(state.Frame.CanvasRect());
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    const Node& child = *node.ChildAt(i);
    PaintNode(child, ChildFrame(state.Frame, child), state.Opacity, painter);
  }
  if (clips) painter.PopClip();
}

}  // namespace

float Painter::AtLeastOnePixel(float width) const {
  const float pixel = 1.0f / PixelsPerUnit();
  return std::max(width, pixel);
}

void PaintTree(const Node& root, Painter& painter) {
  PaintNode(root, CanvasFrame(), 1.0f, painter);
}

}  // namespace engine::ui
