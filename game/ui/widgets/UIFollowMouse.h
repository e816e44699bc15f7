#pragma once

#include "engine/app/Node.h"

namespace tolvarin {

// Put under an element: places the element at the pointer plus the offset when it is
// activated and then every frame (only on activation with isStart). With AutoChoosePivot the
// element grows towards the canvas centre: left of the centre its left edge is at the pointer
// and the x offset is +|offsetX|, otherwise its right edge and -|offsetX|; likewise below
// (bottom edge, +|offsetY|) and above (top edge, -|offsetY|) the centre.
class UIFollowMouse : public engine::Node {
 public:
  UIFollowMouse() : Node("UIFollowMouse") {}

  float offsetX = 50.0f;
  float offsetY = 50.0f;
  bool AutoChoosePivot = true;
  bool isStart = false;

  // Places the element for a pointer at this canvas point.
  void FollowTo(float canvasX, float canvasY);

 protected:
  void OnEnabled() override;
  void OnUpdate(float dt) override;

 private:
  void Follow();
};

}  // namespace tolvarin
