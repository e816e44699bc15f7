#pragma once

#include "engine/ui/Panel.h"

namespace tolvarin {

inline constexpr const char* ImageViewerTemplate = "Prefabs/ImageViewer";

// A picture shown large over everything: a dim cover of the whole canvas with the picture in
// its child "Icon" at the centre. A click anywhere on it removes it.
class ImageViewer : public engine::ui::Panel {
 public:
  static constexpr float PictureSize = 800.0f;

  ImageViewer();

  // Shows the picture of `source`: a picture widget, a painted icon, or the first of either
  // named "Icon" below it. False (logged) when it has none.
  bool Show(const engine::Node& source);
};

}  // namespace tolvarin
