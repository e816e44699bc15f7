/*
 * Fit works out one scale and two centring offsets for an output size; the four converters apply
 * or undo them, flipping y because canvas y runs up.
 */
#include "engine/sdl/Letterbox.h"

#include <algorithm>

#include "engine/ui/Geometry.h"

namespace engine::sdl {

using engine::ui::CanvasHeight;
using engine::ui::CanvasWidth;

Letterbox Letterbox::Fit(int outputWidth, int outputHeight) {
  Letterbox l;
  l.OutputWidth = std::max(outputWidth, 0);
  l.OutputHeight = std::max(outputHeight, 0);
  l.Scale = std::min(float(l.OutputWidth) / CanvasWidth, float(l.OutputHeight) / CanvasHeight);
  if (l.Scale <= 0.0f) l.Scale = 1e-6f;  // a minimised window: keep the inverse finite
  // Half the leftover space goes on each side: 1600x1200 gives scale 0.625, so a 1600x900 picture
  // with OffsetX 0 and OffsetY 150.
  l.OffsetX = (float(l.OutputWidth) - CanvasWidth * l.Scale) * 0.5f;
  l.OffsetY = (float(l.OutputHeight) - CanvasHeight * l.Scale) * 0.5f;
  return l;
}

float Letterbox::PixelX(float canvasX) const {
  return OffsetX + (canvasX + CanvasWidth * 0.5f) * Scale;
}

float Letterbox::PixelY(float canvasY) const {
  return OffsetY + (CanvasHeight * 0.5f - canvasY) * Scale;
}

float Letterbox::CanvasX(float pixelX) const {
  return (pixelX - OffsetX) / Scale - CanvasWidth * 0.5f;
}

float Letterbox::CanvasY(float pixelY) const {
  return CanvasHeight * 0.5f - (pixelY - OffsetY) / Scale;
}

}  // namespace engine::sdl
