#pragma once

#include <string>
#include <string_view>

#include "engine/app/Color.h"
#include "engine/base/Status.h"
#include "game/base/ObjectQuality.h"

namespace tolvarin {

// Fixed colour tables used in rich text.
class ColorBuffer {
 public:
  // Quality colours as hex digits RRGGBBAA without "#".
  static constexpr const char* Poor = "6D6D6Dff";
  static constexpr const char* Common = "139A00ff";
  static constexpr const char* Uncommon = "0070ffff";
  static constexpr const char* Rare = "a335eeff";
  static constexpr const char* Epic = "f82919ff";
  static constexpr const char* Legendary = "ff8000ff";
  static constexpr const char* Perfect = "EC37BEff";

  // Named colours as rich-text values, with "#".
  static constexpr const char* Aqua = "#00ffffff";
  static constexpr const char* Black = "#000000ff";
  static constexpr const char* Blue = "#0000ffff";
  static constexpr const char* Brown = "#a52a2aff";
  static constexpr const char* Cyan = "#00ffffff";
  static constexpr const char* DarkBlue = "#0000a0ff";
  static constexpr const char* Green = "#008000ff";
  static constexpr const char* LightGrey = "#A0A0A0ff";
  static constexpr const char* MediumGrey = "#949494ff";
  static constexpr const char* Grey = "#808080ff";
  static constexpr const char* DarkGrey = "#404040ff";
  static constexpr const char* LightBlue = "#add8e6ff";
  static constexpr const char* Magenta = "#ff00ffff";
  static constexpr const char* Maroon = "#800000ff";
  static constexpr const char* Navy = "#000080ff";
  static constexpr const char* Olive = "#808000ff";
  static constexpr const char* Orange = "#ffa500ff";
  static constexpr const char* Purple = "#800080ff";
  static constexpr const char* Red = "#ff0000ff";
  static constexpr const char* Silver = "#c0c0c0ff";
  static constexpr const char* Teal = "#008080ff";
  static constexpr const char* White = "#ffffffff";
  static constexpr const char* Yellow = "#ffff00ff";
  static constexpr const char* Lime = "#00ff00ff";

  // The colour of a quality; anything outside GOOD..PERFECT gets the NORMAL grey.
  static std::string GetQualityHexColor(ObjectQuality quality);
  static std::string GetQualityHexColor(int quality);
  static engine::Color GetQualityColor(ObjectQuality quality);
  static engine::Color GetQualityColor(int quality);

  // Hex digits without "#": RRGGBBAA, RRGGBB (opaque), RGBA or RGB (each digit d as d * 17).
  // On failure `color` is left unchanged.
  static engine::Status StringToColor(std::string_view colorString, engine::Color& color);
};

}  // namespace tolvarin
