/*
 * Remembers a person by position in the party, or by pointer when outside it, so a member is still
 * found after the party's storage moves.
 */
#include "game/ui/character/PersonRef.h"

#include "game/characters/CompanionData.h"
#include "game/characters/PeopleState.h"

namespace tolvarin {
namespace {

std::vector<CompanionData>* Party() {
  PeopleState* people = PeopleState::TryCurrent();
  return people ? people->Party : nullptr;
}

}  // namespace

// Members are recognised by address, so a copy of a member's record counts as an outsider.
void PersonRef::Set(NpcData& person) {
  Reset();
  if (std::vector<CompanionData>* party = Party()) {
    for (std::size_t i = 0; i < party->size(); ++i) {
      if (&(*party)[i].Npc == &person) {
        index_ = static_cast<int>(i);
        return;
      }
    }
  }
  other_ = &person;
}

// An index past the end falls back to the first member; null remains only without a party or with
// an empty one.
NpcData* PersonRef::Get() const {
  std::vector<CompanionData>* party = Party();
  if (index_ >= 0) {
    if (party && static_cast<std::size_t>(index_) < party->size())
      return &(*party)[static_cast<std::size_t>(index_)].Npc;
  } else if (other_) {
    return other_;
  }
  if (party && !party->empty()) return &party->front().Npc;
  return nullptr;
}

}  // namespace tolvarin
