/*
 * Checks the static random generator: repeatable runs per seed, the bounds of the int and float
 * ranges, rough uniformity, and shuffling. The generator is shared by the whole process, so tests
 * that depend on particular draws seed it first. Fixed seeds also make the statistical checks give
 * the same result on each run.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <vector>

namespace {

using engine::Random;

// Seeds before drawing, so a result depends on the arguments alone and not on earlier draws.
std::vector<uint32_t> Draws(uint64_t seed, int count) {
  Random::Seed(seed);
  std::vector<uint32_t> out;
  for (int i = 0; i < count; ++i)
    out.push_back(Random::Next());
  return out;
}

TEST(RandomTest, SameSeedGivesSameRun) {
  EXPECT_EQ(Draws(42, 50), Draws(42, 50));
  EXPECT_NE(Draws(42, 50), Draws(43, 50));
  // Seed 0 must not leave the generator stuck at zero.
  std::vector<uint32_t> zero = Draws(0, 8);
  EXPECT_TRUE(std::any_of(zero.begin(), zero.end(), [](uint32_t v) { return v != 0; }));
}

TEST(RandomTest, SequenceIsStableAcrossBuilds) {
  // Test scripts replay with --seed on every platform; this locks the generator's output.
  EXPECT_EQ(Draws(1, 3), (std::vector<uint32_t>{1695105466u, 1423115009u, 634581793u}));
}

TEST(RandomTest, ReseedFromClockIsReproducibleUnderOneSeed) {
  Random::Seed(7);
  // Despite the reseed, the following draws must depend on the seed set before it, or the two runs
  // would differ.
  Random::ReseedFromClock();
  std::vector<int> a;
  for (int i = 0; i < 20; ++i)
    a.push_back(Random::Range(0, 1000));
  Random::Seed(7);
  Random::ReseedFromClock();
  std::vector<int> b;
  for (int i = 0; i < 20; ++i)
    b.push_back(Random::Range(0, 1000));
  EXPECT_EQ(a, b);
}

struct IntRangeCase {
  int a;
  int b;
};

TEST(RandomTest, IntRangeStaysInHalfOpenRange) {
  // The upper end is excluded, so {0, 1} can give just 0. INT_MIN to INT_MAX spans 2^32 - 1
  // values, more than a signed int can hold as a difference.
  const IntRangeCase cases[] = {{0, 1},
                                {0, 2},
                                {-3, 3},
                                {10, 11},
                                {-100, -90},
                                {INT_MIN, INT_MAX},
                                {INT_MIN, INT_MIN + 1},
                                {0, INT_MAX}};
  Random::Seed(99);
  for (const IntRangeCase& c : cases) {
    for (int i = 0; i < 2000; ++i) {
      const int v = Random::Range(c.a, c.b);
      ASSERT_GE(v, c.a) << c.a << ".." << c.b;
      ASSERT_LT(v, c.b) << c.a << ".." << c.b;
    }
  }
}

TEST(RandomTest, IntRangeWithEmptySpanReturnsLowerEnd) {
  // An empty or reversed span gives the first argument back, not the smaller one: {5, 3} returns
  // 5.
  const IntRangeCase cases[] = {{5, 5}, {5, 3}, {0, -1}, {INT_MAX, INT_MIN}, {-7, -7}};
  for (const IntRangeCase& c : cases) {
    EXPECT_EQ(Random::Range(c.a, c.b), c.a) << c.a << ".." << c.b;
  }
}

TEST(RandomTest, IntRangeReachesEveryValue) {
  Random::Seed(3);
  // One slot per value from -2 to 4; adding 2 shifts them to indexes 0 to 6.
  std::vector<int> seen(7, 0);
  for (int i = 0; i < 1000; ++i)
    ++seen[static_cast<size_t>(Random::Range(-2, 5) + 2)];
  for (int count : seen)
    EXPECT_GT(count, 0);
}

TEST(RandomTest, FloatRangeIsClosedAndOrderFree) {
  struct Case {
    float a;
    float b;
  };
  // Unlike the int version, the float range accepts its ends in either order, as {5, 2} shows, and
  // may return both of them.
  const Case cases[] = {{0.f, 1.f}, {-1.f, 1.f}, {5.f, 2.f}, {0.1f, 0.1f}, {-1e6f, 1e6f}};
  Random::Seed(11);
  for (const Case& c : cases) {
    const float lo = std::min(c.a, c.b);
    const float hi = std::max(c.a, c.b);
    for (int i = 0; i < 2000; ++i) {
      const float v = Random::Range(c.a, c.b);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
    }
  }
  EXPECT_EQ(Random::Range(0.25f, 0.25f), 0.25f);
}

TEST(RandomTest, ValueCoversTheUnitInterval) {
  Random::Seed(5);
  // Starting from the opposite ends lets the first draw replace both bounds.
  float lo = 1.f;
  float hi = 0.f;
  for (int i = 0; i < 200000; ++i) {
    const float v = Random::Value();
    ASSERT_GE(v, 0.f);
    ASSERT_LE(v, 1.f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // With 200000 uniform draws, about 200 should fall below 0.001 and as many above 0.999.
  EXPECT_LT(lo, 0.001f);
  EXPECT_GT(hi, 0.999f);
}

TEST(RandomTest, IntRangeIsRoughlyUniform) {
  Random::Seed(2024);
  constexpr int buckets = 10;
  constexpr int draws = 100000;
  int counts[buckets] = {};
  for (int i = 0; i < draws; ++i)
    ++counts[Random::Range(0, buckets)];
  // Expected 10000 each with a standard deviation near 95: the bounds are very loose.
  for (int count : counts) {
    EXPECT_GT(count, 9000);
    EXPECT_LT(count, 11000);
  }
}

TEST(RandomTest, ValueIsRoughlyUniform) {
  Random::Seed(77);
  int low = 0;
  constexpr int draws = 100000;
  for (int i = 0; i < draws; ++i)
    low += Random::Value() < 0.25f ? 1 : 0;
  // A quarter of the draws, 25000, is expected, with a standard deviation near 137, so the margin
  // of 1500 is about eleven deviations.
  EXPECT_GT(low, 23500);
  EXPECT_LT(low, 26500);
}

TEST(RandomTest, ShuffleKeepsElementsAndFollowsTheSeed) {
  std::vector<int> base(30);
  std::iota(base.begin(), base.end(), 0);
  std::vector<int> a = base;
  std::vector<int> b = base;
  Random::Seed(8);
  Random::Shuffle(a);
  Random::Seed(8);
  Random::Shuffle(b);
  EXPECT_EQ(a, b);
  // With 30 elements an unchanged order is extremely unlikely, and the fixed seed keeps the
  // outcome from varying.
  EXPECT_NE(a, base);
  // Sorting back to the starting list proves that nothing was lost or duplicated.
  std::sort(a.begin(), a.end());
  EXPECT_EQ(a, base);

  std::vector<int> empty;
  Random::Shuffle(empty);
  EXPECT_TRUE(empty.empty());
}

}  // namespace
