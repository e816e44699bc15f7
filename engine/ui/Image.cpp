#include "engine/ui/Image.h"

namespace engine::ui {

Image::Image(std::string name, std::string path) : Widget(std::move(name)), Path(std::move(path)) {
  RaycastTarget = true;
}

}  // namespace engine::ui
