/*
 * Supplies the default event behaviour of widgets: the handlers that are set decide which events a
 * widget takes, and each event method forwards to its handler through Call, where an empty handler
 * does nothing. Visibility is worked out on demand from the node and its ancestors, with no cached
 * result.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Geometry.h"

namespace engine::ui {

bool IsVisible(const Node& node) {
  if (!node.ActiveInHierarchy() || node.IsPendingDestroy()) return false;
  if (EffectiveOpacity(node) <= 0.0f) return false;
  const Rect rect = CanvasRect(node);
  // Starts as the whole canvas and shrinks with each clipping ancestor. Clips of x 0..100 and
  // 50..200 leave 50..100, so a node at 120..150 is hidden although the second clip alone would
  // show it.
  Rect area = CanvasBounds();
  for (const Node* n = node.Parent(); n; n = n->Parent()) {
    const auto* w = dynamic_cast<const Widget*>(n);
    if (w && w->Clip) area = area.Intersect(CanvasRect(*n));
  }
  return rect.Overlaps(area);
}

bool Widget::Visible() const {
  return IsVisible(*this);
}

// One handler is enough for the whole group: a widget with only Enter set also stops clicks from
// going to an ancestor.
bool Widget::TakesPointer() const {
  const PointerHandlers& h = Handlers;
  return h.Enter || h.Exit || h.Down || h.Up || h.Click || h.LongPress;
}

bool Widget::TakesDrag() const {
  return Handlers.BeginDrag || Handlers.Drag || Handlers.EndDrag;
}

namespace {
void Call(const std::function<void(const PointerEvent&)>& f, const PointerEvent& e) {
  if (f) {
    // A copy: the callback may replace or clear the handler it runs from.
    auto keep = f;
    keep(e);
  }
}
}  // namespace

void Widget::PointerEnter(const PointerEvent& e) {
  Call(Handlers.Enter, e);
}
void Widget::PointerExit(const PointerEvent& e) {
  Call(Handlers.Exit, e);
}
void Widget::PointerDown(const PointerEvent& e) {
  Call(Handlers.Down, e);
}
void Widget::PointerUp(const PointerEvent& e) {
  Call(Handlers.Up, e);
}
void Widget::Click(const PointerEvent& e) {
  Call(Handlers.Click, e);
}
void Widget::LongPress(const PointerEvent& e) {
  Call(Handlers.LongPress, e);
}
void Widget::BeginDrag(const PointerEvent& e) {
  Call(Handlers.BeginDrag, e);
}
void Widget::Drag(const PointerEvent& e) {
  Call(Handlers.Drag, e);
}
void Widget::EndDrag(const PointerEvent& e) {
  Call(Handlers.EndDrag, e);
}
void Widget::Drop(const PointerEvent& e) {
  Call(Handlers.Drop, e);
}

}  // namespace engine::ui
