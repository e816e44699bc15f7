/*
 * Paints a panel back to front: shadow, then fill, then border, each from the same canvas
 * rectangle and scaled radius.
 */
#include "engine/ui/Panel.h"

#include <cmath>

#include "engine/ui/Painter.h"

namespace engine::ui {

void Panel::Paint(Painter& p) const {
  const Rect r = p.Frame().CanvasRect();
  // The rectangle is already in canvas units but Radius is local; abs keeps it positive in a
  // mirrored frame.
  const float radius = Radius * std::abs(p.Frame().ScaleY);
  if (Shadow) {
    Rect s = r;
    s.YMin -= Theme::ShadowOffset;
    s.YMax -= Theme::ShadowOffset;
    // Under an opaque panel only the rim of the shadow's body shows (it sits lower).
    const bool opaque =
        p.Opacity() >= 1.0f && Fill.A >= 1.0f && (!Gradient || FillBottom.A >= 1.0f);
    // At 0.5 pixels per unit the rim is 4 + 2 / 0.5 = 8 units; 0 asks for the whole body.
    const float rim = opaque ? Theme::ShadowOffset + 2.0f / p.PixelsPerUnit() : 0.0f;
    p.SoftShadow(s, radius, Theme::ShadowSpread,
                 Theme::WithAlpha(Theme::Ink(), Theme::ShadowOpacity * Fill.A), rim);
  }
  if (Gradient) {
    p.FillRoundedRectGradient(r, radius, Fill, FillBottom);
  } else {
    p.FillRoundedRect(r, radius, Fill);
  }
  if (Border && BorderWidth > 0.0f) {
    const float width = p.AtLeastOnePixel(BorderWidth * std::abs(p.Frame().ScaleY));
    p.StrokeRoundedRect(r, radius, width, BorderColor);
  }
}

}  // namespace engine::ui
