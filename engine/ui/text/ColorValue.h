#pragma once

#include <optional>
#include <string_view>

#include "engine/app/Color.h"

namespace engine::ui {

// A colour written in text: a web colour name in lower case ("red", "orange", "grey"/"gray", ...)
// or "#RRGGBB" / "#RRGGBBAA" in hex digits of either case. Anything else gives nothing.
std::optional<Color> ParseColorValue(std::string_view text);

// A colour from 0..255 channels.
Color ColorFromBytes(int r, int g, int b, int a = 255);

}  // namespace engine::ui
