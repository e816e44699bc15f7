#pragma once

#include "engine/app/Node.h"
#include "engine/app/Routine.h"

namespace tolvarin {

// Put under an element: each time the element is activated it is deactivated again after
// hideTime seconds.
class AutoHide : public engine::Node {
 public:
  explicit AutoHide(float seconds = 1.0f) : Node("AutoHide"), hideTime(seconds) {}

  float hideTime;

 protected:
  void OnEnabled() override;

 private:
  engine::Routine HideLater();
};

}  // namespace tolvarin
