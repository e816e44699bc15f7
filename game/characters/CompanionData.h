#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/characters/NpcData.h"

namespace tolvarin {

// One growth entry applied at level-up: Value added to the member named Key at every level
// that is a multiple of LevelCount (1 or -1 every level, 0 never).
struct GrowData {
  std::string Key;
  float Value = 0;
  int LevelCount = 0;

  static void Describe(engine::RecordBuilder<GrowData>& r);
};

// A party member (the first one is the player), or a companion template with its growth table.
struct CompanionData {
  NpcData Npc;
  bool IsEquiped = false;  // in the battle party
  std::vector<GrowData> Grow;
  std::string BattleTalent;
  std::string LifeTalent;

  static void Describe(engine::RecordBuilder<CompanionData>& r);
};

}  // namespace tolvarin
