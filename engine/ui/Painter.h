#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/Color.h"
#include "engine/app/Node.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

class FontMetrics;
struct TextLayout;

// A picture to draw: encoded bytes when Bytes is set, else a resource path.
struct PictureSource {
  std::string_view Path;
  // PNG or JPEG bytes, read during the call only. Key names them: equal keys, equal bytes,
  // so a painter decodes them once and keeps the result while it draws them.
  const std::string* Bytes = nullptr;
  std::uint64_t Key = 0;
  std::string_view Owner;  // named in the developer log when the bytes cannot be decoded
};

struct PictureSize {
  int Width = 0;
  int Height = 0;
};

// A part of a picture in its pixels, from its top-left corner.
struct PictureRegion {
  float X = 0.0f;
  float Y = 0.0f;
  float Width = 0.0f;
  float Height = 0.0f;
};

// Where a node is painted and how opaque it is (its own opacity times its ancestors').
struct PaintState {
  NodeFrame Frame;
  float Opacity = 1.0f;
};

// What widgets paint with. Positions and sizes are canvas units (y up, see Geometry.h); every
// colour is multiplied by Opacity(). Implemented by the window's renderer and the software
// renderer of shots, so a widget that paints itself needs nothing from the platform layer.
class Painter {
 public:
  virtual ~Painter() = default;

  // The node being painted. PaintTree sets it before each widget's Paint.
  const PaintState& State() const { return state_; }
  const NodeFrame& Frame() const { return state_.Frame; }
  float Opacity() const { return state_.Opacity; }
  void SetState(const PaintState& state) { state_ = state; }

  // Output pixels per canvas unit: a width of 1 / PixelsPerUnit() is one pixel.
  virtual float PixelsPerUnit() const = 0;
  // A width no thinner than one output pixel.
  float AtLeastOnePixel(float width) const;
  // The metrics text must be laid out with to be drawn by DrawText.
  virtual const FontMetrics& Metrics() const = 0;

  // Radii are clamped to half the shorter side, so half the height gives a pill.
  virtual void FillRect(const Rect& rect, engine::Color color) = 0;
  virtual void FillRoundedRect(const Rect& rect, float radius, engine::Color color) = 0;
  // Shaded from `top` at the top edge to `bottom` at the bottom edge.
  virtual void FillRoundedRectGradient(const Rect& rect, float radius, engine::Color top,
                                       engine::Color bottom) = 0;
  // A ring of `width` just inside the edge.
  virtual void StrokeRoundedRect(const Rect& rect, float radius, float width,
                                 engine::Color color) = 0;
  // Fades from `color` at the edge to nothing `spread` outside it. With visibleBody > 0 only
  // a ring of that width inside the edge is filled (the rest lies under an opaque shape).
  virtual void SoftShadow(const Rect& rect, float radius, float spread, engine::Color color,
                          float visibleBody = 0.0f) = 0;
  virtual void Line(float x0, float y0, float x1, float y1, float width, engine::Color color) = 0;

  // The size of the picture in pixels; empty when it is missing or cannot be decoded (the
  // painter says so once in the developer log).
  virtual std::optional<PictureSize> MeasurePicture(const PictureSource& picture) = 0;
  // Draws `region` of the picture into `to`, turned by `rotation` degrees (counter-clockwise)
  // about its centre and tinted (the tint's alpha is its opacity).
  virtual void DrawPicture(const PictureSource& picture, const PictureRegion& region,
                           const Rect& to, float rotation, engine::Color tint) = 0;

  // Text laid out with Metrics(), the layout box's top-left corner at (left, top) in the local
  // units of Frame() (so scale applies to the text as to the rest of the widget).
  virtual void DrawText(const TextLayout& layout, float left, float top) = 0;

  // Paints only inside `rect` (and the clip already in force) until the matching PopClip.
  virtual void PushClip(const Rect& rect) = 0;
  virtual void PopClip() = 0;

  // Where a text caret stands, for the input method's window; the last one painted wins.
  virtual void SetTextCursor(const Rect& /*rect*/) {}

 private:
  PaintState state_;
};

// Paints the tree under `root` in draw order: depth first, each widget before its children,
// later siblings on top. Inactive nodes, nodes being destroyed and nodes at opacity 0 are
// skipped with their subtrees; opacity multiplies down the tree, and a clipping widget cuts
// its subtree to its rectangle. `root` is painted as the whole canvas.
void PaintTree(const Node& root, Painter& painter);

}  // namespace engine::ui
