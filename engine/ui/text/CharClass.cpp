#include "engine/ui/text/CharClass.h"

#include <string_view>

namespace engine::ui::CharClass {
namespace {

bool InRange(char32_t cp, char32_t first, char32_t last) {
  return cp >= first && cp <= last;
}

bool IsHangul(char32_t cp) {
  return InRange(cp, 0x1100, 0x115F) || InRange(cp, 0x3130, 0x318F) ||
         InRange(cp, 0xA960, 0xA97F) || InRange(cp, 0xAC00, 0xD7A3);
}

bool OneOf(char32_t cp, std::u32string_view set) {
  return set.find(cp) != std::u32string_view::npos;
}

}  // namespace

bool IsBreakAnywhere(char32_t cp) {
  return InRange(cp, 0x2E80, 0x303F) ||  // radicals, ideographic description, CJK punctuation
         InRange(cp, 0x3040, 0x30FF) ||  // kana
         InRange(cp, 0x3100, 0x312F) ||  // bopomofo
         InRange(cp, 0x31A0, 0x31FF) ||  // bopomofo extended, strokes, kana extensions
         InRange(cp, 0x3200, 0x4DBF) ||  // enclosed, compatibility, extension A
         InRange(cp, 0x4E00, 0x9FFF) ||  // unified ideographs
         InRange(cp, 0xF900, 0xFAFF) ||  // compatibility ideographs
         InRange(cp, 0xFE10, 0xFE1F) ||  // vertical forms
         InRange(cp, 0xFE30, 0xFE4F) ||  // compatibility forms
         InRange(cp, 0xFF00, 0xFFEF) ||  // full-width and half-width forms
         InRange(cp, 0x20000, 0x3FFFD);  // supplementary ideographs
}

bool IsWide(char32_t cp) {
  if (InRange(cp, 0xFF61, 0xFFDC)) return false;  // half-width katakana and Hangul
  return IsBreakAnywhere(cp) || IsHangul(cp);
}

bool IsSpace(char32_t cp) {
  return cp == U' ' || cp == U'\t';
}

bool IsLineStartForbidden(char32_t cp, char32_t previous) {
  if (OneOf(cp, U"，。！？；：、）》」』】〉〕”’…")) return true;
  return OneOf(cp, U",.!?;:)") && IsBreakAnywhere(previous);
}

bool IsLineEndForbidden(char32_t cp) {
  return OneOf(cp, U"（《「『【〈〔“‘");
}

bool CanBreakBetween(char32_t before, char32_t after) {
  if (IsLineStartForbidden(after, before) || IsLineEndForbidden(before)) return false;
  return IsBreakAnywhere(before) || IsBreakAnywhere(after);
}

}  // namespace engine::ui::CharClass
