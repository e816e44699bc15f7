#pragma once

#include <cstdint>

namespace engine {

// Where the frame loop stands; shared read-only by the scheduler and the tween runner.
struct FrameInfo {
  // The number of the Step running; outside a Step, the number of the last Step completed.
  int64_t Frame = 0;
  // Seconds of frame time so far (the sum of every dt).
  double Time = 0.0;
  bool InStep = false;
  bool InEndOfFrame = false;
};

}  // namespace engine
