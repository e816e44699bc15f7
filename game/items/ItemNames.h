#pragma once

#include <string>

#include "game/base/ObjectQuality.h"

namespace tolvarin {

// The display names and colours of what equipment shows, and the names the content gives the
// suit pieces.
class ItemNames {
 public:
  static std::string Quality(ObjectQuality q);
  static std::string QualityColor(ObjectQuality q);
  // "" for an id without a name.
  static std::string EquipAttribute(int id);
  // The colour of an upgrade level's text.
  static std::string UpgradeColor(int a);
  // One of the 18 suit pieces that the game generates at start-up.
  static bool IsEquipSuit(const std::string& name);
};

}  // namespace tolvarin
