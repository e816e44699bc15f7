/*
 * Expands a 64-bit seed into four 32-bit words and maps the raw draws from them to floats and
 * ints. Until Seed is called the state comes from a fixed seed, so such runs repeat too. Each draw
 * advances the one state, so the number and order of calls decide everything drawn later.
 */
#include "engine/base/Random.h"

#include <algorithm>

namespace engine {
namespace {

struct State {
  uint32_t s[4];
};

// Also advances x, so the two calls in MakeState give different outputs.
uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

State MakeState(uint64_t seed) {
  State st{};
  uint64_t x = seed;
  uint64_t a = SplitMix64(x);
  uint64_t b = SplitMix64(x);
  st.s[0] = static_cast<uint32_t>(a);
  st.s[1] = static_cast<uint32_t>(a >> 32);
  st.s[2] = static_cast<uint32_t>(b);
  st.s[3] = static_cast<uint32_t>(b >> 32);
  if ((st.s[0] | st.s[1] | st.s[2] | st.s[3]) == 0) st.s[0] = 1;  // all-zero state is a fixpoint
  return st;
}

State& Gen() {
  static State state = MakeState(0x5EEDu);
  return state;
}

uint32_t Rotl(uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}

}  // namespace

void Random::Seed(uint64_t seed) {
  Gen() = MakeState(seed);
}

void Random::ReseedFromClock() {
  // Two separate statements fix which draw is the high half; inside one expression the order would
  // be unspecified.
  uint64_t hi = Next();
  uint64_t lo = Next();
  Seed((hi << 32) | lo);
}

uint32_t Random::Next() {
  uint32_t* s = Gen().s;
  const uint32_t result = Rotl(s[1] * 5, 7) * 9;
  // Must be taken before s[1] is changed below.
  const uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

float Random::Value() {
  // 24 bits over 2^24 - 1 steps: exactly representable and reaches both 0 and 1.
  return static_cast<float>(Next() >> 8) / 16777215.0f;
}

float Random::Range(float a, float b) {
  float v = a + (b - a) * Value();
  // Rounding in the interpolation must never leave the closed range.
  return std::clamp(v, std::min(a, b), std::max(a, b));
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
  // Lemire's multiply-and-reject: unbiased without a division on the common path.
  uint64_t m = static_cast<uint64_t>(Next()) * span;
  uint32_t low = static_cast<uint32_t>(m);
  if (low < span) {
    // This is 2^32 mod span. For span 6 it is 4: rejecting low words under 4 leaves each of the
    // six results equally many accepted draws.
    const uint32_t threshold = static_cast<uint32_t>(-span) % span;
    while (low < threshold) {
      m = static_cast<uint64_t>(Next()) * span;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(m >> 32));
}

}  // namespace engine
