#pragma once

#include <vector>

#include "game/base/InstalledPort.h"

namespace tolvarin {

struct XuanShangData;

// What battles keep in the running game beyond the people: the statistics, the bounties that
// count defeated opponents, and the automatic-battle setting. Installed by the session.
struct BattleRecords : InstalledPort<BattleRecords> {
  static constexpr const char* PortName = "the battle records";

  std::vector<float>* Statistics = nullptr;
  std::vector<XuanShangData>* XuanShangs = nullptr;
  bool* IsAutoBattle = nullptr;
};

}  // namespace tolvarin
