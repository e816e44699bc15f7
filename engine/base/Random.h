#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// The one process-wide random generator (xoshiro128**). Every draw in the game goes through it,
// and the mapping to ranges is ours, so one seed gives the same run on every platform.
class Random {
 public:
  static void Seed(uint64_t seed);
  // "Reseeding from the clock" draws the new seed from this generator itself: a seeded run stays
  // reproducible even where the game asks for fresh randomness.
  static void ReseedFromClock();

  // Uniform 32-bit draw.
  static uint32_t Next();
  // Uniform in [0, 1], both ends reachable.
  static float Value();
  // Uniform in [a, b], both ends reachable (order of a and b does not matter).
  static float Range(float a, float b);
  // Uniform in [a, b); returns a when b <= a.
  static int Range(int a, int b);

  template <typename T>
  static void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      std::size_t j = static_cast<std::size_t>(Range(0, static_cast<int>(i)));
      using std::swap;
      swap(items[i - 1], items[j]);
    }
  }
};

}  // namespace engine
