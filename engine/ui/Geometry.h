#pragma once

#include "engine/app/Node.h"

// Canvas geometry. The canvas is 2560x1440 reference units with the origin at its centre and
// y pointing up, so anchors and pivots at 0 mean left/bottom and at 1 right/top. A node without
// a parent stands for the whole canvas, whatever its own fields say.
//
// A node's rectangle is placed in its parent's local space: the anchors pick a reference area
// of the parent's rectangle (a point when min == max, a stretch otherwise), Width/Height are
// added to that area's extent, and X/Y move the pivot away from the anchor point. Scale applies
// about the pivot and multiplies down the tree. Rotation is drawn by the renderer only: hit
// testing and visibility use the unrotated rectangle.
namespace engine::ui {

inline constexpr float CanvasWidth = 2560.0f;
inline constexpr float CanvasHeight = 1440.0f;

struct Rect {
  float XMin = 0.0f;
  float YMin = 0.0f;
  float XMax = 0.0f;
  float YMax = 0.0f;

  float Width() const { return XMax - XMin; }
  float Height() const { return YMax - YMin; }
  float CentreX() const { return (XMin + XMax) * 0.5f; }
  float CentreY() const { return (YMin + YMax) * 0.5f; }
  // Edges included.
  bool Contains(float x, float y) const { return x >= XMin && x <= XMax && y >= YMin && y <= YMax; }
  // Some common area; a rectangle of zero size counts when it lies strictly inside.
  bool Overlaps(const Rect& o) const {
    return XMin < o.XMax && XMax > o.XMin && YMin < o.YMax && YMax > o.YMin;
  }
  Rect Intersect(const Rect& o) const;

  friend bool operator==(const Rect&, const Rect&) = default;
};

Rect CanvasBounds();

// Where a node sits: its rectangle in its own (unscaled) units around the pivot, and the map
// from those units to the canvas (canvas = Origin + Scale * local).
struct NodeFrame {
  Rect Local;
  float OriginX = 0.0f;
  float OriginY = 0.0f;
  float ScaleX = 1.0f;
  float ScaleY = 1.0f;

  Rect ToCanvas(const Rect& local) const;
  Rect CanvasRect() const { return ToCanvas(Local); }
};

// The frame of the canvas itself, used for a node without a parent.
NodeFrame CanvasFrame();
// The frame of `child` given the frame of its parent (walks nothing; used by tree walks).
NodeFrame ChildFrame(const NodeFrame& parent, const Node& child);
NodeFrame FrameOf(const Node& node);

Rect CanvasRect(const Node& node);
// The node's size in its own units (before scale): what layouts and scroll views work in.
float LocalWidth(const Node& node);
float LocalHeight(const Node& node);
// Opacity multiplied from the top of the tree down to this node.
float EffectiveOpacity(const Node& node);

}  // namespace engine::ui
