#pragma once

#include <string>
#include <vector>

namespace tolvarin {

struct CompanionData;
struct GrowData;
struct NpcData;

// The party. Every companion, the player first, is an entry of the party (PeopleState::Party); at
// most five take part in battles. Stateless: every operation is static. Lookups return a pointer
// into the table searched (the companion templates, or the running party), or null.
class CompanionMgr {
 public:
  static constexpr int MaxEquiped = 5;

  // The first template when isPlayer, else the first whose person is named name.
  static const CompanionData* GetOriginData(const std::string& name, bool isPlayer);
  // The growth table level-ups of this person use: its companion template's (the player always
  // the first); null for anyone without a template, or without a running game.
  static const std::vector<GrowData>* GetGrowth(const NpcData& npc);
  static CompanionData* GetCompanion(int id);
  static CompanionData* GetCompanion(const std::string& name);
  // The companions in the battle party, in party order.
  static std::vector<CompanionData*> GetEquipedCompanion();
  // Turning the flag on is refused without a message when five already have it.
  static void CompanionEquip(const std::string& name, bool isEquip, bool isPlayer);
  // Adds a copy of the template to the party (or returns the one already there, with a
  // message). Null when there is no template; the party is then unchanged.
  static CompanionData* AddCompanion(const std::string& name, bool equip, bool isPlayer);
};

}  // namespace tolvarin
