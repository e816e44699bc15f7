#pragma once

#include "engine/app/Node.h"

namespace engine::ui {

// Where a node is held in its parent: at a corner, an edge's middle or the centre, or stretched
// along one axis (a row across the top, middle or bottom; a column down the left, centre or
// right) or both.
enum class AnchorPreset {
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  Center,
  MiddleRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
  TopStretch,
  MiddleStretch,
  BottomStretch,
  StretchLeft,
  StretchCenter,
  StretchRight,
  StretchAll,
};

// Sets anchors, pivot and offsets in one call. On an axis held at a point the pivot goes to
// the same point (a top-left node grows down and right from the corner), the size is kept and
// the node sits `margin` in from the edge it is held at (centred: no offset). On a stretched
// axis the node fills its parent less `margin` at both ends.
void SetAnchorPreset(Node& node, AnchorPreset preset, float margin = 0.0f);

}  // namespace engine::ui
