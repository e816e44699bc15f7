/*
 * Sets up small battles and checks what the battle code decides: which skills and targets an
 * automatic or opposing unit takes, which quality or item a weighted pick returns, and what a
 * victory pays. Skills and party members go in before BattleInit, which numbers the party first
 * and the opponents after it, so the first opponent's unit index equals the party size. Where the
 * outcome is random, a test seeds the generator, makes the same draws by hand, seeds it again and
 * calls the real code. The count and order of draws are therefore part of what these tests fix,
 * and an extra draw in the game code breaks them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "game/activities/XuanShangData.h"
#include "game/battle/BattleData.h"
#include "game/battle/OtherMgr.h"
#include "game/items/EquipmentBase.h"
#include "game/items/ItemBase.h"
#include "game/session/GameMgr.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace tolvarin {
namespace {

using test::BattleFixture;

// --- automatic battle ---

TEST_F(BattleFixture, AutomaticChoicePrefersReachThenExpectedDamage) {
  // The numbers are chosen so that each pair separates one rule. Skill 6 reaches three opponents
  // at 1.0, skill 5 reaches one at 2.0. Skill 8 has 2.2 and skill 7 has 1.5 with a count of 2: if
  // that count were multiplied in, 7 would score 3.0 and win, yet 8 is expected first.
  AddSkill(Skill(5, "单打", {DemageEffect(BattleTargetType::Enemy, 1, 1, 2.0f)}));
  AddSkill(Skill(6, "横扫", {DemageEffect(BattleTargetType::Enemy, 3, 1, 1.0f)}));
  AddSkill(Skill(7, "连击", {DemageEffect(BattleTargetType::Enemy, 1, 2, 1.5f)}));
  AddSkill(Skill(8, "重拳", {DemageEffect(BattleTargetType::Enemy, 1, 1, 2.2f)}));
  // The cost of 500 makes this the unaffordable one. With reach 3 and 9.0 it would head the order
  // if cost were ignored.
  AddSkill(Skill(9, "贵招", {DemageEffect(BattleTargetType::Enemy, 3, 1, 9.0f)}, 500));
  NpcData hero = Person(0, "主角", 1000, 10, 0, 5);
  hero.Skills = {SkillSimple{0, 0}, SkillSimple{5, 0}, SkillSimple{6, 0},
                 SkillSimple{7, 0}, SkillSimple{8, 0}, SkillSimple{9, 0}};
  AddMember(hero);

  // Starts a fresh battle for each bar, so one party and one skill table serve all three checks.
  // The ids come back in the order of preference, not of the bar.
  auto orderAgainst = [&](int opponents, std::vector<int> bar) {
    GameMgr::RtData().Companion[0].Npc.SkillEquiped = bar;
    std::vector<NpcData> foes;
    for (int i = 0; i < opponents; ++i)
      foes.push_back(Person(100 + i, "敌", 100, 0, 0, 1));
    bd.BattleInit(foes, BattleTypeEnum::NULL_);
    std::vector<int> ids;
    for (const SkillSimple& s : bd.AutoSkillOrder(0))
      ids.push_back(s.Id);
    return ids;
  };
  // Normal attack and unaffordable skills are no candidates.
  EXPECT_EQ(orderAgainst(3, {0, 5, 6, 9}), (std::vector<int>{6, 5}));
  // With one opponent the reach of 3 is worth no more than 1, so the tie falls to damage and 2.0
  // beats 1.0. The bar lists 6 first to show that its order does not decide.
  EXPECT_EQ(orderAgainst(1, {0, 6, 5}), (std::vector<int>{5, 6}));
  EXPECT_EQ(orderAgainst(1, {7, 8}), (std::vector<int>{8, 7}));
}

// Speed 5 against 1 makes the hero the first to act, so a single step is enough for the choice to
// be made.
TEST_F(BattleFixture, AutomaticTargetsAreTheFirstCandidates) {
  GameMgr::sysData().IsAutoBattle = true;
  AddSkill(Skill(6, "双打", {DemageEffect(BattleTargetType::Enemy, 2, 1, 1.0f)}));
  NpcData hero = Person(0, "主角", 1000, 10, 0, 5);
  hero.Skills.push_back(SkillSimple{6, 0});
  hero.SkillEquiped = {0, 6};
  AddMember(hero);
  AddMember(Person(1, "同伴", 1000, 10, 0, 1));
  AddMember(Person(2, "同伴二", 1000, 10, 0, 1));
  bd.BattleInit({Person(100, "甲", 1000, 0, 0, 1), Person(101, "乙", 1000, 0, 0, 1),
                 Person(102, "丙", 1000, 0, 0, 1)},
                BattleTypeEnum::NULL_);
  bd.Step(1.0f);
  EXPECT_EQ(bd.Units[0].Skill.Id, 6);
  // Units 0 to 2 are the party and 3 to 5 the opponents. A skill for two targets takes 3 and 4 in
  // list order, with no random pick, so no seed is needed.
  EXPECT_EQ(bd.Units[0].Targets, (std::vector<int>{3, 4}));
}

// Same hero and bar as a battle that would otherwise use skill 6; the silence alone must turn the
// choice into a normal attack, which is skill id 0.
TEST_F(BattleFixture, ASilencedUnitAttacksInAutomaticMode) {
  AddSkill(Skill(6, "双打", {DemageEffect(BattleTargetType::Enemy, 2, 1, 1.0f)}));
  NpcData hero = Person(0, "主角", 1000, 10, 0, 5);
  hero.Skills.push_back(SkillSimple{6, 0});
  hero.SkillEquiped = {0, 6};
  AddMember(hero);
  bd.BattleInit({Person(100, "甲", 1000, 0, 0, 1)}, BattleTypeEnum::NULL_);
  // The battle has to be waiting for the player here. Switching to automatic then makes the choice
  // at once, and the checks below read it without another step.
  ASSERT_TRUE(UntilPlayerTurn());
  bd.AddUnitState(0, "沉默", 3, false);
  bd.SetAutoBattle(true);
  EXPECT_EQ(bd.Units[0].Action, "Attack");
  EXPECT_EQ(bd.Units[0].Skill.Id, 0);
}

// --- opponents ---

struct PoolCase {
  int Level;
  // Compared for equality with what was seen, so a skill that never turns up fails the case just
  // as a forbidden one does.
  std::set<int> Allowed;
};

class EnemyPools : public BattleFixture, public ::testing::WithParamInterface<PoolCase> {};

// Runs one opening move for each of 80 seeds and collects the skills used. The many seeds are
// there so that every skill of a mixed pool, such as 2, 7 and 201 at level 12, gets its turn.
TEST_P(EnemyPools, SkillsByLevelWithTheFallbacks) {
  const PoolCase c = GetParam();
  for (int id : {1, 2, 6, 7, 201})
    AddSkill(Skill(id, "招" + std::to_string(id),
                   {DemageEffect(BattleTargetType::Enemy, 1, 1, 1.0f)}, id == 6 ? 500 : 10));
  AddMember(Person(0, "主角", 1e5f, 0, 0, 1));
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 80; ++seed) {
    engine::Random::Seed(seed);
    NpcData foe = Person(100, "甲", 1000, 1, 0, 9);
    foe.SetLevel(c.Level);
    bd.BattleInit({foe}, BattleTypeEnum::NULL_);
    bd.Step(1.0f);  // the opponent acts first
    const BattleUnit& e = bd.Units[1];
    // Turns on which the opponent makes a plain attack are left out and do not count against the
    // pool.
    if (e.Action == "Skill") seen.insert(e.Skill.Id);
  }
  EXPECT_EQ(seen, c.Allowed);
}

// Skill 6 costs more than the opponent has: it falls back to 7 (the first payable fallback).
INSTANTIATE_TEST_SUITE_P(Table, EnemyPools,
                         ::testing::Values(PoolCase{0, {1}}, PoolCase{5, {1, 2}},
                                           PoolCase{12, {2, 7, 201}}, PoolCase{20, {7, 201}},
                                           PoolCase{28, {7}}, PoolCase{40, {7}}));

// Asking for five targets when two live gives both, in unit order. Asking for one is a random
// pick, hence the repetition, and the fallen unit 2 must not come up in any round.
TEST_F(BattleFixture, OpponentsTargetOnlyThePlayersLivingSide) {
  AddMember(Person(0, "主角", 1000, 0, 0, 1));
  AddMember(Person(1, "同伴", 1000, 0, 0, 1));
  AddMember(Person(2, "倒下", 1000, 0, 0, 1));
  bd.BattleInit({Person(100, "甲", 1000, 1, 0, 9)}, BattleTypeEnum::NULL_);
  // Set by hand after BattleInit, so the unit stays in the list and has to be filtered out by its
  // state.
  bd.Units[2].UnitState = BattleUnitState::DEAD;
  EXPECT_EQ(bd.EnemyTargets(5), (std::vector<int>{0, 1}));
  for (int i = 0; i < 20; ++i) {
    const std::vector<int> one = bd.EnemyTargets(1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(one[0] == 0 || one[0] == 1);
  }
}

// --- weighted picks ---

OtherMgr::Weights WeightsOf(std::vector<std::pair<ObjectQuality, float>> list) {
  // The order of insertion matters: the picks walk the entries in turn, and the all-zero test
  // expects RARE, put in before NORMAL, to be the first.
  OtherMgr::Weights w;
  for (auto& [q, v] : list)
    w.Insert(q, v);
  return w;
}

// With a total of 0 the scaled draw is 0 whatever the generator gives, so the walk stops at the
// first entry and no seed is needed.
TEST(OtherMgrPicks, AllZeroWeightsPickTheFirstQuality) {
  const auto w = WeightsOf({{ObjectQuality::RARE, 0}, {ObjectQuality::NORMAL, 0}});
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(OtherMgr::GetRandomQuality(w), ObjectQuality::RARE);
}

TEST(OtherMgrPicks, OneNonZeroWeightIsAlwaysChosen) {
  const auto w = WeightsOf(
      {{ObjectQuality::NORMAL, 0}, {ObjectQuality::EPIC, 0.3f}, {ObjectQuality::GOOD, 0}});
  engine::OrderedMap<ObjectQuality, std::vector<ItemBase>> pool;
  ItemBase a;
  a.Name = "鲤鱼";
  pool[ObjectQuality::EPIC] = {a};
  ItemBase b;
  b.Name = "草鱼";
  pool[ObjectQuality::NORMAL] = {b};
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    engine::Random::Seed(seed);
    // A draw of exactly 0 stops at the first entry, weight 0 or not.
    const ObjectQuality q = OtherMgr::GetRandomQuality(w);
    // Replays the single draw to learn whether it was 0. Without this second seeding the generator
    // would already have moved on.
    engine::Random::Seed(seed);
    const bool zeroDraw = engine::Random::Value() == 0;
    EXPECT_EQ(q, zeroDraw ? ObjectQuality::NORMAL : ObjectQuality::EPIC);
    engine::Random::Seed(seed);
    EXPECT_EQ(OtherMgr::GetRandomItem(pool, w), zeroDraw ? "草鱼" : "鲤鱼");
  }
}

// A quality can win the draw and still have no items. Weights 0.42 and 0.05 total 0.47: a value of
// 0.5 gives 0.235 and lands in NORMAL, while 0.95 gives 0.4465, passes 0.42 and lands in the empty
// EPIC list.
TEST(OtherMgrPicks, AnEmptyListGivesNothing) {
  const auto w = WeightsOf({{ObjectQuality::NORMAL, 0.42f}, {ObjectQuality::EPIC, 0.05f}});
  engine::OrderedMap<ObjectQuality, std::vector<ItemBase>> pool;
  ItemBase a;
  a.Name = "石子";
  pool[ObjectQuality::NORMAL] = {a};
  pool[ObjectQuality::EPIC] = {};
  int empty = 0;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    engine::Random::Seed(seed);
    const float r = 0.47f * engine::Random::Value();
    engine::Random::Seed(seed);
    const std::string got = OtherMgr::GetRandomItem(pool, w);
    EXPECT_EQ(got, r - 0.42f <= 0 ? "石子" : "") << seed;
    if (got.empty()) ++empty;
    engine::Random::Seed(seed);
    // The same miss is reported in two ways: GetRandomItem returns an empty string, GetRandomName
    // a null pointer. Callers must test for the right one.
    EXPECT_EQ(OtherMgr::GetRandomName(pool, w) == nullptr, got.empty());
  }
  // About one draw in ten (0.05 of 0.47) should miss. If none did, the checks above would never
  // have reached the empty list.
  EXPECT_GT(empty, 0);
}

// --- rewards ---

TEST_F(BattleFixture, EnemyRewardMatchesHandComputedDraws) {
  NpcData foe = Person(100, "路人", 100, 0, 0, 1);
  foe.SetLevel(10);
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    engine::Random::Seed(seed);
    // The three draws must stay in the order money, k, j. The integer Range leaves out its upper
    // bound, so k is 0 to 15 and j is 0 to 4, which bounds the experience at 50 + 0 + 0 + 5 = 55
    // and 50 + 15 + 4 + 5 = 74.
    const int money = engine::Random::Range(22, 55);
    const int k = engine::Random::Range(0, 16);
    const int j = engine::Random::Range(0, 5);
    BattleRewardData reward;
    engine::Random::Seed(seed);
    BattleData::GetEnemyReward(foe, reward);
    EXPECT_EQ(reward.money, money);
    EXPECT_EQ(reward.exp, 5 * 10 + k + j + 5);
    EXPECT_GE(reward.exp, 55);
    EXPECT_LE(reward.exp, 74);
  }
  // At level 0 the level term and k are both 0, leaving 5 + j, that is 5 to 9.
  foe.SetLevel(0);
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    engine::Random::Seed(seed);
    BattleRewardData reward;
    BattleData::GetEnemyReward(foe, reward);
    EXPECT_GE(reward.money, 2);
    EXPECT_LT(reward.money, 5);
    EXPECT_GE(reward.exp, 5);
    EXPECT_LE(reward.exp, 9);
  }
  // Quality NICE at level 0: the experience term's range is empty and gives its lower bound.
  foe.Quality = ObjectQuality::NICE;
  BattleRewardData nice;
  BattleData::GetEnemyReward(foe, nice);
  EXPECT_GE(nice.exp, 6);
}

TEST_F(BattleFixture, TrophiesParcelsAndExclusions) {
  std::vector<ItemBase> items;
  int id = 1;
  // Ids follow the list from 1, so below key 1 is the fur and key 2 the parcel 快递.
  for (const char* name : {"狼皮", "快递", "钱包", "小包裹"}) {
    ItemBase item;
    item.Id = id++;
    item.Name = name;
    items.push_back(item);
  }
  GameMgr::InData().Items = items;
  NpcData wolf = Person(100, "白狼王", 100, 0, 0, 1);
  wolf.SetLevel(50);
  int furs = 0;
  bool parcel = false;
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    engine::Random::Seed(seed);
    BattleRewardData reward;
    BattleData::GetEnemyReward(wolf, reward);
    for (const IntToInt& e : reward.itemRewards) {
      if (e.Key == 1) furs += e.Value;
      if (e.Key == 2) parcel = true;
    }
    BattleRewardData without;
    // The same seed as the run above, so the exclusion list is tried on the very draws that gave
    // furs.
    engine::Random::Seed(seed);
    const std::vector<std::string> exclude = {"狼皮"};
    BattleData::GetEnemyReward(wolf, without, &exclude);
    for (const IntToInt& e : without.itemRewards)
      EXPECT_NE(e.Key, 1);
  }
  // At one fur a time, 300 runs give about 120; the limits lie far out on both sides.
  EXPECT_GT(furs, 60);  // chance 0.4
  EXPECT_LT(furs, 180);
  EXPECT_FALSE(parcel);  // level 50 never gets a parcel

  wolf.SetLevel(49);
  // One level below the cut-off a parcel is possible but rare, so the search stops at the first
  // one and gives up after 600 seeds.
  for (uint64_t seed = 1; seed <= 600 && !parcel; ++seed) {
    engine::Random::Seed(seed);
    BattleRewardData reward;
    BattleData::GetEnemyReward(wolf, reward);
    for (const IntToInt& e : reward.itemRewards)
      parcel = parcel || e.Key == 2;
  }
  EXPECT_TRUE(parcel);
}

TEST_F(BattleFixture, NoMaterialsInTheCatalogueAddNothing) {
  NpcData foe = Person(100, "路人", 100, 0, 0, 1);
  foe.SetLevel(30);
  foe.Quality = ObjectQuality::EPIC;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    engine::Random::Seed(seed);
    BattleRewardData reward;
    BattleData::GetEnemyReward(foe, reward);
    EXPECT_TRUE(reward.itemRewards.empty());
  }
}

// The experience is not divided: each of the three must end with the same experience and level as
// the first.
TEST_F(BattleFixture, VictoryPaysEveryActiveMemberTheWholeExperience) {
  GameMgr::sysData().IsAutoBattle = true;
  for (int i = 0; i < 3; ++i) {
    NpcData n = Person(i, "成员" + std::to_string(i), 5000, 300, 0, 10);
    n.Genius = 50;  // a comprehension factor of 1
    AddMember(n);
  }
  NpcData foe = Person(100, "路人", 50, 0, 0, 1);
  foe.SetLevel(10);
  bd.BattleInit({foe}, BattleTypeEnum::NULL_);
  Run([](BattleData&) {});
  ASSERT_EQ(bd.Result, BattleResultEnum::Success);
  const std::string text = AnswerResult();
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test. The amounts that follow are random.
  ASSERT_EQ(text.rfind("战斗胜利！\n获得", 0), 0u) << text;
  const auto& party = GameMgr::RtData().Companion;
  // Experience may have been turned into levels, so the sum is tested instead of Exp alone.
  EXPECT_GT(party[0].Npc.Exp + party[0].Npc.GetLevel(), 0);
  for (const CompanionData& c : party) {
    EXPECT_EQ(c.Npc.Exp, party[0].Npc.Exp);
    EXPECT_EQ(c.Npc.GetLevel(), party[0].Npc.GetLevel());
  }
  // 22 is the least that a level-10 opponent of this kind pays.
  EXPECT_GE(GameMgr::Player().GetMoney(), 22);
}

// Result starts as a copy of Data and counts down, from 2 to 0 after two 野狗 fall. The second entry
// differs only in its type, so the type alone must keep it at 2.
TEST_F(BattleFixture, VictoryCountsDefeatedOpponentsForBattleBounties) {
  XuanShangData hunt;
  hunt.Type = XuanShangType::Battle;
  hunt.State = MissionState::ACCEPTED;
  hunt.Data = {StringToInt{"野狗", 2}};
  hunt.Result = hunt.Data;
  hunt.EndTime.Set(9, 0);
  XuanShangData errand = hunt;
  errand.Type = XuanShangType::Require;
  GameMgr::RtData().XuanShangs = {hunt, errand};
  GameMgr::sysData().IsAutoBattle = true;
  AddMember(Person(0, "主角", 5000, 300, 0, 10));
  bd.BattleInit({Person(100, "野狗", 50, 0, 0, 1), Person(101, "野狗", 50, 0, 0, 1)},
                BattleTypeEnum::NULL_);
  Run([](BattleData&) {});
  ASSERT_EQ(bd.Result, BattleResultEnum::Success);
  EXPECT_EQ(GameMgr::RtData().XuanShangs[0].Result[0].Value, 0);
  EXPECT_EQ(GameMgr::RtData().XuanShangs[1].Result[0].Value, 2);
}

TEST(BattleRewardMessage, TextsOfTheWholeRewardAndOfItemsOnly) {
  test::BareSession game;
  ItemBase fur;
  fur.Id = 31;
  fur.Name = "狼皮";
  // The reward holds only id 31 and a count; the text takes the coloured name from this catalogue.
  GameMgr::InData().Items = {fur};
  BattleRewardData r;
  EXPECT_EQ(r.GetOnlyItemRewardMeg(), "无");
  r.exp = 120;
  r.money = 35;
  r.RewardAdd(31, 2);
  EXPECT_EQ(r.GetRewardMeg(), "获得120经验,35金钱," + fur.ColorName() + "*2");
  EXPECT_EQ(r.GetOnlyItemRewardMeg(), "获得" + fur.ColorName() + "*2");
  // Fame was missing from the earlier text because it was 0. Once set, it stands between the money
  // and the items.
  r.fame = 3;
  EXPECT_EQ(r.GetRewardMeg(), "获得120经验,35金钱,3声望," + fur.ColorName() + "*2");
}

}  // namespace
}  // namespace tolvarin
