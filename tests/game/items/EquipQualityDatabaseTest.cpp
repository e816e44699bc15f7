/*
 * Checks how random equipment qualities are picked, from a range, from a list and from a table of
 * rates. The exact tests first compute the expected results with their own copy of the rule, then
 * seed the generator again with the same number and compare call by call. This only works if the
 * tested function uses as many draws as the copy, so an extra or missing draw is caught too.
 */
#include "game/items/EquipQualityDatabase.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/base/Random.h"
#include "game/items/InventoryMgr.h"

namespace tolvarin {
namespace {

using Q = ObjectQuality;

// Both bounds are inclusive; allowed holds what may come out, including the fallback.
struct BoundsCase {
  Q min;
  Q max;
  std::set<Q> allowed;
};

TEST(EquipQualityDatabaseTest, DrawsStayBetweenTheBoundsEqualBoundsIncluded) {
  const std::vector<BoundsCase> cases = {
      {Q::NICE, Q::NICE, {Q::NICE}},
      {Q::NORMAL, Q::NORMAL, {Q::NORMAL}},
      {Q::PERFECT, Q::PERFECT, {Q::PERFECT}},
      {Q::NORMAL, Q::GOOD, {Q::NORMAL, Q::GOOD}},
      {Q::RARE, Q::PERFECT, {Q::RARE, Q::EPIC, Q::LEGENDARY, Q::PERFECT}},
      // A range that holds nothing falls back to NORMAL.
      {Q::EPIC, Q::GOOD, {Q::NORMAL}},
  };
  engine::Random::Seed(77);
  for (const BoundsCase& c : cases) {
    std::set<Q> seen;
    for (int i = 0; i < 400; ++i)
      seen.insert(EquipQualityDatabase::GetRandomQuality(c.min, c.max));
    for (Q q : seen) {
      EXPECT_TRUE(c.allowed.count(q))
          << "bounds " << int(c.min) << "-" << int(c.max) << " gave " << int(q);
    }
    // Small sets must be seen completely. Larger ones are only checked for strays, since a rare
    // quality could be missing from 400 draws.
    if (c.allowed.size() <= 2) {
      EXPECT_EQ(seen, c.allowed) << "bounds " << int(c.min) << "-" << int(c.max);
    }
  }
}

// The walk: r = uniform * sum of weights, subtract in list order, the first at or below 0 wins.
TEST(EquipQualityDatabaseTest, FollowsTheWeightedWalkDrawForDraw) {
  engine::Random::Seed(4242);
  std::vector<Q> expected;
  for (int i = 0; i < 200; ++i) {
    // With a draw of 0.5, r is 0.35 and falls within the 0.4 of NORMAL; with 0.8 it is 0.56, which
    // leaves 0.16 and gives GOOD.
    const float r = engine::Random::Value() * (0.4f + 0.3f);
    expected.push_back(r - 0.4f <= 0 ? Q::NORMAL : Q::GOOD);
  }
  engine::Random::Seed(4242);
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(EquipQualityDatabase::GetRandomQuality(Q::NORMAL, Q::GOOD), expected[i])
        << "draw " << i;
  }
}

TEST(EquipQualityDatabaseTest, ListFormCountsEachQualityOnceAndSkipsUnknownValues) {
  // NORMAL twice must weigh 0.4 once; the unknown 9 has no weight at all.
  const std::vector<Q> list = {Q::GOOD, Q::NORMAL, static_cast<Q>(9), Q::NORMAL, Q::GOOD};
  engine::Random::Seed(9);
  std::vector<Q> expected;
  for (int i = 0; i < 200; ++i) {
    // List order decides which weight is subtracted first, and here GOOD leads. A draw of 0.2
    // gives r = 0.14, which is GOOD here but would be NORMAL in the range above.
    const float r = engine::Random::Value() * (0.3f + 0.4f);
    expected.push_back(r - 0.3f <= 0 ? Q::GOOD : Q::NORMAL);
  }
  engine::Random::Seed(9);
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(EquipQualityDatabase::GetRandomQuality(list), expected[i]) << "draw " << i;
  }
  // With nothing to weigh, because the list is empty or holds only unknown values, the result is
  // NORMAL.
  EXPECT_EQ(EquipQualityDatabase::GetRandomQuality(std::vector<Q>{}), Q::NORMAL);
  EXPECT_EQ(EquipQualityDatabase::GetRandomQuality(std::vector<Q>{static_cast<Q>(-1)}), Q::NORMAL);
}

TEST(RandomQualityTest, TriesFromTheHighestQualityDown) {
  const std::vector<float> rates = {0.5f, 0.0f, 0.3f};
  engine::Random::Seed(31);
  std::vector<Q> expected;
  for (int i = 0; i < 100; ++i) {
    Q got = Q::NORMAL;
    // Rates are indexed by quality and tried from the last one down. When none hits, the whole
    // pass starts again, which here happens with a chance of 0.7 x 0.5 = 0.35.
    for (;;) {
      if (engine::Random::Value() < 0.3f) {
        got = Q::NICE;
        break;
      }
      // A rate of 0 cannot hit but still uses up a draw; skipping it would shift all later
      // results.
      if (engine::Random::Value() < 0.0f) {
        got = Q::GOOD;
        break;
      }
      if (engine::Random::Value() < 0.5f) {
        got = Q::NORMAL;
        break;
      }
    }
    expected.push_back(got);
  }
  engine::Random::Seed(31);
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(InventoryMgr::RandomQuality(rates), expected[i]) << "draw " << i;
  }
}

// Retrying cannot go on without end: rates that can never hit, or no rates at all, must still
// return.
TEST(RandomQualityTest, RatesThatNeverHitEndAtNormal) {
  EXPECT_EQ(InventoryMgr::RandomQuality({0.0f, 0.0f, 0.0f}), Q::NORMAL);
  EXPECT_EQ(InventoryMgr::RandomQuality(std::vector<float>{}), Q::NORMAL);
}

}  // namespace
}  // namespace tolvarin
