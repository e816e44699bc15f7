#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace tolvarin {

// Placing the parts of the activity windows: rectangles measured from the parent's top-left
// corner, in canvas units.
struct ActivityLook {
  static void Place(engine::Node& node, float x, float y, float w, float h);
  static engine::ui::Label& AddLabel(engine::Node& parent, std::string name, float x, float y,
                                     float w, float h, float size = 34.0f);
  static engine::ui::Button& AddButton(engine::Node& parent, std::string name, std::string text,
                                       float x, float y, float w, float h,
                                       std::function<void()> action);
  static engine::ui::Panel& AddPanel(engine::Node& parent, std::string name, float x, float y,
                                     float w, float h);
};

}  // namespace tolvarin
