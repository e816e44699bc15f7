#pragma once

#include <string>

#include "engine/app/NodeRef.h"

namespace engine::ui {

// One pointer event as a widget sees it; positions are in canvas units (see Geometry.h).
struct PointerEvent {
  float X = 0.0f;
  float Y = 0.0f;
  float PressX = 0.0f;  // where the current press began
  float PressY = 0.0f;
  float DeltaX = 0.0f;  // movement since the previous pointer event
  float DeltaY = 0.0f;
  float Wheel = 0.0f;  // notches; positive rolls away from the user (towards the top)
  NodeRef Hit;         // topmost raycast target under the pointer (the drop target on drop)
  NodeRef Dragged;     // the widget being dragged (drag and drop events)
};

struct KeyEvent {
  std::string Name;  // the SDL key name: "Return", "Escape", "Backspace", "Left", "A", ...
  bool Shift = false;
  bool Ctrl = false;
};

}  // namespace engine::ui
