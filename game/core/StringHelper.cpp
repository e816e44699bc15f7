/*
 * Wraps content in a rich-text colour tag by plain appending; isHex only decides whether a #
 * precedes the colour.
 */
#include "game/core/StringHelper.h"

namespace tolvarin {

std::string StringHelper::GetRichColor(std::string_view color, std::string_view content,
                                       bool isHex) {
  std::string text = isHex ? "<color=#" : "<color=";
  text.append(color);
  text.append(">");
  text.append(content);
  text.append("</color>");
  return text;
}

}  // namespace tolvarin
