/*
 * Checks what InventoryMgr rolls for a new piece of equipment: its attributes, sockets, extra
 * slots, score and price, and the id an instance receives. Most tests build a bare template, let
 * GenerateEquip fill it in place and compare the result with a range worked out from level, type
 * and quality. One test replays the generator from the same seed to pin the order of the draws.
 * The last ones create instances from the shared template table, where the id counter in
 * GameMgr::RtData() is part of the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "engine/json/Reflect.h"
#include "game/characters/CompanionData.h"
#include "game/items/EquipmentBase.h"
#include "game/items/InventoryMgr.h"
#include "game/session/GameMgr.h"
#include "tests/support/BareSession.h"

namespace tolvarin {
namespace {

using Q = ObjectQuality;

// Leaves Quality at its default, which the ranges below treat as NORMAL. Tests that need another
// quality set it before generating.
EquipmentBase Template(const std::string& name, EquipType type, int level,
                       WeaponType weapon = WeaponType::Null) {
  EquipmentBase e;
  e.Name = name;
  e.EquipType = type;
  e.WeaponType = weapon;
  e.Level = level;
  return e;
}

IntToFloat Pair(int key, float value) {
  IntToFloat p;
  p.Key = key;
  p.Value = value;
  return p;
}

// Lower end of the quality roll, indexed by quality; the upper end is 0.06 higher. Quality 0
// therefore rolls 0.94 to 1.0 and quality 3 rolls 1.18 to 1.24.
const float kFactor[] = {0.94f, 1.0f, 1.08f, 1.18f, 1.38f, 1.6f, 1.84f};

// Reseeds before each test, so a range check that fails does so again on the next run, whichever
// tests ran earlier.
class EquipmentGenerationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameMgr::RtData().Companion.push_back(CompanionData{});
    engine::Random::Seed(2024);
  }
  test::BareSession game;
};

struct Expected {
  int id;
  float low;   // the base before the quality roll, at its smallest
  float high;  // and at its largest
};

// Both arrays are indexed by quality from 0 to 6: sockets is the expected size of Set, extra that
// of Addition.
struct GenerationCase {
  EquipType type;
  WeaponType weapon;
  std::vector<Expected> attributes;  // in the order they are created
  int sockets[7];
  int extra[7];
};

// Level 20: every base computed from the default rule.
TEST_F(EquipmentGenerationTest, AttributesSocketsAndExtraSlotsFollowTypeAndQuality) {
  const float L = 20;
  // The weapon base at level 20 is 17 x 20 + 5 = 345, and the weapon family scales it: 327.75 to
  // 345 for the first row, a fixed 362.25 for the third. Body pieces start from 715, 675 and 510,
  // with no spread before the quality roll. The last type has no attributes and no slots at any
  // quality.
  const std::vector<GenerationCase> cases = {
      {EquipType::Weapon,
       WeaponType::DaoJian,
       {{10, 0.95f * (17 * L + 5), 1.0f * (17 * L + 5)}},
       {0, 1, 1, 2, 2, 2, 2},
       {0, 1, 1, 2, 2, 3, 3}},
      {EquipType::Weapon,
       WeaponType::YuanCheng,
       {{10, 0.9f * (17 * L + 5), 1.1f * (17 * L + 5)}},
       {0, 1, 1, 2, 2, 2, 2},
       {0, 1, 1, 2, 2, 3, 3}},
      {EquipType::Weapon,
       WeaponType::AnQi,
       {{10, 1.05f * (17 * L + 5), 1.05f * (17 * L + 5)}},
       {0, 1, 1, 2, 2, 2, 2},
       {0, 1, 1, 2, 2, 3, 3}},
      {EquipType::Weapon,
       WeaponType::GunBang,
       {{10, 1.0f * (17 * L + 5), 1.05f * (17 * L + 5)}},
       {0, 1, 1, 2, 2, 2, 2},
       {0, 1, 1, 2, 2, 3, 3}},
      {EquipType::Body,
       WeaponType::Null,
       {{0, 35 * L + 15, 35 * L + 15},
        {1, 33 * L + 15, 33 * L + 15},
        {11, 25 * L + 10, 25 * L + 10}},
       {0, 1, 1, 1, 2, 2, 2},
       {0, 1, 1, 2, 2, 3, 3}},
      {EquipType::Shoes,
       WeaponType::Null,
       {{11, 14.5f * L + 5, 14.5f * L + 5}, {3, L / 3.5f + 2, L / 3.5f + 2}},
       {0, 0, 0, 1, 1, 2, 2},
       {0, 1, 1, 2, 2, 2, 3}},
      {EquipType::Other, WeaponType::Null, {}, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
  };
  for (const GenerationCase& c : cases) {
    for (int q = 0; q < 7; ++q) {
      SCOPED_TRACE("type " + std::to_string(int(c.type)) + " weapon " +
                   std::to_string(int(c.weapon)) + " quality " + std::to_string(q));
      EquipmentBase eb = Template("件", c.type, 20, c.weapon);
      eb.Quality = static_cast<Q>(q);
      InventoryMgr::GenerateEquip(eb);
      ASSERT_EQ(eb.Inherent.size(), c.attributes.size());
      for (size_t i = 0; i < c.attributes.size(); ++i) {
        const Expected& want = c.attributes[i];
        EXPECT_EQ(eb.Inherent[i].Key, want.id);
        // The smallest base meets the lowest roll and the largest base the highest, so the first
        // weapon at quality 1 lies between 327.75 and 345 x 1.06 = 365.7. The factors close to 1
        // only absorb float rounding.
        EXPECT_GE(eb.Inherent[i].Value, want.low * kFactor[q] * 0.9999f);
        EXPECT_LE(eb.Inherent[i].Value, want.high * (kFactor[q] + 0.06f) * 1.0001f);
      }
      // Sockets start out empty, which is stored as 0; the vector is built from a count and a
      // value.
      EXPECT_EQ(eb.Set, std::vector<int>(c.sockets[q], 0));
      ASSERT_EQ(int(eb.Addition.size()), c.extra[q]);
      for (const IntToFloat& extra : eb.Addition) {
        // Extra slots are only reserved at this stage: key -1 means that no attribute has been
        // chosen yet.
        EXPECT_EQ(extra.Key, -1);
        EXPECT_EQ(extra.Value, 0);
      }
    }
  }
}

// Two of the ids 4 to 7 are picked at random, so the expected base is looked up from the key that
// came out. At level 25, L / 5 is 5, which gives 0.05 for id 4, 0.035 for 5 and 6, and 0.07 for 7.
TEST_F(EquipmentGenerationTest, OrnamentsGetTwoDifferentHitAttributes) {
  const float L = 25;
  for (int q = 0; q < 7; ++q) {
    EquipmentBase eb = Template("玉佩", EquipType::Ornament, 25);
    eb.Quality = static_cast<Q>(q);
    InventoryMgr::GenerateEquip(eb);
    ASSERT_EQ(eb.Inherent.size(), 2u);
    EXPECT_NE(eb.Inherent[0].Key, eb.Inherent[1].Key);
    for (const IntToFloat& p : eb.Inherent) {
      // Stays 0 for an id outside the four, which makes the assertion below stop the test.
      float base = 0;
      if (p.Key == 4) base = L / 5 * 0.008f + 0.01f;
      if (p.Key == 5 || p.Key == 6) base = L / 5 * 0.005f + 0.01f;
      if (p.Key == 7) base = L / 5 * 0.01f + 0.02f;
      ASSERT_GT(base, 0) << "unexpected attribute " << p.Key;
      EXPECT_GE(p.Value, base * kFactor[q] * 0.9999f);
      EXPECT_LE(p.Value, base * (kFactor[q] + 0.06f) * 1.0001f);
    }
    // Ornaments gain their single socket from quality 4 on and never have extra slots.
    EXPECT_EQ(eb.Set.size(), q >= 4 ? 1u : 0u);
    EXPECT_TRUE(eb.Addition.empty());
  }
}

TEST_F(EquipmentGenerationTest, AGoodLevelTenSwordMatchesItsWorkedExample) {
  for (int i = 0; i < 50; ++i) {
    EquipmentBase eb = Template("青锋剑", EquipType::Weapon, 10, WeaponType::DaoJian);
    eb.Quality = Q::GOOD;
    InventoryMgr::GenerateEquip(eb);
    ASSERT_EQ(eb.Inherent.size(), 1u);
    const float attack = eb.Inherent[0].Value;
    // The base is 17 x 10 + 5 = 175. The family roll goes down to 0.95 and the quality roll starts
    // at 1.0, giving 166.25; at the top 175 x 1.06 gives 185.5.
    EXPECT_GE(attack, 166.25f * 0.9999f);
    EXPECT_LE(attack, 185.5f * 1.0001f);
    EXPECT_EQ(eb.Set.size(), 1u);
    EXPECT_EQ(eb.Addition.size(), 1u);
    // Attack is the only attribute, and the reserved extra slot adds nothing to the score.
    EXPECT_FLOAT_EQ(eb.Score, attack * 0.38f);
    // The score only moves between about 63 and 70 across the range, which leaves two possible
    // whole prices.
    EXPECT_TRUE(eb.GetSellPrice() == 326 || eb.GetSellPrice() == 327) << eb.GetSellPrice();
  }
}

TEST_F(EquipmentGenerationTest, TemplateValuesUpToThreeMultiplyAndLargerOnesAreIgnored) {
  struct Case {
    float value;
    float multiplier;
  };
  // The limit itself still counts as a multiplier: 3.0 triples the value, while 50 is dropped and
  // the plain base remains. For 1.2 the result lies between 175 x 0.94 x 1.2 = 197.4 and 210.
  for (const Case& c : {Case{1.2f, 1.2f}, Case{3.0f, 3.0f}, Case{50.0f, 1.0f}}) {
    EquipmentBase eb = Template("铁剑", EquipType::Weapon, 10);
    eb.Inherent = {Pair(10, c.value)};
    InventoryMgr::GenerateEquip(eb);
    ASSERT_EQ(eb.Inherent.size(), 1u);
    EXPECT_GE(eb.Inherent[0].Value, 175 * 0.94f * c.multiplier * 0.9999f) << c.value;
    EXPECT_LE(eb.Inherent[0].Value, 175 * 1.0f * c.multiplier * 1.0001f) << c.value;
  }
  // The template rule rolls defence on a body piece from 22 x L + 10, not 25 x L + 10.
  EquipmentBase body = Template("皮甲", EquipType::Body, 10);
  // At level 10 the template rule gives at most 230, while the default rule would start at 260 x
  // 0.94 = 244.4, so the upper bound alone tells them apart. Id 99 has no rule, and its value
  // becomes 0 instead of keeping the 2.0.
  body.Inherent = {Pair(11, 1.0f), Pair(99, 2.0f)};
  InventoryMgr::GenerateEquip(body);
  EXPECT_LE(body.Inherent[0].Value, 230 * 1.0001f);
  EXPECT_EQ(body.Inherent[1].Value, 0);
}

// Seeded runs: the numbers must come from the generator in the written order.
TEST_F(EquipmentGenerationTest, DrawsHappenInTheWrittenOrder) {
  const uint64_t seed = 555;
  {
    engine::Random::Seed(seed);
    // One roll is drawn per attribute, in the order in which the attributes are created. The level
    // 7 bases are 35 x 7 + 15 = 260, 33 x 7 + 15 = 246 and 25 x 7 + 10 = 185.
    const float r0 = engine::Random::Range(1.0f, 1.06f);
    const float r1 = engine::Random::Range(1.0f, 1.06f);
    const float r2 = engine::Random::Range(1.0f, 1.06f);
    engine::Random::Seed(seed);
    EquipmentBase body = Template("布衣", EquipType::Body, 7);
    body.Quality = Q::GOOD;
    InventoryMgr::GenerateEquip(body);
    ASSERT_EQ(body.Inherent.size(), 3u);
    EXPECT_FLOAT_EQ(body.Inherent[0].Value, 260 * r0);
    EXPECT_FLOAT_EQ(body.Inherent[1].Value, 246 * r1);
    EXPECT_FLOAT_EQ(body.Inherent[2].Value, 185 * r2);
  }
  {
    // The weapon family's draw comes before the quality roll.
    engine::Random::Seed(seed);
    const float w = engine::Random::Range(0.9f, 1.1f);
    const float roll = engine::Random::Range(1.18f, 1.24f);
    engine::Random::Seed(seed);
    EquipmentBase bow = Template("长弓", EquipType::Weapon, 12, WeaponType::YuanCheng);
    bow.Quality = Q::RARE;
    InventoryMgr::GenerateEquip(bow);
    EXPECT_FLOAT_EQ(bow.Inherent[0].Value, w * (17 * 12 + 5) * roll);
  }
  {
    // The ornament shuffles 4, 5, 6, 7 first (one draw per position, last to first), then rolls.
    engine::Random::Seed(seed);
    std::vector<int> ids = {4, 5, 6, 7};
    // The upper bound of the integer Range is exclusive, so k + 1 lets a position swap with
    // itself. The step for k = 0 changes nothing but must stay, as it keeps the draws in line with
    // the tested code.
    for (int k = 3; k >= 0; --k)
      std::swap(ids[k], ids[engine::Random::Range(0, k + 1)]);
    const float a = engine::Random::Range(0.94f, 1.0f);
    const float b = engine::Random::Range(0.94f, 1.0f);
    engine::Random::Seed(seed);
    EquipmentBase ring = Template("戒指", EquipType::Ornament, 0);
    InventoryMgr::GenerateEquip(ring);
    auto base = [](int id) {
      return id == 4 ? 0.01f : id == 7 ? 0.02f : 0.01f;  // level 0
    };
    ASSERT_EQ(ring.Inherent.size(), 2u);
    // The first two ids after the shuffle are used, in that order, and each has its own quality
    // roll.
    EXPECT_EQ(ring.Inherent[0].Key, ids[0]);
    EXPECT_EQ(ring.Inherent[1].Key, ids[1]);
    EXPECT_FLOAT_EQ(ring.Inherent[0].Value, base(ids[0]) * a);
    EXPECT_FLOAT_EQ(ring.Inherent[1].Value, base(ids[1]) * b);
  }
}

TEST_F(EquipmentGenerationTest, ANormalLevelZeroBodyPieceStaysInItsRange) {
  EquipmentBase body = Template("布衣", EquipType::Body, 0);
  InventoryMgr::GenerateEquip(body);
  ASSERT_EQ(body.Inherent.size(), 3u);
  // At level 0 only the constant parts of the rules remain, so health and similar values never
  // start from zero.
  const float bases[] = {15, 15, 10};
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(body.Inherent[i].Value, bases[i] * 0.94f * 0.9999f);
    EXPECT_LE(body.Inherent[i].Value, bases[i] * 1.0001f);
  }
  EXPECT_TRUE(body.Set.empty());
  EXPECT_TRUE(body.Addition.empty());
}

TEST_F(EquipmentGenerationTest, ScoreAndPriceUseTheirWeights) {
  struct Case {
    int id;
    float weight;
  };
  // Ids without a weight score 0, and so does -1, which means reserved but unfilled slots do not
  // raise the score.
  const std::vector<Case> cases = {
      {0, 0.11f},  {1, 0.11f},  {2, 0.1f}, {3, 10}, {4, 5000}, {5, 5200}, {6, 5500}, {7, 3000},
      {10, 0.38f}, {11, 0.35f}, {12, 10},  {15, 1}, {40, 50},  {41, 10},  {42, 100}, {43, 20},
      {44, 5},     {50, 10},    {57, 10},  {8, 0},  {58, 0},   {-1, 0}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(InventoryMgr::CalculateScore({Pair(c.id, 2.0f)}), 2 * c.weight) << c.id;
  }
  // Contributions are summed: 100 x 0.38 = 38 and 0.01 x 5000 = 50.
  EXPECT_FLOAT_EQ(InventoryMgr::CalculateScore({Pair(10, 100), Pair(4, 0.01f)}), 38 + 50);

  struct PriceCase {
    EquipType type;
    float factor;
  };
  for (const PriceCase& c :
       {PriceCase{EquipType::Weapon, 1.5f}, PriceCase{EquipType::Body, 1.0f},
        PriceCase{EquipType::Shoes, 1.2f}, PriceCase{EquipType::Ornament, 1.3f},
        PriceCase{EquipType::Other, 1.5f}}) {
    EquipmentBase e = Template("件", c.type, 5);
    e.Quality = Q::EPIC;
    e.Score = 500;
    // The type factor scales only the first part and the 40 is added afterwards: a weapon comes to
    // 173.25 + 40 = 213.25, a body piece to 115.5 + 40 = 155.5. The last type shares the weapon's
    // factor.
    EXPECT_FLOAT_EQ(InventoryMgr::CalculatePrice(e), c.factor * 110 * 1.05f + 40);
  }
}

TEST_F(EquipmentGenerationTest, InstancesGetConsecutiveIdsThatSurviveASave) {
  // EquipId holds the next free id. Two instances take 40 and 41 and leave 42, which must be saved
  // too, or a loaded game would hand out ids already in use.
  GameMgr::RtData().EquipId = 40;
  GameMgr::InData().Equips = {Template("木剑", EquipType::Weapon, 0)};
  auto first = InventoryMgr::GenerateEquip("木剑", Q::GOOD, "祝福");
  // The number is the template's Id, which is 0 for this bare template; the lookup by name and the
  // one by Id draw from the same counter.
  auto second = InventoryMgr::GenerateEquip(0, Q::NICE, "");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->Id, 40);
  EXPECT_EQ(second->Id, 41);
  EXPECT_EQ(first->Quality, Q::GOOD);
  EXPECT_EQ(first->Maker, "祝福");
  // The template itself is never rolled.
  EXPECT_TRUE(GameMgr::InData().Equips[0].Inherent.empty());
  EXPECT_EQ(GameMgr::InData().Equips[0].Id, 0);

  GameData restored;
  ASSERT_TRUE(engine::json::Read(engine::json::Write(GameMgr::RtData()), restored).IsOk());
  EXPECT_EQ(restored.EquipId, 42);
  // A piece that was never saved keeps a concrete sell price in its JSON.
  EXPECT_NE(
      engine::json::Write(*first).find("\"SellPrice\":" + std::to_string(first->GetSellPrice())),
      std::string::npos);
}

// Both lookups, by name and by Id, have to fail before an id is taken; otherwise failed calls
// would leave gaps in the numbering.
TEST_F(EquipmentGenerationTest, AMissingTemplateGivesNothingAndUsesNoId) {
  GameMgr::RtData().EquipId = 7;
  EXPECT_FALSE(InventoryMgr::GenerateEquip("没有的剑", Q::NORMAL, ""));
  EXPECT_FALSE(InventoryMgr::GenerateEquip(12345, Q::NORMAL, ""));
  EXPECT_EQ(GameMgr::RtData().EquipId, 7);
}

TEST_F(EquipmentGenerationTest, LookupByIdReturnsTheDataTemplateBeforeASuitPiece) {
  EquipmentBase sword = Template("铁剑", EquipType::Weapon, 5);
  sword.Id = 3;
  EquipmentBase suit = Template("江湖衣", EquipType::Body, 10);
  suit.Id = 3;
  // Both entries carry Id 3, so the position in the list decides and the first one wins.
  GameMgr::InData().Equips = {sword, suit};
  ASSERT_NE(InventoryMgr::GetOriEquip(3), nullptr);
  EXPECT_EQ(InventoryMgr::GetOriEquip(3)->Name, "铁剑");
  // The lookup returns a pointer into the table, not a copy, so changing the object behind it
  // would change the template.
  EXPECT_EQ(InventoryMgr::GetOriEquip("江湖衣"), &GameMgr::InData().Equips[1]);
}

}  // namespace
}  // namespace tolvarin
