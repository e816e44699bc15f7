#pragma once

#include <string>
#include <vector>

#include "game/base/Pairs.h"
#include "game/battle/BattleEnums.h"
#include "game/characters/NpcData.h"
#include "game/skills/SkillSimple.h"

namespace tolvarin {

// One participant of a battle. `ListId` is its index in the engine's unit list and its id
// everywhere in battle.
struct BattleUnit {
  float Pos[2] = {0, 0};
  int ListId = 0;
  int Kind = 0;        // 0 = the player's side, 1 = the opposing side
  std::string Action;  // "Attack", "Skill", "Escape", "Quit", "Item", "Wait"
  SkillSimple Skill;   // for "Item" the Id holds the item id
  int ItemId = 0;
  BattleUnitState UnitState = BattleUnitState::NULL_;
  std::vector<StringToInt> GoodStates;  // one entry per good state name, in the engine's order
  std::vector<StringToInt> BadStates;
  NpcData Unit;              // the person's battle record, a copy
  std::vector<int> Targets;  // ListIds in order, repeats allowed

  bool IsDead() const { return UnitState == BattleUnitState::DEAD; }
};

}  // namespace tolvarin
