/*
 * Cuts the marked stretch out of a script and pads its front with newlines.
 */
#include "game/dialogue/LuaMarker.h"

#include <algorithm>

namespace tolvarin {

std::optional<std::string> SelectMarkedPiece(const std::string& text, const std::string& marker) {
  if (marker.empty()) return text;
  const std::size_t first = text.find(marker);
  if (first == std::string::npos) return std::nullopt;
  const std::size_t begin = first + marker.size();
  const std::size_t second = text.find(marker, begin);
  const std::size_t end = second == std::string::npos ? text.size() : second;
  // For the text "a\n#b#c" and the marker "#", begin is 3, one newline lies before it, and the
  // result is "\nb".
  const auto lines =
      std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(begin), '\n');
  return std::string(static_cast<std::size_t>(lines), '\n') + text.substr(begin, end - begin);
}

}  // namespace tolvarin
