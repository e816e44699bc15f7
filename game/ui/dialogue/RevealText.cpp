/*
 * Counts and cuts UTF-8 text by visible characters for a gradual reveal; tags in <> or {} take no
 * count and are never split.
 */
#include "game/ui/dialogue/RevealText.h"

namespace tolvarin {
namespace {

// The end of the tag starting at `i`, or npos when the text there is no tag.
std::size_t TagEnd(const std::string& text, std::size_t i) {
  const char open = text[i];
  if (open != '<' && open != '{') return std::string::npos;
  const char close = open == '<' ? '>' : '}';
  const std::size_t end = text.find(close, i + 1);
  // An unclosed or empty pair such as "<>" is plain text and is counted.
  if (end == std::string::npos || end == i + 1) return std::string::npos;
  return end + 1;
}

std::size_t CharLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xe) return 3;
  if ((lead >> 3) == 0x1e) return 4;
  // A stray byte counts as one character, so the loops always advance.
  return 1;
}

}  // namespace

int RevealText::VisibleCount(const std::string& text) {
  int count = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (std::size_t end = TagEnd(text, i); end != std::string::npos) {
      i = end;
      continue;
    }
    i += CharLength(static_cast<unsigned char>(text[i]));
    ++count;
  }
  return count;
}

std::string RevealText::Prefix(const std::string& text, int count) {
  std::size_t i = 0;
  int shown = 0;
  while (i < text.size()) {
    if (std::size_t end = TagEnd(text, i); end != std::string::npos) {
      i = end;
      continue;
    }
    // Tested after the tags, so "<b>ab</b>" cut at 2 keeps its closing tag.
    if (shown == count) break;
    i += CharLength(static_cast<unsigned char>(text[i]));
    ++shown;
  }
  // A character cut short at the end can push `i` past the size.
  return text.substr(0, i < text.size() ? i : text.size());
}

}  // namespace tolvarin
