#pragma once

#include <vector>

#include "game/skills/SkillEnums.h"

namespace tolvarin {

// The manual choice of targets for a player-side command: the candidates in unit order and the
// picks so far. The engine owns it while the command waits; the screen shows one button per
// candidate and reports picks back to the engine.
struct BattleTargetPicker {
  BattleTargetType Kind = BattleTargetType::Enemy;
  int Num = 0;
  int UnitId = 0;
  std::vector<int> Candidates;  // ListIds
  int Picks = 0;
};

}  // namespace tolvarin
