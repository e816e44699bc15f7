#pragma once

#include <string>
#include <vector>

#include "game/base/ObjectQuality.h"

namespace tolvarin {

struct BattleRewardData;

// What the gathering and fishing spots share: the catalogue's quality pools of a list, the tool
// values read by position, and the bulk ranges of the idle cards.
class SpotTools {
 public:
  using Pools = std::vector<std::pair<ObjectQuality, std::vector<std::string>>>;

  // The list's names by catalogue quality, NORMAL to PERFECT; names the catalogue lacks are
  // left out (logged).
  static Pools MakePools(const std::vector<std::string>& list);
  // The tool's effect value at position `index` as a number; missing or not a number is 0
  // (logged). A tool the catalogue lacks is 0 too.
  static float ToolValue(const std::string& tool, int index);
  // Inclusive count range of one bulk piece by quality: NORMAL 5-7 ... PERFECT 1-2.
  static std::pair<int, int> BulkRange(ObjectQuality quality);
  // Every name of the pools, pool by pool, a bulk count each times (multi + 1), added to the
  // record and reported to the bounty named `bounty`.
  static void AddBulk(const Pools& pools, int multi, const char* bounty, BattleRewardData& reward);
  // A uniform name of the pool of that quality; "" when it is empty or missing.
  static std::string PickIn(const Pools& pools, ObjectQuality quality);
  // Log a spot outside 0-2 (it is used as the second list).
  static void CheckSpot(int spot, const char* where);
  // The spot's name of a table of three; a spot outside uses the last.
  static std::string SpotName(const char* const (&names)[3], int spot);
  // The idle card for the spot with that kind ("采集卡:" + spot, and "Plus"), by chance.
  static void MaybeCard(const std::string& kind, const std::string& spot, float chance,
                        float plusChance);
};

}  // namespace tolvarin
