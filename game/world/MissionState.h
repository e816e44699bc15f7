#pragma once

namespace tolvarin {

// Progress state of a mission record or a bounty.
enum class MissionState : int {
  UNACCEPTED = 0,
  ACCEPTED = 1,
  COMPLETED = 2,
  FAILD = 3,
};

}  // namespace tolvarin
