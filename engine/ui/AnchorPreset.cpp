/*
 * Turns a preset into anchors, pivot and offsets by splitting it into two independent axes. A
 * table gives each axis either a point or a stretch, and one routine then writes the node's fields
 * for X and again for Y.
 */
#include "engine/ui/AnchorPreset.h"

namespace engine::ui {

namespace {

// One axis of a preset: the anchor point (0, 0.5 or 1), or a stretch.
struct Axis {
  float At = 0.5f;
  bool Stretch = false;
};

struct Placement {
  Axis X;
  Axis Y;
};

// Y grows upwards here, so bottom is 0 and top is 1. The 0.5 in the stretch axis has no effect,
// because Apply() does not read the point of a stretched axis.
Placement Of(AnchorPreset preset) {
  constexpr Axis left{0.0f}, centre{0.5f}, right{1.0f}, bottom{0.0f}, top{1.0f};
  constexpr Axis stretch{0.5f, true};
  switch (preset) {
    case AnchorPreset::TopLeft:
      return {left, top};
    case AnchorPreset::TopCenter:
      return {centre, top};
    case AnchorPreset::TopRight:
      return {right, top};
    case AnchorPreset::MiddleLeft:
      return {left, centre};
    case AnchorPreset::Center:
      return {centre, centre};
    case AnchorPreset::MiddleRight:
      return {right, centre};
    case AnchorPreset::BottomLeft:
      return {left, bottom};
    case AnchorPreset::BottomCenter:
      return {centre, bottom};
    case AnchorPreset::BottomRight:
      return {right, bottom};
    case AnchorPreset::TopStretch:
      return {stretch, top};
    case AnchorPreset::MiddleStretch:
      return {stretch, centre};
    case AnchorPreset::BottomStretch:
      return {stretch, bottom};
    case AnchorPreset::StretchLeft:
      return {left, stretch};
    case AnchorPreset::StretchCenter:
      return {centre, stretch};
    case AnchorPreset::StretchRight:
      return {right, stretch};
    case AnchorPreset::StretchAll:
      return {stretch, stretch};
  }
  // Reached only by a value outside the enum, which is treated as centred.
  return {centre, centre};
}

void Apply(const Axis& axis, float margin, float& anchorMin, float& anchorMax, float& pivot,
           float& position, float& size) {
  if (axis.Stretch) {
    anchorMin = 0.0f;
    anchorMax = 1.0f;
    pivot = 0.5f;
    position = 0.0f;
    // On a stretched axis the size is added to the anchor span: in a parent 200 wide, a margin of
    // 10 gives -20, so the node is 180 wide with 10 free at both ends.
    size = -2.0f * margin;
    return;
  }
  // The size is not written on this path, so the node keeps the one it had.
  anchorMin = anchorMax = pivot = axis.At;
  // Inward from the edge held at; a centred node stays on its anchor.
  position = axis.At < 0.5f ? margin : axis.At > 0.5f ? -margin : 0.0f;
}

}  // namespace

void SetAnchorPreset(Node& node, AnchorPreset preset, float margin) {
  const Placement p = Of(preset);
  Apply(p.X, margin, node.AnchorMinX, node.AnchorMaxX, node.PivotX, node.X, node.Width);
  Apply(p.Y, margin, node.AnchorMinY, node.AnchorMaxY, node.PivotY, node.Y, node.Height);
}

}  // namespace engine::ui
