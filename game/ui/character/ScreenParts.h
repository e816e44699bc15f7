#pragma once

#include <string>

#include "engine/app/Node.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"

namespace tolvarin {

// Building blocks of the people, skill, book and schedule screens: elements placed by their
// top-left corner in the parent, x to the right and y down, in canvas units.
struct ScreenParts {
  static void Place(engine::Node& node, float x, float y, float w, float h);
  static engine::ui::Label& AddLabel(engine::Node& parent, std::string name, float x, float y,
                                     float w, float h, float size = engine::ui::Theme::BodySize);
  // A caption at the left, its value label ("Value") to its right; returns the value label.
  static engine::ui::Label& AddField(engine::Node& parent, std::string name,
                                     const std::string& caption, float x, float y, float w,
                                     float captionWidth = 120.0f);
  static engine::ui::Bar& AddBar(engine::Node& parent, std::string name, float x, float y, float w,
                                 float h, engine::Color fill);
  static engine::ui::Button& AddButton(engine::Node& parent, std::string name, std::string text,
                                       float x, float y, float w, float h);
  static engine::ui::Toggle& AddTab(engine::Node& parent, std::string name, std::string text,
                                    float x, float y, float w, float h);
  // Takes every child out of view and hits at once and frees it at the frame's end, so a
  // button of the list may empty its own list.
  static void Clear(engine::Node& list);
};

}  // namespace tolvarin
