/*
 * Works out the probability that a theft succeeds. RateFor gathers the figures from the running
 * game and passes them to Rate, which is plain arithmetic on its arguments; Wears and PartyWears
 * answer the title question that bypasses the sum. No result is stored, so a chance shown earlier
 * can differ from the one worked out at the attempt.
 */
#include "game/ui/steal/StealChance.h"

#include <algorithm>
#include <cmath>

#include "game/base/StringHelper.h"
#include "game/characters/CompanionData.h"
#include "game/characters/CompanionMgr.h"
#include "game/characters/NpcData.h"
#include "game/characters/NpcMgr.h"
#include "game/characters/PeopleState.h"
#include "game/characters/TitleData.h"

namespace tolvarin {
namespace {

// The finite check comes first because a NaN would pass through max and min unchanged and spoil
// the sum.
double Share(double value, double cap) {
  if (!std::isfinite(value)) return 0.0;
  return std::min(std::max(value, 0.0), cap);
}

}  // namespace

double StealChance::Base(ObjectQuality quality) {
  switch (quality) {
    case ObjectQuality::NORMAL:
      return 0.55;
    case ObjectQuality::GOOD:
      return 0.4;
    case ObjectQuality::NICE:
      return 0.22;
    case ObjectQuality::RARE:
      return 0.1;
    case ObjectQuality::EPIC:
      return 0.04;
    case ObjectQuality::LEGENDARY:
      return 0.01;
    case ObjectQuality::PERFECT:
      return 0.001;
  }
  return 0.4;
}

double StealChance::Rate(ObjectQuality quality, float playerSpeed, int playerAgile,
                         float targetSpeed, bool partyWearsBadTitle) {
  if (partyWearsBadTitle) return 1.0;
  // For a GOOD item, speed 200, agility 10 and a target speed of 100 this gives 0.4 + 0.2 + 0.1 -
  // 0.1 = 0.6.
  double c = Base(quality) + Share(playerSpeed / 1000.0, 0.35) + Share(playerAgile / 100.0, 0.2) -
             Share(targetSpeed / 1000.0, 0.2);
  // A LEGENDARY item against a target of speed 200, with no speed or agility of one's own, would
  // give 0.01 - 0.2 = -0.19; it becomes 0.005.
  if (c < Floor) c = Floor;
  return c;
}

std::string StealChance::Text(double chance) {
  return StringHelper::WholeNumber(static_cast<float>(chance * 100.0)) + "%";
}

bool StealChance::Wears(const NpcData& npc, const std::string& title) {
  if (npc.TitleId < 0) return false;
  const PeopleState* people = PeopleState::TryCurrent();
  if (!people || !people->TitleTemplates) return false;
  for (const TitleData& t : *people->TitleTemplates)
    if (t.Id == npc.TitleId) return t.Name == title;
  return false;
}

bool StealChance::PartyWears(const std::string& title) {
  for (const CompanionData* member : CompanionMgr::GetEquipedCompanion())
    if (member && Wears(member->Npc, title)) return true;
  return false;
}

double StealChance::RateFor(ObjectQuality quality, const NpcData& target) {
  const PeopleState* people = PeopleState::TryCurrent();
  // Player() is reached only with a party that has someone in it.
  if (!people || !people->Party || people->Party->empty()) return Floor;
  const NpcData& player = people->Player();
  const NpcData playerTotal = NpcMgr::GetNpcTotal(player, false);
  const NpcData targetTotal = NpcMgr::GetNpcTotal(target, false);
  return Rate(quality, playerTotal.Speed, player.Agile, targetTotal.Speed, PartyWears(BadTitle));
}

}  // namespace tolvarin
