#pragma once

namespace tolvarin {

// The kind of fight. Only NULL and STORY are started by this game; the others keep their
// failure texts and win counters.
enum class BattleTypeEnum : int {
  NULL_ = 0,
  FUBEN = 1,
  CHALLENGE = 2,
  ENDLESS = 3,
  STORY = 4,
};

// The engine's phase; every assignment is announced with EVENT_BATTLE_STATE.
enum class BattleState : int {
  NULL_ = 0,  // no battle running, or the battle has ended
  CHOOSE = 1,
  WAITING = 2,
  PLAY = 3,
  ANIMING = 4,
};

enum class BattleUnitState : int {
  NULL_ = 0,  // has not acted this turn
  CHOOSED = 1,
  ACTIONING = 2,
  WAITING = 3,
  DEAD = 4,
};

}  // namespace tolvarin
