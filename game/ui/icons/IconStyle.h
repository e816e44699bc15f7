#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Color.h"
#include "game/ui/icons/IconKind.h"

namespace tolvarin {

// The look of painted icons: one muted hue per kind, a shade of it picked by the name, and
// the characters that stand for the name. Everything is a pure function of its arguments, so
// a name paints the same picture on every screen and in every run.
class IconStyle {
 public:
  // Who a person is, as far as a picture shows it.
  enum class Role { Student, Teacher, Shopkeeper, Enemy, Animal };
  // From the words of the name (老板, 老师, 混混, 母鸡 …); `isEnemy` makes anyone an enemy.
  static Role RoleOf(std::string_view name, bool isEnemy = false);
  // A medallion's colour: the role's family of hues, the hue and shade picked by the whole
  // name, so two people of one place differ even when their names share a start.
  static engine::Color PersonColor(Role role, std::string_view name);
  // 0 plain, 1 one inner ring, 2 two inner rings, 3 a light cap: picked by the whole name.
  static int PersonPattern(std::string_view name);

  // The characters that tell `name` apart from the names beside it (`siblings`, which may
  // hold `name` itself): what the names share at the start is left out, a number at the start
  // is shown whole ("302" for 302宿舍), a place keeps the words before the word of its kind
  // ("码头" for 老码头酒吧), and a person whose name is a role (商业街老板) shows its end.
  static std::string DistinctInitials(IconKind kind, std::string_view name,
                                      const std::vector<std::string>& siblings = {});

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
