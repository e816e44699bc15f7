/*
 * Moves the parent element to the pointer, given in canvas coordinates. Activation and the frame
 * update both go through Follow, which leaves the element where it is when there is no pointer
 * position. FollowTo then picks pivot and offset and converts the point.
 */
#include "game/ui/widgets/UIFollowMouse.h"

#include <cmath>

#include "engine/ui/Geometry.h"
#include "game/ui/widgets/PointerInput.h"

namespace tolvarin {

void UIFollowMouse::OnEnabled() {
  Follow();
}

void UIFollowMouse::OnUpdate(float /*dt*/) {
  if (!isStart) Follow();
}

void UIFollowMouse::Follow() {
  float x = 0.0f;
  float y = 0.0f;
  if (PointerInput::Position(x, y)) FollowTo(x, y);
}

void UIFollowMouse::FollowTo(float canvasX, float canvasY) {
  engine::Node* element = Parent();
  if (!element) return;
  float dx = offsetX;
  float dy = offsetY;
  if (AutoChoosePivot) {
    const bool left = canvasX < 0.0f;
    const bool below = canvasY < 0.0f;
    element->PivotX = left ? 0.0f : 1.0f;
    element->PivotY = below ? 0.0f : 1.0f;
    dx = left ? std::fabs(offsetX) : -std::fabs(offsetX);
    dy = below ? std::fabs(offsetY) : -std::fabs(offsetY);
  }
  // The element hangs from its parent's centre; the point is taken into the parent's units.
  element->AnchorMinX = element->AnchorMaxX = 0.5f;
  element->AnchorMinY = element->AnchorMaxY = 0.5f;
  const engine::ui::NodeFrame parent =
      element->Parent() ? engine::ui::FrameOf(*element->Parent()) : engine::ui::CanvasFrame();
  // A zero scale counts as 1, so the divisions below stay defined.
  const float sx = parent.ScaleX != 0.0f ? parent.ScaleX : 1.0f;
  const float sy = parent.ScaleY != 0.0f ? parent.ScaleY : 1.0f;
  // With canvasX 100, dx -50, parent origin 0, scale 2 and local centre 0, X becomes 25.
  element->X = (canvasX + dx - parent.OriginX) / sx - parent.Local.CentreX();
  element->Y = (canvasY + dy - parent.OriginY) / sy - parent.Local.CentreY();
}

}  // namespace tolvarin
