#pragma once

#include "game/characters/PeopleState.h"

namespace tolvarin {

struct EquipmentBase;
struct NpcData;

// Who wears which piece. All of the party's pieces sit in the player's backpack; a piece's
// EquipNpcId names its wearer.
class EquipWearing {
 public:
  explicit EquipWearing(PeopleState& people) : people_(people) {}

  // Puts eb on npc (one piece per equipment type: the piece npc wore in that slot comes off
  // first); refused with an alert when npc's level is too low.
  void PutOn(EquipmentBase& eb, const NpcData& npc) const;
  // Takes eb off whoever wears it, with a line naming the wearer.
  void TakeOff(EquipmentBase& eb) const;

 private:
  PeopleState& people_;
};

}  // namespace tolvarin
