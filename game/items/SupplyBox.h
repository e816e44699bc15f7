#pragma once

#include "game/characters/PeopleState.h"
#include "game/items/EquipmentMaker.h"

namespace tolvarin {

// Supply boxes: pieces made from the catalogue's templates into the player's backpack, each with
// its line. Type -1 is the starter kit; 0 to 2 give better pieces near the player's level.
class SupplyBox {
 public:
  SupplyBox(const EquipmentMaker& maker, PeopleState& people) : maker_(maker), people_(people) {}

  // Suit pieces (not weapons): 3 of them, 4 from a box of type 2.
  void RandomEquip(int type) const;
  // Weapons but the two of the story: 2 of them, 3 from a box of type 2.
  void RandomWeapon(int type) const;

 private:
  const EquipmentMaker& maker_;
  PeopleState& people_;
};

}  // namespace tolvarin
