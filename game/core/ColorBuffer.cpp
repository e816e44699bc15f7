/*
 * Maps a quality number to its rich text colour; the enum overload casts and shares the same
 * switch, so 1 gives "139A00ff" and 0 or 7 gives Poor.
 */
#include "game/core/ColorBuffer.h"

namespace tolvarin {

std::string ColorBuffer::GetQualityHexColor(ObjectQuality quality) {
  return GetQualityHexColor(static_cast<int>(quality));
}

std::string ColorBuffer::GetQualityHexColor(int quality) {
  switch (quality) {
    case 1:
      return Common;
    case 2:
      return Uncommon;
    case 3:
      return Rare;
    case 4:
      return Epic;
    case 5:
      return Legendary;
    case 6:
      return Perfect;
    default:
      return Poor;
  }
}

}  // namespace tolvarin
