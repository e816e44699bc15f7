/*
 * Pins down the arithmetic of a battle: how many layers a state may hold, what a layer is worth,
 * how one hit is computed, and what skill specials and inner arts add. Most tests skip the turn
 * loop, set a unit's skill and targets by hand, and call the single step under test. For hits,
 * DemageStep computes the expected damage from the same seed and compares it with the hit points
 * lost, so Expected must draw as often and in the same order as CalculateDemage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "game/battle/BattleData.h"
#include "game/items/EquipSlot.h"
#include "game/session/GameMgr.h"
#include "game/skills/GFSimple.h"
#include "game/skills/GongFaData.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace tolvarin {
namespace {

using test::BattleFixture;

// --- states ---

struct LayerCase {
  std::string Guard;  // a state put first, or empty
  std::string Name;
  // Each number is a separate call, in order, so limits are applied to the running total.
  std::vector<int> Adds;
  // Lets a state through even when the guard would block it.
  bool Force;
  int Expected;
};

class StateLayers : public BattleFixture, public ::testing::WithParamInterface<LayerCase> {};

// Only unit 0 matters here, so the battle starts with no opponents. The guard is put on first
// because an immunity acts when a state is added.
TEST_P(StateLayers, CapsFloorsAndImmunities) {
  const LayerCase c = GetParam();
  AddMember(Person(0, "主角", 100, 10, 0, 5));
  bd.BattleInit(std::vector<NpcData>{}, BattleTypeEnum::NULL_);
  if (!c.Guard.empty()) bd.AddUnitState(0, c.Guard, 1, false);
  for (int add : c.Adds)
    bd.AddUnitState(0, c.Name, add, c.Force);
  EXPECT_EQ(bd.GetStateLayer(0, c.Name), c.Expected);
}

// 30 + 30 stops at 40, 5 - 9 stops at 0, and an unknown name stays at 0. 静体 blocks 外伤 and 内伤 but
// lets 中毒 in; 霸体 blocks 晕眩 and 混乱 but lets 沉默 in. Force passes both guards.
INSTANTIATE_TEST_SUITE_P(
    Table, StateLayers,
    ::testing::Values(
        LayerCase{"", "蓄力", {30, 30}, false, 40}, LayerCase{"", "中毒", {5, -9}, false, 0},
        LayerCase{"", "不存在", {5}, false, 0}, LayerCase{"静体", "外伤", {5}, false, 0},
        LayerCase{"静体", "内伤", {5}, false, 0}, LayerCase{"静体", "中毒", {5}, false, 5},
        LayerCase{"静体", "外伤", {5}, true, 5}, LayerCase{"霸体", "晕眩", {5}, false, 0},
        LayerCase{"霸体", "混乱", {5}, false, 0}, LayerCase{"霸体", "晕眩", {5}, true, 5},
        LayerCase{"", "晕眩", {5}, false, 5}, LayerCase{"霸体", "沉默", {3}, false, 3}));

struct AdjustCase {
  std::string State;
  int Layers;
  // A member pointer lets one table cover attack, defence, speed and the two chances.
  float NpcData::*Member;
  // The amount to be added to the unit's own value, not the resulting value.
  float Expected;
};

class StateAdjustments : public BattleFixture, public ::testing::WithParamInterface<AdjustCase> {};

TEST_P(StateAdjustments, PercentOfTheOwnValuePerLayer) {
  const AdjustCase c = GetParam();
  NpcData n = Person(0, "主角", 100, 200, 50, 20);
  n.Crit = 0.2f;
  n.Dodge = 0.1f;
  AddMember(n);
  bd.BattleInit(std::vector<NpcData>{}, BattleTypeEnum::NULL_);
  bd.AddUnitState(0, c.State, c.Layers, false);
  const NpcData add = bd.GetUnitAdd(0);
  EXPECT_NEAR(add.*c.Member, c.Expected, 1e-5f) << c.State;
}

// The 精准 row asks for 50 layers but gets 40, so 0.2 × 0.40 = 0.08 instead of 0.1. The 外伤 row
// checks that a state without an attack adjustment leaves attack alone.
INSTANTIATE_TEST_SUITE_P(
    Table, StateAdjustments,
    ::testing::Values(
        AdjustCase{"蓄力", 10, &NpcData::Attack, 20}, AdjustCase{"虚弱", 10, &NpcData::Attack, -20},
        AdjustCase{"脆弱", 10, &NpcData::Attack, -20},  // the same as 虚弱
        AdjustCase{"坚固", 40, &NpcData::Defend, 20},
        AdjustCase{"精准", 50, &NpcData::Crit, 0.08f},  // capped at 40 layers
        AdjustCase{"神隐", 20, &NpcData::Dodge, 0.02f}, AdjustCase{"神行", 5, &NpcData::Speed, 1},
        AdjustCase{"迟缓", 5, &NpcData::Speed, -1}, AdjustCase{"外伤", 5, &NpcData::Attack, 0}));

// --- the damage step, against draws replayed from the same seed ---

class DemageStep : public BattleFixture {
 protected:
  // Attacker 0 (the player) against target unit 1; the battle has not begun its first turn, so
  // the damage step runs on its own.
  void Begin(NpcData attacker, NpcData target, std::vector<NpcData> allies = {}) {
    // The attacker must be added first to become unit 0. Allies follow, and the target comes last.
    AddMember(attacker);
    for (NpcData& a : allies)
      AddMember(a);
    bd.BattleInit({target}, BattleTypeEnum::NULL_);
    // Taken from the size because each ally moves the target up by one; with two allies it is unit
    // 3.
    targetId = static_cast<int>(bd.Units.size()) - 1;
    bd.Units[0].Targets = {targetId};
  }
  // The damage of one hit of multiplier `multi`, replaying crit, r1, r2 and dodge.
  float Expected(uint64_t seed, float multi, float attack, float critChance, float critDemage,
                 float defence, float dodgeChance) {
    // Every draw is made even when its chance is 0, since skipping one would shift r1, r2 and the
    // dodge to other values of the sequence. With both factors at 1, multiplier 1.5, attack 100
    // and defence 40 give 150 - 30 = 120.
    engine::Random::Seed(seed);
    if (engine::Random::Value() < critChance) attack *= critDemage;
    const float r1 = engine::Random::Range(0.9f, 1.1f);
    const float r2 = engine::Random::Range(0.9f, 1.1f);
    // The floor of 1 comes before the dodge, so a hit that lands costs at least 1 and only a dodge
    // gives 0.
    float d = std::clamp(multi * (attack * r1) - 0.75f * (defence * r2), 1.0f, 1e9f);
    if (engine::Random::Value() < dodgeChance) d = 0;
    return d;
  }
  // Measures the loss of hit points and does not restore them, so a test that hits many times
  // needs a target with plenty, such as 1e5. The seed is set right before the call; anything drawn
  // in between would spoil the match with Expected.
  float Hit(uint64_t seed, float deMulti) {
    const float before = bd.Units[static_cast<std::size_t>(targetId)].Unit.GetHp();
    engine::Random::Seed(seed);
    bd.CalculateDemage(0, 1, deMulti);
    return before - bd.Units[static_cast<std::size_t>(targetId)].Unit.GetHp();
  }
  int targetId = 1;
};

TEST_F(DemageStep, WorkedExampleAndTheFloor) {
  NpcData a = Person(0, "主角", 100, 100, 0, 5);
  Begin(a, Person(100, "甲", 100000, 0, 40, 1));
  for (uint64_t seed = 1; seed <= 10; ++seed)
    EXPECT_NEAR(Hit(seed, 1.5f), Expected(seed, 1.5f, 100, 0, 2, 40, 0), 0.05f);

  // The first party has to go before Begin adds another hero. Otherwise the old one would remain
  // unit 0 and be the attacker.
  GameMgr::RtData().Companion.clear();
  // Attack 10 against defence 100 is below zero for any factors, at best 11 - 67.5, so the floor
  // gives exactly 1 whatever the seed.
  Begin(Person(0, "主角", 100, 10, 0, 5), Person(100, "甲", 1000, 0, 100, 1));
  EXPECT_FLOAT_EQ(Hit(3, 1.0f), 1);
}

// A hit value above 1 takes its excess off the dodge chance: 0.3 - (1.2 - 1) = 0.1, which is the
// chance passed to Expected.
TEST_F(DemageStep, CriticalHitsAndDodgeFollowTheirChances) {
  NpcData a = Person(0, "主角", 100, 100, 0, 5);
  a.Crit = 0.5f;
  a.CritDemage = 2;
  a.Hit = 1.2f;
  NpcData t = Person(100, "甲", 1e5f, 0, 10, 1);
  t.Dodge = 0.3f;
  Begin(a, t);
  int crits = 0;
  int dodges = 0;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    const float expected = Expected(seed, 1.0f, 100, 0.5f, 2, 10, 0.1f);
    const float got = Hit(seed, 1.0f);
    EXPECT_NEAR(got, expected, 0.05f) << "seed " << seed;
    if (expected == 0) ++dodges;
    // 150 lies between the two kinds: a plain hit reaches at most 110 - 6.75 = 103.25, a critical
    // one at least 180 - 8.25 = 171.75.
    if (expected > 150) ++crits;
  }
  // Makes sure that the seeds reached both branches; without this the comparison could pass on
  // plain hits alone.
  EXPECT_GT(crits, 0);
  EXPECT_GT(dodges, 0);
}

// Below 1 the hit value works differently: the chance to land is 0.8 × 0.7 = 0.56, so the dodge
// chance is 0.44, not the 0.5 that adding the missing 0.2 would give.
TEST_F(DemageStep, AWeakHitRaisesTheDodgeChance) {
  NpcData a = Person(0, "主角", 100, 100, 0, 5);
  a.Hit = 0.8f;
  NpcData t = Person(100, "甲", 1e5f, 0, 0, 1);
  t.Dodge = 0.3f;
  Begin(a, t);
  for (uint64_t seed = 1; seed <= 30; ++seed)
    EXPECT_NEAR(Hit(seed, 1.0f), Expected(seed, 1.0f, 100, 0, 2, 0, 0.44f), 0.05f);
}

// Four layers return 4 percent of the 200 dealt, that is 8. The giver is first brought down to
// 500, because at full health there would be no room to heal.
TEST_F(DemageStep, LifeStealHealsTheGiver) {
  NpcData a = Person(0, "主角", 1000, 100, 0, 5);
  Begin(a, Person(100, "甲", 1e5f, 0, 0, 1));
  bd.Units[0].Unit.SetHp(500);
  bd.AddUnitState(0, "吸血", 4, false);
  // Giver first, then receiver; a negative amount is damage.
  bd.ChangeHp(0, 1, -200.0f);
  EXPECT_FLOAT_EQ(bd.Units[0].Unit.GetHp(), 508);
  EXPECT_FLOAT_EQ(bd.Units[1].Unit.GetHp(), 1e5f - 200);
}

struct BonusCase {
  std::string Name;
  std::vector<std::string> Specials;
  // Works on the plain data before the battle is built, so changes to equipment, sex or level are
  // in place when BattleInit runs.
  std::function<void(NpcData& attacker, NpcData& target, std::vector<NpcData>& allies)> Setup;
  // Added to the multiplier, not multiplied with it: 0.15 turns 1.0 into 1.15.
  float Bonus;
};

class SpecialBonuses : public DemageStep, public ::testing::WithParamInterface<BonusCase> {};

// Gear lies in the hero's backpack whoever wears it, so the wearer's id decides whose it is. The
// table uses -1 for pieces that should bring no bonus of their own.
EquipSlot Worn(int wearer, const std::string& name, EquipType type, int special) {
  EquipSlot slot;
  slot.Equip.Name = name;
  slot.Equip.EquipType = type;
  slot.Equip.Special = special;
  slot.Equip.EquipNpcId = wearer;
  return slot;
}

// Every row starts from the same base: a sword in hand, a level-20 target, no arts learned. Its
// setup then changes just what the bonus depends on.
TEST_P(SpecialBonuses, AddToTheMultiplier) {
  const BonusCase c = GetParam();
  for (const char* art : {"南宫箭术", "强身健体术", "少林内力", "江湖心法"}) {
    GongFaData gf;
    // The arts get ids from 1 in the order listed, and the rows refer to them by these numbers.
    // Reordering the names would give the rows the wrong arts.
    gf.Id = static_cast<int>(GameMgr::InData().GongFas.size()) + 1;
    gf.Name = art;
    GameMgr::InData().GongFas.push_back(gf);
  }
  SkillData s = Skill(9, "试招", {DemageEffect(BattleTargetType::Enemy, 1, 1, 1.0f)});
  s.Specials = c.Specials;
  AddSkill(s);
  NpcData a = Person(0, "主角", 100, 100, 0, 5);
  NpcData t = Person(100, "甲", 1e5f, 0, 0, 1);
  // High enough to keep the bonus of special 0 away from the other rows; the row that wants it
  // lowers the level to 10.
  t.SetLevel(20);
  std::vector<NpcData> allies;
  a.Backpack.EquipSlots.push_back(Worn(0, "铁剑", EquipType::Weapon, -1));
  c.Setup(a, t, allies);
  Begin(a, t, allies);
  // The specials are looked up through the skill in use, so without this the row's list would have
  // no effect.
  bd.Units[0].Skill.Id = 9;
  // Hit receives the bare 1.0 and must find the bonus itself; only Expected is told the sum.
  for (uint64_t seed = 1; seed <= 5; ++seed)
    EXPECT_NEAR(Hit(seed, 1.0f), Expected(seed, 1.0f + c.Bonus, 100, 0, 2, 0, 0), 0.05f)
        << c.Name << " seed " << seed;
}

void NoSetup(NpcData&, NpcData&, std::vector<NpcData>&) {}

// Several specials have a second row that lacks the condition and expects 0, so a bonus that is
// paid regardless is caught as well.
INSTANTIATE_TEST_SUITE_P(
    Table, SpecialBonuses,
    ::testing::Values(BonusCase{"none", {}, NoSetup, 0},
                      BonusCase{"南宫一箭",
                                {"南宫一箭"},
                                [](NpcData& a, NpcData&, std::vector<NpcData>&) {
                                  // Art 1 with 5 gives 0.15, or 0.03 for each. The rows for the
                                  // other three arts fit 0.025 for each: 4 gives 0.1 and 2 gives
                                  // 0.05.
                                  a.GongFas = {GFSimple{1, 5}};
                                },
                                0.15f},
                      BonusCase{"南宫一箭 unlearned", {"南宫一箭"}, NoSetup, 0},
                      BonusCase{"强身健体",
                                {"强身健体"},
                                [](NpcData& a, NpcData&, std::vector<NpcData>&) {
                                  a.GongFas = {GFSimple{2, 4}};
                                },
                                0.1f},
                      BonusCase{"少林内力",
                                {"少林内力"},
                                [](NpcData& a, NpcData&, std::vector<NpcData>&) {
                                  a.GongFas = {GFSimple{3, 2}};
                                },
                                0.05f},
                      BonusCase{"江湖内力",
                                {"江湖内力"},
                                [](NpcData& a, NpcData&, std::vector<NpcData>&) {
                                  a.GongFas = {GFSimple{4, 4}};
                                },
                                0.1f},
                      BonusCase{"银龙出鞘",
                                {"银龙出鞘"},
                                [](NpcData& a, NpcData&, std::vector<NpcData>& allies) {
                                  a.Sex = SexType::Female;
                                  NpcData b = test::BattlePerson(1, "乙", 100, 0, 0, 1);
                                  b.Sex = SexType::Female;
                                  allies.push_back(b);
                                },
                                0.2f},
                      BonusCase{"无招胜有招",
                                {"无招胜有招"},
                                [](NpcData& a, NpcData&, std::vector<NpcData>&) {
                                  // Takes away the default sword, as this special asks for bare
                                  // hands. The multiplier becomes 1 + 4 = 5, and the armed row
                                  // below keeps the sword and gets nothing.
                                  a.Backpack.EquipSlots.clear();
                                },
                                4.0f},
                      BonusCase{"无招胜有招 armed", {"无招胜有招"}, NoSetup, 0},
                      BonusCase{"下三滥 -600",
                                {"下三滥"},
                                [](NpcData& a, NpcData&, std::vector<NpcData>&) { a.Good = -600; },
                                0.2f},
                      BonusCase{"下三滥 -1500",
                                {"下三滥"},
                                [](NpcData& a, NpcData&, std::vector<NpcData>&) { a.Good = -1500; },
                                0.3f},
                      BonusCase{"太祖神威",
                                {"太祖神威"},
                                [](NpcData& a, NpcData&, std::vector<NpcData>&) {
                                  // Comes after the default sword, so the staff has to be found
                                  // among several worn pieces, not just in the first place.
                                  a.Backpack.EquipSlots.push_back(
                                      Worn(0, "太祖棒", EquipType::Weapon, -1));
                                },
                                0.2f},
                      BonusCase{"special 0 on a low target",
                                {},
                                [](NpcData& a, NpcData& t, std::vector<NpcData>&) {
                                  a.Backpack.EquipSlots.push_back(
                                      Worn(0, "护符", EquipType::Ornament, 0));
                                  t.SetLevel(10);
                                },
                                0.1f},
                      BonusCase{"special 0 on a level-20 target",
                                {},
                                [](NpcData& a, NpcData&, std::vector<NpcData>&) {
                                  a.Backpack.EquipSlots.push_back(
                                      Worn(0, "护符", EquipType::Ornament, 0));
                                },
                                0},
                      BonusCase{"special 204",
                                {},
                                [](NpcData& a, NpcData& t, std::vector<NpcData>&) {
                                  a.Backpack.EquipSlots.push_back(
                                      Worn(0, "门禁卡", EquipType::Ornament, 204));
                                  t.Name = "夜班保安";
                                },
                                0.3f},
                      BonusCase{"special 201 with one man and two women",
                                {},
                                [](NpcData& a, NpcData&, std::vector<NpcData>& allies) {
                                  // Worn by companion 1, yet the hit is the hero's: this bonus is
                                  // not limited to the wearer's own attacks.
                                  a.Backpack.EquipSlots.push_back(
                                      Worn(1, "红绳", EquipType::Ornament, 201));
                                  for (int id : {1, 2}) {
                                    NpcData w = test::BattlePerson(id, "女伴", 100, 0, 0, 1);
                                    w.Sex = SexType::Female;
                                    allies.push_back(w);
                                  }
                                },
                                0.08f}),
    [](const ::testing::TestParamInfo<BonusCase>& info) {
      // GoogleTest accepts only ASCII letters, digits and underscores in these names, so the row's
      // own name, with Chinese text and spaces, cannot be used. It appears in the failure message
      // instead.
      return "case" + std::to_string(info.index);
    });

// The opponent wears the same kind of amulet that gives the hero 0.1 on a low-level target. Here
// the expected multiplier stays at 1.0.
TEST_F(DemageStep, EquipmentBonusesCountOnlyForThePlayersSide) {
  AddMember(Person(0, "主角", 100, 0, 0, 1));
  NpcData enemy = Person(100, "甲", 100, 100, 0, 5);
  enemy.Backpack.EquipSlots.push_back(Worn(100, "护符", EquipType::Ornament, 0));
  bd.BattleInit({enemy}, BattleTypeEnum::NULL_);
  // A hit of 90 to 110 could exceed the hero's 100 hit points and distort the measured loss, so
  // both the maximum and the current value are raised.
  bd.Units[0].Unit.MaxHp = 1e5f;
  bd.Units[0].Unit.SetHp(1e5f);
  // The direction is reversed, with unit 1 hitting unit 0, so the loss is measured by hand; Hit
  // only covers attacks by unit 0.
  bd.Units[1].Targets = {0};
  const float before = bd.Units[0].Unit.GetHp();
  engine::Random::Seed(4);
  bd.CalculateDemage(1, 1, 1.0f);
  EXPECT_NEAR(before - bd.Units[0].Unit.GetHp(), Expected(4, 1.0f, 100, 0, 2, 0, 0), 0.05f);
}

// Three repetitions on targets 1 and 2 run through the whole list each time. Grouping the hits by
// target would give 1, 1, 1, 2, 2, 2 instead.
TEST_F(DemageStep, HitsGoTargetByTargetForEachRepetition) {
  AddMember(Person(0, "主角", 100, 100, 0, 5));
  bd.BattleInit({Person(100, "甲", 1e5f, 0, 0, 1), Person(101, "乙", 1e5f, 0, 0, 1)},
                BattleTypeEnum::NULL_);
  bd.Units[0].Targets = {1, 2};
  std::vector<int> order;
  // The listener writes into the vector by reference. Declared after it, the subscription is
  // destroyed first. Events of other kinds are passed over, leaving one entry for each hit.
  EventSubscription sub(EventManager::Listener::Make(this, 1,
                                                     [&order](ISFEventData* d) {
                                                       auto* dto = EventDataAs<EventDemageDto>(d);
                                                       if (dto && dto->Kind == "Hp")
                                                         order.push_back(dto->UnitId);
                                                     }),
                        {EventCode::EVENT_BATTLE_DEMAGE});
  bd.CalculateDemage(0, 3, 1.0f);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2, 1, 2}));
  order.clear();
  // Zero repetitions must announce nothing at all.
  bd.CalculateDemage(0, 0, 1.0f);
  EXPECT_TRUE(order.empty());
}

TEST_F(DemageStep, ADodgedHitIsShownAsNegativeZero) {
  NpcData a = Person(0, "主角", 100, 100, 0, 5);
  NpcData t = Person(100, "甲", 1000, 0, 0, 1);
  t.Dodge = 2;  // every hit misses
  Begin(a, t);
  std::vector<float> shown;
  EventSubscription sub(EventManager::Listener::Make(this, 1,
                                                     [&shown](ISFEventData* d) {
                                                       auto* dto = EventDataAs<EventDemageDto>(d);
                                                       if (dto && dto->Kind == "Hp")
                                                         shown.push_back(dto->Num);
                                                     }),
                        {EventCode::EVENT_BATTLE_DEMAGE});
  bd.CalculateDemage(0, 1, 1.0f);
  ASSERT_EQ(shown.size(), 1u);
  // This comparison holds for both zeros, because -0.0 equals 0.0. Only the sign bit below tells
  // them apart, so keep both checks.
  EXPECT_EQ(shown[0], 0.0f);
  EXPECT_TRUE(std::signbit(shown[0]));
  EXPECT_FLOAT_EQ(bd.Units[1].Unit.GetHp(), 1000);
}

// Slot 8 keeps the largest single hit and slot 10 the running sum, hence the maximum and the sum
// of two hits.
TEST_F(DemageStep, StatisticsOfThePlayersHits) {
  Begin(Person(0, "主角", 100, 100, 0, 5), Person(100, "甲", 1e5f, 0, 0, 1));
  auto& stats = GameMgr::RtData().Statistics;
  const float first = Hit(1, 1.0f);
  const float second = Hit(2, 1.0f);
  // Hit points of 1e5 keep about two decimals.
  EXPECT_NEAR(stats[8], std::max(first, second), 0.05f);
  EXPECT_NEAR(stats[10], first + second, 0.05f);
}

// --- skill specials ---

TEST_F(BattleFixture, HanJiangGuYingCountsTheOpposingSideWhoeverActs) {
  // The skill has no effects, so the layers can come only from its special.
  SkillData s = Skill(9, "孤影", {});
  s.Specials = {"寒江孤影"};
  AddSkill(s);
  AddMember(Person(0, "主角", 100, 10, 0, 5));
  bd.BattleInit({Person(100, "甲", 500, 0, 0, 1), Person(101, "乙", 500, 0, 0, 1),
                 Person(102, "丙", 500, 0, 0, 1)},
                BattleTypeEnum::NULL_);
  bd.Units[0].Skill.Id = 9;
  bd.UseSkill(0);
  // Four layers for the special itself and four more for the extra effect against three opponents.
  // Each part has its own log line.
  EXPECT_EQ(bd.GetStateLayer(0, "神隐"), 8);
  const std::string name = bd.Units[0].Unit.ColorName();
  EXPECT_TRUE(LogHas(name + "触发寒江孤影效果：获得4层神隐"));
  EXPECT_TRUE(LogHas(name + "触发寒江孤影额外效果：额外获得4层神隐"));
}

// The companion uses the skill first and must leave fame and goodness at 10. The hero then uses
// the same skill and pays 1 of each.
TEST_F(BattleFixture, XiaSanLanAndDianShiChengJinOnlyForThePlayer) {
  SkillData s = Skill(9, "阴招", {});
  s.Specials = {"下三滥"};
  AddSkill(s);
  NpcData hero = Person(0, "主角", 100, 10, 0, 5);
  hero.Fame = 10;
  hero.Good = 10;
  AddMember(hero);
  AddMember(Person(1, "同伴", 100, 10, 0, 5));
  bd.BattleInit({Person(100, "甲", 500, 0, 0, 1)}, BattleTypeEnum::NULL_);
  // UseSkill is called outside the turn loop, so the acting unit has to be named here as well as
  // passed in.
  bd.NowUnit = 1;
  bd.Units[1].Skill.Id = 9;
  bd.UseSkill(1);
  EXPECT_EQ(GameMgr::Player().Fame, 10);
  EXPECT_EQ(GameMgr::Player().Good, 10);
  bd.NowUnit = 0;
  bd.Units[0].Skill.Id = 9;
  bd.UseSkill(0);
  EXPECT_EQ(GameMgr::Player().Fame, 9);
  EXPECT_EQ(GameMgr::Player().Good, 9);
  EXPECT_TRUE(LogHas(bd.Units[0].Unit.ColorName() + "触发下三滥效果：声望-1，善恶-1"));
}

TEST_F(BattleFixture, TheCostIsPaidAfterTheEffectsAtTheSkillsLevel) {
  SkillData s = Skill(9, "回气", {});
  // Indexed by the skill's level. The heal is 5 at both levels, so only the cost can reveal which
  // level was used.
  s.NeedMp = {10, 30};
  SkillEffectData heal;
  heal.Kind = 1;
  heal.SkillObject = BattleTargetType::Self;
  heal.DemageType = "内力";
  heal.FixedMulti = {5, 5};
  s.Effects = {heal};
  AddSkill(s);
  AddMember(Person(0, "主角", 100, 10, 0, 5));
  bd.BattleInit({Person(100, "甲", 500, 0, 0, 1)}, BattleTypeEnum::NULL_);
  bd.Units[0].Unit.SetMp(50);
  bd.Units[0].Skill = SkillSimple{9, 1};
  bd.Units[0].Targets = {0};
  bd.UseSkill(0);
  // Level 1 costs 30, which leaves 25. Reading the cost of level 0 would leave 45.
  EXPECT_FLOAT_EQ(bd.Units[0].Unit.GetMp(), 50 + 5 - 30);
  EXPECT_TRUE(LogHas(bd.Units[0].Unit.ColorName() + "使用了回气"));
}

TEST_F(BattleFixture, StatesOfADamageEffectAreRolledBeforeTheHits) {
  SkillData s = Skill(9, "毒掌", {DemageEffect(BattleTargetType::Enemy, 1, 2, 1.0f)});
  // A chance of 1.0 makes the state certain, so the result needs no seed.
  s.Effects[0].AddStates = {AddState{"中毒", 1.0f, 3}};
  AddSkill(s);
  AddMember(Person(0, "主角", 100, 10, 0, 5));
  NpcData t = Person(100, "甲", 500, 0, 0, 1);
  t.Dodge = 2;  // every hit misses: the states still come
  bd.BattleInit({t}, BattleTypeEnum::NULL_);
  bd.Units[0].Skill.Id = 9;
  bd.Units[0].Targets = {1};
  bd.UseSkill(0);
  // The layers come although nothing lands, and the effect's count of 2 does not double them to 6.
  EXPECT_EQ(bd.GetStateLayer(1, "中毒"), 3);
  EXPECT_FLOAT_EQ(bd.Units[1].Unit.GetHp(), 500);
}

// --- inner arts ---

TEST_F(BattleFixture, InnerArtsActAtMoment1ForTheirSideOnly) {
  GongFaData gf;
  gf.Id = 3;
  gf.Name = "聚力诀";
  GongFaBattleEffect team;
  team.Name = "蓄力";
  team.TargetType = BattleTargetType::Team;
  team.TargetNum = 2;
  team.EffectTime = 1;
  // One value for each level. The hero knows the art at level 1, so 5.9 applies and is cut to 5,
  // not rounded to 6.
  team.Value = {3, 5.9f, 8};
  GongFaBattleEffect late = team;
  late.EffectTime = 3;
  late.Name = "坚固";
  GongFaBattleEffect self;
  self.Name = "晕眩";
  self.TargetType = BattleTargetType::Self;
  self.EffectTime = 1;
  self.Value = {5, 5, 5};
  gf.Battle = {team, late, self};
  GameMgr::InData().GongFas = {gf};
  NpcData hero = Person(0, "主角", 100, 10, 0, 5);
  hero.GongFas = {GFSimple{3, 1}};
  // Set in addition to learning the art above, since the battle is to use the equipped one.
  hero.GongFaEquiped = 3;
  AddMember(hero);
  AddMember(Person(1, "同伴", 100, 10, 0, 5));
  // A copy of the hero with the same art equipped, so the missing layers on unit 2 are due to its
  // side and not to a lack of art.
  NpcData foe = hero;
  foe.Id = 100;
  bd.BattleInit({foe}, BattleTypeEnum::NULL_);
  // Has to be in place before the arts act. It then blocks the 晕眩 that the hero's own art brings,
  // so arts do not force their states.
  bd.AddUnitState(0, "霸体", 1, false);
  bd.BattleGongFaEffect(1);
  EXPECT_EQ(bd.GetStateLayer(0, "蓄力"), 5);  // trunc(5.9)
  EXPECT_EQ(bd.GetStateLayer(1, "蓄力"), 5);
  EXPECT_EQ(bd.GetStateLayer(0, "晕眩"), 0);  // 霸体
  EXPECT_EQ(bd.GetStateLayer(0, "坚固"), 0);  // moment 3 never applies
  EXPECT_EQ(bd.GetStateLayer(2, "蓄力"), 0);  // opponents' arts never act
  // The engine applies moments 0 and 1 only: whole turns add no 坚固.
  for (int i = 0; i < 30 && bd.TurnNum < 3; ++i) {
    // Party units wait for a command when their turn comes, and without one the steps would not
    // advance. The limit of 30 ends the loop should the battle get stuck.
    if (bd.battleState() == BattleState::PLAY && bd.GetNowUnit().Kind == 0) bd.Action("Wait");
    bd.Step(1.0f);
  }
  // Needed before the last two checks: if turn 3 were never reached, the absence of 坚固 would prove
  // nothing.
  EXPECT_EQ(bd.TurnNum, 3);
  EXPECT_EQ(bd.GetStateLayer(0, "坚固"), 0);
  EXPECT_EQ(bd.GetStateLayer(1, "坚固"), 0);
}

// Asking for as many as there are, or more, returns the whole list in its old order. Zero and
// negative counts return nothing, and a smaller count draws without repeating a unit.
TEST(BattleTargetList, TakesDistinctUnitsOrAllOrNone) {
  std::vector<BattleUnit> units(4);
  // Holds addresses into units, which therefore must not grow or be moved while the list is in
  // use.
  std::vector<BattleUnit*> ori;
  for (auto& u : units)
    ori.push_back(&u);
  EXPECT_EQ(BattleData::GetTargetList(ori, 4), ori);
  EXPECT_EQ(BattleData::GetTargetList(ori, 9), ori);
  EXPECT_TRUE(BattleData::GetTargetList(ori, 0).empty());
  EXPECT_TRUE(BattleData::GetTargetList(ori, -1).empty());
  auto two = BattleData::GetTargetList(ori, 2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_NE(two[0], two[1]);
}

}  // namespace
}  // namespace tolvarin
