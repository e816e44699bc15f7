/*
 * Records who wears what by writing the wearer's id into the piece; nothing moves between
 * backpacks. PutOn takes off the rival piece through TakeOff before it sets the new id. TakeOff
 * looks up the wearer's name by the old id, so it clears that id last.
 */
#include "game/items/EquipWearing.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "game/base/MessageHelper.h"
#include "game/characters/CompanionData.h"
#include "game/characters/NpcData.h"
#include "game/items/EquipmentBase.h"

namespace tolvarin {

namespace {

const CompanionData* MemberWithId(const std::vector<CompanionData>* party, int id) {
  if (party == nullptr) return nullptr;
  for (const CompanionData& member : *party) {
    if (member.Npc.Id == id) return &member;
  }
  return nullptr;
}

}  // namespace

void EquipWearing::PutOn(EquipmentBase& eb, const NpcData& npc) const {
  if (npc.GetLevel() < eb.Level) {
    MessageHelper::ShowAlert(npc.Name + "等级不足，无法装备！");
    return;
  }
  for (EquipSlot& slot : people_.Player().Backpack.EquipSlots) {
    // A piece npc already wears can itself be the match; it is then taken off and put on again,
    // with both messages.
    if (slot.Equip.EquipNpcId == npc.Id && slot.Equip.EquipType == eb.EquipType) {
      TakeOff(slot.Equip);
      break;
    }
  }
  eb.EquipNpcId = npc.Id;
  MessageHelper::ShowInfo(npc.Name + "装备:" + eb.ColorName());
}

void EquipWearing::TakeOff(EquipmentBase& eb) const {
  std::string wearer;
  if (const CompanionData* companion = MemberWithId(people_.Party, eb.EquipNpcId)) {
    wearer = companion->Npc.Name;
  } else {
    // The name stays empty in the message, but the piece still comes off.
    engine::Log::Debug("ActionUnEquip: no companion with id " + std::to_string(eb.EquipNpcId));
  }
  MessageHelper::ShowInfo(wearer + "卸下:" + eb.ColorName());
  eb.EquipNpcId = -1;
}

}  // namespace tolvarin
