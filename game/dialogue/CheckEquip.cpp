/*
 * Answers who wears a named piece of equipment by comparing the wearer's id on the first worn
 * match.
 */
#include "game/dialogue/CheckEquip.h"

#include "game/characters/CompanionData.h"
#include "game/characters/CompanionMgr.h"
#include "game/characters/NpcData.h"
#include "game/characters/PeopleState.h"

namespace tolvarin {

bool CheckEquip(const std::string& equip, bool isPlayer, const std::string& charName) {
  const NpcData& player = PeopleState::Current().Player();
  for (const auto& slot : player.Backpack.EquipSlots) {
    // An EquipNpcId of -1 marks a copy nobody wears.
    if (slot.Equip.Name != equip || slot.Equip.EquipNpcId == -1) continue;
    if (isPlayer) return slot.Equip.EquipNpcId == player.Id;
    // An unknown companion ends the search with false.
    const CompanionData* companion = CompanionMgr::GetCompanion(charName);
    return companion != nullptr && slot.Equip.EquipNpcId == companion->Npc.Id;
  }
  return false;
}

}  // namespace tolvarin
