#pragma once

namespace engine::sdl {

// The map between the canvas (2560x1440, origin at the centre, y up) and output pixels (origin
// top-left, y down): one uniform scale that fits the whole canvas, centred, with bars on the
// two sides that are left over.
struct Letterbox {
  float Scale = 1.0f;
  float OffsetX = 0.0f;  // pixel position of the canvas's left edge
  float OffsetY = 0.0f;  // pixel position of the canvas's top edge
  int OutputWidth = 0;
  int OutputHeight = 0;

  static Letterbox Fit(int outputWidth, int outputHeight);

  float PixelX(float canvasX) const;
  float PixelY(float canvasY) const;
  float CanvasX(float pixelX) const;
  float CanvasY(float pixelY) const;
};

}  // namespace engine::sdl
