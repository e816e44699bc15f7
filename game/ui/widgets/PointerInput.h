#pragma once

namespace engine::ui {
class Input;
}

namespace tolvarin {

// The input the interface of the main scene reads the pointer from (tips that follow it,
// "is the pointer over the interface"). Hosts and tests install it next to UIMgr::UseInput and
// remove it (null) before the input dies.
class PointerInput {
 public:
  static void Use(engine::ui::Input* input);
  static engine::ui::Input* Get();
  // The pointer in canvas units (origin at the canvas centre, y up); false while unknown.
  static bool Position(float& x, float& y);
};

}  // namespace tolvarin
