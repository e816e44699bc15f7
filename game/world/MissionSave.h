#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/base/Pairs.h"
#include "game/world/MissionState.h"

namespace tolvarin {

// The player's progress on one accepted mission; saved with the game.
struct MissionSave {
  int Id = 0;
  std::string Name;
  int Step = 0;
  ::tolvarin::MissionState MissionState = ::tolvarin::MissionState::UNACCEPTED;
  // Named counters of this mission: time limits, timers, script counters.
  std::vector<StringToInt> Triggers;
  // Hours since completion.
  int CompleteTime = 0;

  static void Describe(engine::RecordBuilder<MissionSave>& r);
};

}  // namespace tolvarin
