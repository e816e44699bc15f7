#pragma once

#include <string>

#include "game/core/ObjectQuality.h"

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

  // The colour of a quality; anything outside GOOD..PERFECT gets the NORMAL grey.
  static std::string GetQualityHexColor(ObjectQuality quality);
  static std::string GetQualityHexColor(int quality);
};

}  // namespace tolvarin
