#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/app/Node.h"
#include "engine/ui/PointerEvent.h"

namespace engine::ui {

class Input;
class Painter;
struct PaintState;

// Callbacks any widget can carry; setting one makes the widget take that kind of event.
struct PointerHandlers {
  std::function<void(const PointerEvent&)> Enter;
  std::function<void(const PointerEvent&)> Exit;
  std::function<void(const PointerEvent&)> Down;
  std::function<void(const PointerEvent&)> Up;
  std::function<void(const PointerEvent&)> Click;
  std::function<void(const PointerEvent&)> LongPress;
  std::function<void(const PointerEvent&)> BeginDrag;
  std::function<void(const PointerEvent&)> Drag;
  std::function<void(const PointerEvent&)> EndDrag;
  std::function<void(const PointerEvent&)> Drop;
};

// A node of the user interface. Pointer events hit the topmost raycast target under the
// pointer (draw order: depth first, later siblings on top) and then go to the nearest widget,
// from the hit one upwards, that takes that kind of event; so a label inside a button lets the
// button have the click, and a drag on a list cell scrolls the list.
class Widget : public Node {
 public:
  explicit Widget(std::string name = {}) : Node(std::move(name)) {}

  // Takes pointer events at all; a non-interactable widget still blocks what lies below it.
  bool Interactable = true;
  // Takes pointer hits (blocks what lies below it).
  bool RaycastTarget = false;
  // Clips its subtree, for hits and for visibility.
  bool Clip = false;
  // Left alone by a layout group above it.
  bool IgnoreLayout = false;

  PointerHandlers Handlers;

  bool Hovered() const { return hovered_; }
  bool Pressed() const { return pressed_; }
  bool Focused() const { return focused_; }

  // Active in the hierarchy, not being destroyed, opacity above 0, on the canvas and not
  // clipped away by a clipping ancestor.
  bool Visible() const;

  // Which kinds of events this widget takes (see the class comment).
  virtual bool TakesPointer() const;
  virtual bool TakesLongPress() const { return static_cast<bool>(Handlers.LongPress); }
  virtual bool TakesDrag() const;
  virtual bool TakesDrop() const { return static_cast<bool>(Handlers.Drop); }
  virtual bool TakesWheel() const { return false; }
  virtual bool Focusable() const { return false; }

  // Painting, in draw order (see PaintTree). AdjustPaint may move, scale or dim the widget
  // together with its subtree (a hover lift, a disabled control); Paint draws the widget
  // itself, before its children, at Painter::Frame(). A new kind of widget overrides Paint
  // and needs nothing from the renderer.
  virtual void AdjustPaint(PaintState& /*state*/) const {}
  virtual void Paint(Painter& /*painter*/) const {}

 protected:
  friend class Input;

  virtual void PointerEnter(const PointerEvent& e);
  virtual void PointerExit(const PointerEvent& e);
  virtual void PointerDown(const PointerEvent& e);
  virtual void PointerUp(const PointerEvent& e);
  // A press that ends without an up: the widget was deactivated or made non-interactable.
  virtual void PressCancelled() {}
  virtual void Click(const PointerEvent& e);
  virtual void LongPress(const PointerEvent& e);
  virtual void BeginDrag(const PointerEvent& e);
  virtual void Drag(const PointerEvent& e);
  virtual void EndDrag(const PointerEvent& e);
  virtual void Drop(const PointerEvent& e);
  virtual void Wheel(const PointerEvent& /*e*/) {}
  virtual void FocusGained() {}
  virtual void FocusLost() {}
  // Returns true when the key was used; an unused key goes to the input's hooks.
  virtual bool Key(const KeyEvent& /*e*/) { return false; }
  virtual void TextInput(std::string_view /*text*/) {}
  virtual void Composition(std::string_view /*text*/) {}
  // Asks the input to take the focus away once the current key or text event is done.
  void ReleaseFocus() { releaseFocus_ = true; }

 private:
  bool releaseFocus_ = false;
  bool hovered_ = false;
  bool pressed_ = false;
  bool focused_ = false;
};

// The same test for any node (a plain node is visible under the same rules).
bool IsVisible(const Node& node);

}  // namespace engine::ui
