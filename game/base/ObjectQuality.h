#pragma once

namespace tolvarin {

// Quality scale of every named game object; stored as its integer value.
enum class ObjectQuality : int {
  NORMAL = 0,
  GOOD = 1,
  NICE = 2,
  RARE = 3,
  EPIC = 4,
  LEGENDARY = 5,
  PERFECT = 6,
};

}  // namespace tolvarin
