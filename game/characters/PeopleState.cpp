/*
 * Finds the player at the front of the party; a null party pointer throws like an empty one.
 */
#include "game/characters/PeopleState.h"

#include <stdexcept>

#include "game/characters/CompanionData.h"

namespace tolvarin {

NpcData& PeopleState::Player() const {
  if (Party == nullptr || Party->empty()) throw std::logic_error("the party is empty");
  return (*Party)[0].Npc;
}

}  // namespace tolvarin
