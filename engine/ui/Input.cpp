/*
 * Queues raw pointer and keyboard events and turns them into widget callbacks when Process runs.
 * Pointer moves, presses and releases first update the position and the hover, and may start a
 * drag, before the press or release itself is handled. A press is set up in Down, may be changed
 * by MovePointer, UpdateHover and CheckPress, and is wiped by ClearPress. Callbacks can change the
 * tree, so widgets are kept as NodeRef and looked up again after calls that may have removed them.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/HitTest.h"

namespace engine::ui {

namespace {

// Frame times are sums of binary fractions; the slack only absorbs float rounding.
constexpr double kTimeSlack = 1e-9;

bool Live(const Widget* w) {
  return w && w->ActiveInHierarchy() && !w->IsPendingDestroy();
}

// The search stops at the nearest taker even when it is not interactable: a disabled button yields
// null and does not pass the press to a panel above it.
Widget* PointerTaker(Widget* hit) {
  Widget* w = NearestUp(hit, [](const Widget& x) { return x.TakesPointer(); });
  return (w && w->Interactable) ? w : nullptr;
}

// The cast holds because the refs passed here are all taken from widgets; a ref to a plain Node
// must not be stored in these fields.
Widget* AsWidget(const NodeRef& ref) {
  return static_cast<Widget*>(ref.Get());
}

}  // namespace

void Input::PointerMove(float x, float y) {
  queue_.push_back(Queued{Kind::Move, x, y, 0.0f, {}, {}});
}
void Input::PointerDown(float x, float y) {
  queue_.push_back(Queued{Kind::Down, x, y, 0.0f, {}, {}});
}
void Input::PointerUp(float x, float y) {
  queue_.push_back(Queued{Kind::Up, x, y, 0.0f, {}, {}});
}
void Input::Wheel(float x, float y, float notches) {
  queue_.push_back(Queued{Kind::Wheel, x, y, notches, {}, {}});
}
void Input::Tap(float x, float y) {
  PointerMove(x, y);
  PointerDown(x, y);
  PointerUp(x, y);
}

void Input::DragPath(float fromX, float fromY, float toX, float toY, int steps) {
  steps = std::max(1, steps);
  PointerMove(fromX, fromY);
  PointerDown(fromX, fromY);
  for (int i = 1; i <= steps; ++i) {
    // From 0 to 100 in 4 steps the moves land on 25, 50, 75 and 100; the first is already past
    // DragThreshold, so the drag begins there.
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    PointerMove(fromX + (toX - fromX) * t, fromY + (toY - fromY) * t);
  }
  PointerUp(toX, toY);
}

void Input::KeyDown(KeyEvent key) {
  queue_.push_back(Queued{Kind::Key, 0.0f, 0.0f, 0.0f, std::move(key), {}});
}
void Input::TextInput(std::string text) {
  queue_.push_back(Queued{Kind::Text, 0.0f, 0.0f, 0.0f, {}, std::move(text)});
}
void Input::Composition(std::string text) {
  queue_.push_back(Queued{Kind::Composition, 0.0f, 0.0f, 0.0f, {}, std::move(text)});
}

Widget* Input::Focused() const {
  return AsWidget(focused_);
}
Widget* Input::HoveredWidget() const {
  return AsWidget(hovered_);
}

void Input::SetFocus(Widget* widget) {
  Widget* old = Focused();
  if (old == widget) return;
  // Cleared before FocusLost runs, so that handler finds no focused widget and a SetFocus(nullptr)
  // from it does nothing.
  focused_ = NodeRef();
  if (old) {
    old->focused_ = false;
    old->FocusLost();
  }
  if (widget) {
    focused_ = widget->Ref();
    widget->focused_ = true;
    widget->FocusGained();
  }
}

void Input::Reset() {
  queue_.clear();
  // The flags on the widgets are cleared while the refs can still reach them.
  if (Widget* h = HoveredWidget()) h->hovered_ = false;
  if (Widget* p = AsWidget(pressTarget_)) p->pressed_ = false;
  if (Widget* f = Focused()) f->focused_ = false;
  hovered_ = NodeRef();
  focused_ = NodeRef();
  ClearPress();
  pointerKnown_ = false;
}

PointerEvent Input::MakeEvent(float x, float y, Widget* hit) const {
  PointerEvent e;
  e.X = x;
  e.Y = y;
  e.PressX = pressX_;
  e.PressY = pressY_;
  // The delta is measured from the position before the latest move, not from the press.
  e.DeltaX = x - lastX_;
  e.DeltaY = y - lastY_;
  if (hit) e.Hit = hit->Ref();
  // Names the widget that could be dragged from the press on, even before a drag has begun.
  e.Dragged = dragTarget_;
  return e;
}

void Input::Process(Node& root, double now) {
  // Handlers may queue more events; taking the queue out first leaves those for the next Process
  // and keeps this loop's vector unchanged.
  std::vector<Queued> events = std::move(queue_);
  queue_.clear();
  for (const Queued& q : events) {
    switch (q.What) {
      case Kind::Move:
        MovePointer(root, q.X, q.Y);
        break;
      case Kind::Down:
        MovePointer(root, q.X, q.Y);
        Down(root, now);
        break;
      case Kind::Up:
        MovePointer(root, q.X, q.Y);
        Up(root);
        break;
      case Kind::Wheel:
        // The wheel acts at its own position and leaves the known pointer and the hover alone.
        DoWheel(root, q.X, q.Y, q.Notches);
        break;
      case Kind::Key:
        DoKey(q.KeyData);
        break;
      case Kind::Text:
        if (Widget* f = Focused(); Live(f)) f->TextInput(q.Text);
        break;
      case Kind::Composition:
        if (Widget* f = Focused(); Live(f)) f->Composition(q.Text);
        break;
    }
  }
  // The tree may have moved under a still pointer.
  if (pointerKnown_) UpdateHover(root);
  // Runs after the queue, so a release delivered in this frame ends the press before a long press
  // can fire.
  CheckPress(now);
  // Input for a focused widget that is not live is dropped above; here it loses the focus as well.
  if (Widget* f = Focused(); f && !Live(f)) SetFocus(nullptr);
}

void Input::MovePointer(Node& root, float x, float y) {
  const bool moved = !pointerKnown_ || x != pointerX_ || y != pointerY_;
  // The first known position is its own predecessor, which makes its delta zero.
  lastX_ = pointerKnown_ ? pointerX_ : x;
  lastY_ = pointerKnown_ ? pointerY_ : y;
  pointerKnown_ = true;
  pointerX_ = x;
  pointerY_ = y;
  UpdateHover(root);
  // A repeated position still refreshes the hover but sends no drag event, as with the move made
  // before a release in place.
  if (!pressing_ || !moved) return;

  Widget* drag = AsWidget(dragTarget_);
  if (!dragging_) {
    if (!Live(drag)) return;
    const float dx = x - pressX_;
    const float dy = y - pressY_;
    // A press at (100, 100) moved to (106, 108) is exactly 10 away and starts the drag.
    if (std::sqrt(dx * dx + dy * dy) < DragThreshold) return;
    dragging_ = true;
    longPressDone_ = true;
    // A drag takes the press over: the pressed widget is released without a click.
    if (Widget* p = AsWidget(pressTarget_)) {
      pressTarget_ = NodeRef();
      p->pressed_ = false;
      p->PressCancelled();
    }
    const PointerEvent e = MakeEvent(x, y, HitTest(root, x, y));
    drag->BeginDrag(e);
    // BeginDrag may have removed or deactivated the widget, so it is looked up again. The same
    // event then serves as the first Drag.
    if (Widget* still = AsWidget(dragTarget_); Live(still)) still->Drag(e);
    return;
  }
  if (Live(drag)) drag->Drag(MakeEvent(x, y, HitTest(root, x, y)));
}

void Input::UpdateHover(Node& root) {
  Widget* hit = HitTest(root, pointerX_, pointerY_);
  Widget* now = PointerTaker(hit);
  Widget* old = HoveredWidget();
  if (now == old) return;
  const PointerEvent e = MakeEvent(pointerX_, pointerY_, hit);
  // Held as a ref because PointerExit on the old widget may remove the new one.
  const NodeRef nowRef = now ? now->Ref() : NodeRef();
  hovered_ = NodeRef();
  if (old) {
    old->hovered_ = false;
    // Leaving ends the long press for good, but the press target stays: coming back and releasing
    // there can still click.
    if (old == AsWidget(pressTarget_)) longPressDone_ = true;
    if (Live(old)) old->PointerExit(e);
  }
  now = AsWidget(nowRef);
  if (Live(now)) {
    hovered_ = nowRef;
    now->hovered_ = true;
    now->PointerEnter(e);
  }
}

void Input::Down(Node& root, double now) {
  if (pressing_) Up(root);  // a second down without an up: finish the first press
  Widget* hit = HitTest(root, pointerX_, pointerY_);
  const NodeRef hitRef = hit ? hit->Ref() : NodeRef();
  Widget* focusable =
      NearestUp(hit, [](const Widget& w) { return w.Focusable() && w.Interactable; });
  // Comes before the press is set up, so a field ends its edit before another widget gets
  // PointerDown. With nothing focusable under the pointer this clears the focus.
  SetFocus(focusable);
  hit = AsWidget(hitRef);  // the focus change may have changed the tree

  pressing_ = true;
  pressTime_ = now;
  pressX_ = pointerX_;
  pressY_ = pointerY_;
  longPressDone_ = false;
  suppressClick_ = false;
  dragging_ = false;
  // Looked up apart from the press target, so a button can be pressed while a view around it is
  // the one that drags.
  Widget* drag = NearestUp(hit, [](const Widget& w) { return w.TakesDrag() && w.Interactable; });
  dragTarget_ = drag ? drag->Ref() : NodeRef();
  Widget* target = PointerTaker(hit);
  pressTarget_ = target ? target->Ref() : NodeRef();
  if (target) {
    // All press state is in place before the callback, so a handler that asks sees the press as
    // active.
    target->pressed_ = true;
    target->PointerDown(MakeEvent(pointerX_, pointerY_, hit));
  }
}

void Input::Up(Node& root) {
  if (!pressing_) return;
  Widget* hit = HitTest(root, pointerX_, pointerY_);
  const PointerEvent e = MakeEvent(pointerX_, pointerY_, hit);
  const NodeRef hitRef = hit ? hit->Ref() : NodeRef();
  const NodeRef targetRef = pressTarget_;
  const bool dragged = dragging_;
  const NodeRef dragRef = dragTarget_;
  const bool suppress = suppressClick_;
  // The press is copied out and cleared before any callback, so handlers already see it as over.
  ClearPress();

  if (Widget* target = AsWidget(targetRef)) {
    target->pressed_ = false;
    // Sent wherever the release lands, but not after a drag, which has already emptied the press
    // target.
    if (Live(target)) target->PointerUp(e);
  }
  if (dragged) {
    Widget* drop = NearestUp(AsWidget(hitRef), [](const Widget& w) { return w.TakesDrop(); });
    // The drop target acts before the dragged widget hears that the drag is over.
    if (Live(drop)) drop->Drop(e);
    if (Widget* drag = AsWidget(dragRef); Live(drag)) drag->EndDrag(e);
    return;
  }
  Widget* target = AsWidget(targetRef);
  // Checked again because PointerUp may have removed or disabled the target.
  if (!target || suppress || !Live(target) || !target->Interactable) return;
  // Takers are compared, not hits: pressing a button's label and releasing on its icon is still a
  // click.
  if (PointerTaker(AsWidget(hitRef)) != target) return;
  target->Click(e);
}

void Input::DoWheel(Node& root, float x, float y, float notches) {
  Widget* hit = HitTest(root, x, y);
  // A taker that is not interactable is passed over here, so an outer one can get the wheel,
  // unlike in PointerTaker.
  Widget* taker = NearestUp(hit, [](const Widget& w) { return w.TakesWheel() && w.Interactable; });
  if (!taker) return;
  PointerEvent e = MakeEvent(x, y, hit);
  e.Wheel = notches;
  taker->Wheel(e);
}

void Input::DoKey(const KeyEvent& key) {
  if (Widget* f = Focused(); Live(f)) {
    const NodeRef ref = f->Ref();
    const bool used = f->Key(key);
    // A request to give up the focus is served only once Key has returned, and whether or not the
    // key was used.
    if (Widget* still = AsWidget(ref); still && still->releaseFocus_) {
      still->releaseFocus_ = false;
      if (Focused() == still) SetFocus(nullptr);
    }
    if (used) return;
  }
  if (key.Name == "Escape") {
    // When the hook declines, the key still goes on to the key hook.
    if (escapeHook_ && escapeHook_()) return;
  } else if (key.Name == "Return" || key.Name == "Keypad Enter") {
    if (enterHook_ && enterHook_()) return;
  }
  if (keyHook_) keyHook_(key);
}

void Input::CheckPress(double now) {
  if (!pressing_) return;
  if (dragging_ && !Live(AsWidget(dragTarget_))) dragging_ = false;
  Widget* target = AsWidget(pressTarget_);
  if (!target) return;
  if (!Live(target) || !target->Interactable) {
    CancelPress();
    return;
  }
  if (longPressDone_ || dragging_) return;
  if (now - pressTime_ + kTimeSlack < LongPressSeconds) return;
  longPressDone_ = true;
  // Other widgets get the LongPress call too, but keep their click.
  if (target->TakesLongPress()) suppressClick_ = true;
  target->LongPress(MakeEvent(pointerX_, pointerY_, nullptr));
}

// The press itself goes on: pressing_ and dragTarget_ stay, so a drag can still begin, but no
// click can follow.
void Input::CancelPress() {
  Widget* target = AsWidget(pressTarget_);
  pressTarget_ = NodeRef();
  longPressDone_ = true;
  if (target) {
    target->pressed_ = false;
    target->PressCancelled();
  }
}

// The press position stays, and MakeEvent goes on reporting it until the next Down.
void Input::ClearPress() {
  pressing_ = false;
  pressTarget_ = NodeRef();
  dragTarget_ = NodeRef();
  dragging_ = false;
  longPressDone_ = false;
  suppressClick_ = false;
}

}  // namespace engine::ui
