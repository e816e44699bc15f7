#pragma once

#include <string>

#include "game/base/ObjectQuality.h"

namespace tolvarin {

struct NpcData;

// The chance of taking one unit of an item from a person unnoticed.
class StealChance {
 public:
  static constexpr double Floor = 0.005;
  static constexpr const char* BadTitle = "带恶人";

  // The base chance of an item's quality (0.4 for a value outside the scale).
  static double Base(ObjectQuality quality);
  // Speeds are the people's totals (equipment and inner arts applied), agility the player's
  // own; each share is clamped, a negative one counting 0. With the title in the party: 1.
  static double Rate(ObjectQuality quality, float playerSpeed, int playerAgile, float targetSpeed,
                     bool partyWearsBadTitle);
  // The chance as the cell shows it: a whole percentage, half away from zero.
  static std::string Text(double chance);

  // From the running game: the player's and the target's totals and the active party's titles.
  static double RateFor(ObjectQuality quality, const NpcData& target);
  // Whether this person wears the title (their TitleId names it).
  static bool Wears(const NpcData& npc, const std::string& title);
  static bool PartyWears(const std::string& title);
};

}  // namespace tolvarin
