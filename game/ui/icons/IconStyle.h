#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/app/Color.h"
#include "game/ui/icons/IconKind.h"

namespace tolvarin {

// The look of painted icons: one muted hue per kind, a shade of it picked by the name, and
// the characters that stand for the name. Everything is a pure function of its arguments, so
// a name paints the same picture on every screen and in every run.
class IconStyle {
 public:
  // The base hue of a kind's tiles.
  static engine::Color KindColor(IconKind kind);
  // The kind's hue, a little lighter or darker by the name (never far from KindColor).
  static engine::Color TileColor(IconKind kind, std::string_view name);
  // The two ends of the tile's gentle top-to-bottom shading.
  static engine::Color TileTop(engine::Color tile);
  static engine::Color TileBottom(engine::Color tile);
  // The light ink of the characters on a tile.
  static engine::Color LetterColor();

  // The characters shown on the tile: style tags, a "图纸：" style prefix and leading
  // punctuation are skipped; then the first two characters of the first word (one when the
  // word has one). People show their surname: the first character, or both of a compound
  // surname. Empty when the name has no character worth showing.
  static std::string Initials(IconKind kind, std::string_view name);

  // FNV-1a over the bytes: stable across runs and builds, unlike std::hash.
  static std::uint32_t StableHash(std::string_view text);
};

}  // namespace tolvarin
