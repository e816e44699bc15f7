#pragma once

#include <optional>
#include <string_view>

namespace tolvarin {

// A count the player types into a number box: a whole base-10 number of at least 1 that fits
// in 32 bits, with spaces around it allowed. Signs, decimals, exponents and anything that
// overflows are not counts, so a box never takes more (or less) than the player can see.
std::optional<int> ParseCount(std::string_view text);

}  // namespace tolvarin
