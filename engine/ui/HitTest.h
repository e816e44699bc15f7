#pragma once

#include <functional>

#include "engine/app/Node.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// The topmost raycast target at a canvas point among `root` and its subtree, or null. Inactive
// nodes, nodes being destroyed and points clipped away by a clipping widget are skipped.
Widget* HitTest(Node& root, float x, float y);

// From `from` up to the top, the first widget for which `takes` holds (null when none).
Widget* NearestUp(Node* from, const std::function<bool(const Widget&)>& takes);

// Calls `visit` for every active node of the subtree in draw order, with its frame, the area
// its clipping ancestors leave visible (within the canvas) and its effective opacity. Return
// false from `visit` to skip a node's subtree.
using DrawVisitor =
    std::function<bool(Node& node, const NodeFrame& frame, const Rect& clip, float opacity)>;
void WalkDrawOrder(Node& root, const DrawVisitor& visit);

}  // namespace engine::ui
