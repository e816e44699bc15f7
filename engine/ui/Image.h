#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

// A picture by resource path, drawn tinted (Node::Tint) by the renderer. Plain data: nothing
// is loaded here. It blocks pointer hits unless RaycastTarget is turned off.
class Image : public Widget {
 public:
  struct Border {  // nine-slice insets in picture pixels; all 0 draws the picture stretched
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
  };
  struct UvRect {  // the part of the picture drawn, in 0..1 of its size
    float U0 = 0.0f;
    float V0 = 0.0f;
    float U1 = 1.0f;
    float V1 = 1.0f;
  };

  explicit Image(std::string name = {}, std::string path = {});

  std::string Path;
  Border Slices;
  UvRect Uv;
  bool PreserveAspect = false;
};

}  // namespace engine::ui
