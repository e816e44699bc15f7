/*
 * Keeps a fraction between 0 and 1 and paints it as a pill over a background pill.
 */
#include "engine/ui/Bar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Painter.h"

namespace engine::ui {

void Bar::SetValue(float value) {
  // Infinity also becomes 0, not 1. The check comes first because clamp would let NaN through.
  value_ = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

void Bar::Paint(Painter& p) const {
  const Rect r = p.Frame().CanvasRect();
  const float radius = std::min(r.Width(), r.Height()) * 0.5f;
  p.FillRoundedRect(r, radius, BackColor);
  Rect f = r;
  if (Vertical) {
    f.YMax = r.YMin + r.Height() * value_;
  } else {
    f.XMax = r.XMin + r.Width() * value_;
  }
  // A short fill needs a smaller radius: in a 200 by 20 bar at 0.05 the fill is 10 wide, so its
  // radius is 5, not 10.
  p.FillRoundedRect(f, std::min(radius, std::min(f.Width(), f.Height()) * 0.5f), FillColor);
}

}  // namespace engine::ui
