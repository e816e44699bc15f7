#pragma once

#include <string>

#include "engine/app/Color.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A rounded paper panel: the backing of windows, cards and status boxes, with a soft shadow and
// a thin border. It blocks pointer hits, so what lies below a window is not clicked through it.
class Panel : public Widget {
 public:
  explicit Panel(std::string name = {}) : Widget(std::move(name)) { RaycastTarget = true; }

  engine::Color Fill = Theme::Paper();
  float Radius = Theme::PanelRadius;  // canvas units
  bool Border = true;                 // thin ink line at the theme's border opacity
  bool Shadow = true;
  // The border line, drawn inside the edge when Border is on; the defaults are the theme's.
  engine::Color BorderColor = Theme::WithAlpha(Theme::Ink(), Theme::BorderOpacity);
  float BorderWidth = Theme::BorderWidth;  // canvas units
  // With Gradient on, the fill runs from Fill at the top edge to FillBottom at the bottom.
  bool Gradient = false;
  engine::Color FillBottom = Theme::PaperDeep();

  void Paint(Painter& painter) const override;
};

}  // namespace engine::ui
