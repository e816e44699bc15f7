#pragma once

#include <string>
#include <string_view>

namespace tolvarin {

// Rich-text helpers for player-visible text.
class StringHelper {
 public:
  // "<color=#color>content</color>" when isHex, else "<color=color>content</color>".
  static std::string GetRichColor(std::string_view color, std::string_view content,
                                  bool isHex = true);
};

}  // namespace tolvarin
