#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Node.h"
#include "engine/app/NodeRef.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// The pointer and keyboard queue of the user interface. Hosts (the window, the headless runner,
// tests) queue events at any time; Process delivers them in the App's input phase, in order,
// then checks the long press and the hover under a pointer that did not move.
//
// Pointer rules: enter/exit/down/up/click and long press go to the widget that takes pointer
// events nearest above the topmost hit; a click is a down and an up on the same widget without
// a drag in between. A long press fires once when the hold reaches LongPressSeconds; release,
// leaving the widget or its deactivation cancel it, and a widget that takes long presses gets
// no click for that press. A drag begins once the pointer is DragThreshold away from the
// press, on the nearest widget above the pressed point that takes drags; the drop goes to the
// nearest widget above the topmost hit at the release that takes drops. The wheel goes to the
// nearest widget above the hit that takes it (a scroll view). Keys, text and IME composition
// go to the focused widget; a press on a focusable widget focuses it, a press elsewhere ends
// the focus. Keys the focused widget does not use go to the Escape and Enter hooks, then to
// the key hook.
class Input {
 public:
  static constexpr double LongPressSeconds = 0.5;
  static constexpr float DragThreshold = 10.0f;

  Input() = default;
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // --- queueing (canvas positions) ---
  void PointerMove(float x, float y);
  void PointerDown(float x, float y);
  void PointerUp(float x, float y);
  void Wheel(float x, float y, float notches);
  // A move to the point, a press and a release there: a tap or a mouse click.
  void Tap(float x, float y);
  // A press at `from`, moves in `steps` equal parts (at least one), a release at `to`.
  void DragPath(float fromX, float fromY, float toX, float toY, int steps = 4);
  void KeyDown(KeyEvent key);
  void KeyDown(std::string name) { KeyDown(KeyEvent{std::move(name)}); }
  void TextInput(std::string text);
  // The IME's uncommitted text; empty ends the composition.
  void Composition(std::string text);

  // Hooks return true when they used the key.
  void SetEscapeHandler(std::function<bool()> hook) { escapeHook_ = std::move(hook); }
  void SetEnterHandler(std::function<bool()> hook) { enterHook_ = std::move(hook); }
  void SetKeyHandler(std::function<bool(const KeyEvent&)> hook) { keyHook_ = std::move(hook); }

  // Delivers the queue over the tree under `root`; `now` is the frame time in seconds.
  void Process(Node& root, double now);

  Widget* Focused() const;
  // Moves the focus (null clears it); the old widget loses it first.
  void SetFocus(Widget* widget);
  Widget* HoveredWidget() const;
  bool PointerKnown() const { return pointerKnown_; }
  float PointerX() const { return pointerX_; }
  float PointerY() const { return pointerY_; }
  bool PressActive() const { return pressing_; }
  bool Dragging() const { return dragging_; }
  // Drops the press, the drag, the hover and the focus without further events (scene change).
  void Reset();

 private:
  enum class Kind { Move, Down, Up, Wheel, Key, Text, Composition };
  struct Queued {
    Kind What = Kind::Move;
    float X = 0.0f;
    float Y = 0.0f;
    float Notches = 0.0f;
    KeyEvent KeyData;
    std::string Text;
  };

  PointerEvent MakeEvent(float x, float y, Widget* hit) const;
  void MovePointer(Node& root, float x, float y);
  void UpdateHover(Node& root);
  void Down(Node& root, double now);
  void Up(Node& root);
  void DoWheel(Node& root, float x, float y, float notches);
  void DoKey(const KeyEvent& key);
  void CheckPress(double now);
  void CancelPress();
  void ClearPress();

  std::vector<Queued> queue_;

  bool pointerKnown_ = false;
  float pointerX_ = 0.0f;
  float pointerY_ = 0.0f;
  float lastX_ = 0.0f;
  float lastY_ = 0.0f;

  NodeRef hovered_;
  NodeRef focused_;

  bool pressing_ = false;
  NodeRef pressTarget_;  // may be empty while a press scrolls a view
  NodeRef dragTarget_;
  double pressTime_ = 0.0;
  float pressX_ = 0.0f;
  float pressY_ = 0.0f;
  bool longPressDone_ = false;  // fired or cancelled
  bool suppressClick_ = false;
  bool dragging_ = false;

  std::function<bool()> escapeHook_;
  std::function<bool()> enterHook_;
  std::function<bool(const KeyEvent&)> keyHook_;
};

}  // namespace engine::ui
