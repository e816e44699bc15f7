#pragma once

#include <optional>
#include <string_view>

#include "engine/app/Color.h"

namespace engine::ui {

// A colour written in text: a colour name in lower case (the web colours the game uses, "red",
// "orange", "grey"/"gray", ..., and the game's own greys and blues, "lightgrey", "darkblue", ...,
// in the game's shades) or "#RRGGBB" / "#RRGGBBAA" in hex digits of either case. Anything else
// gives nothing.
std::optional<Color> ParseColorValue(std::string_view text);

// A colour from 0..255 channels.
Color ColorFromBytes(int r, int g, int b, int a = 255);

}  // namespace engine::ui
