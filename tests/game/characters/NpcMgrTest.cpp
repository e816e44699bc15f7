/*
 * Tests for building people from templates and for the lookups, favour names, titles and sex names
 * around them. The fixture puts three templates into the game's content data, and a test that
 * needs running people or a party writes those into the runtime data itself. Generation draws from
 * the engine's global random source, so a test that compares two results seeds it again right
 * before the second call. Tests that check ranges try many seeds instead of expecting one exact
 * roll.
 */
#include "game/characters/NpcMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/json/Reflect.h"
#include "game/base/MessageHelper.h"
#include "game/characters/CompanionData.h"
#include "game/characters/NpcData.h"
#include "game/characters/TitleData.h"
#include "game/session/GameMgr.h"
#include "tests/support/BareSession.h"

namespace tolvarin {
namespace {

// A game manager that skips loading: it only makes the records reachable.
NpcData Person(int id, const std::string& name, int level,
               ObjectQuality quality = ObjectQuality::NORMAL) {
  // Only identity, level and quality are set. Other numbers keep the record's defaults, so what a
  // test sees after generation was produced by the generator.
  NpcData npc;
  npc.Id = id;
  npc.Name = name;
  npc.SetLevel(level);
  npc.Quality = quality;
  return npc;
}

// The session member is built before SetUp runs, so the content data can be reached by the time
// the templates are stored.
class NpcMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Ids match list positions, so Npcs[1] and id 1 both mean 混混. 林青 at level 0 shows the start
    // values alone, and 混混 at level 10 shows growth.
    GameMgr::InData().Npcs = {Person(0, "林青", 0), Person(1, "混混", 10),
                              Person(2, "头目", 0, ObjectQuality::EPIC)};
  }
  test::BareSession game;
};

// Whole records are compared as JSON, so a draw from outside the seeded source would show up in
// whichever member it touched. The third roll proves that the seed matters at all.
TEST_F(NpcMgrTest, RandomNpcIsReproducibleForOneSeed) {
  engine::Random::Seed(2024);
  auto first = NpcMgr::RandomNpc("混混", 1);
  engine::Random::Seed(2024);
  auto second = NpcMgr::RandomNpc("混混", 1);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(engine::json::Write(*first), engine::json::Write(*second));
  engine::Random::Seed(2025);
  auto third = NpcMgr::RandomNpc("混混", 1);
  EXPECT_NE(engine::json::Write(*first), engine::json::Write(*third));
}

// The random factor is not exposed, so it is recovered from life: the start value is 100, so a
// MaxHp of 103 means k = 1.03, and attack must then be 20.6. The four rates at the end are
// compared without k, because the factor must not touch them.
TEST_F(NpcMgrTest, ALevelZeroPersonGetsTheStartValuesTimesOneFactor) {
  for (uint64_t seed : {1u, 2u, 3u, 99u}) {
    SCOPED_TRACE(seed);
    engine::Random::Seed(seed);
    auto npc = NpcMgr::RandomNpc("林青", 1);
    ASSERT_TRUE(npc);
    const float k = npc->MaxHp / 100;
    EXPECT_GE(k, 0.925f);
    EXPECT_LE(k, 1.075f);
    EXPECT_FLOAT_EQ(npc->GetHp(), npc->MaxHp);
    EXPECT_FLOAT_EQ(npc->MaxMp, 100 * k);
    EXPECT_FLOAT_EQ(npc->GetMp(), npc->MaxMp);
    EXPECT_FLOAT_EQ(npc->Attack, 20 * k);
    EXPECT_FLOAT_EQ(npc->Defend, 15 * k);
    EXPECT_FLOAT_EQ(npc->Speed, 10 * k);
    EXPECT_FLOAT_EQ(npc->Crit, 0.01f);
    EXPECT_FLOAT_EQ(npc->Dodge, 0.01f);
    EXPECT_FLOAT_EQ(npc->Hit, 0.9f);
    EXPECT_FLOAT_EQ(npc->CritDemage, 1.1f);
  }
}

// Seeding with 5 twice gives both people the same random factor, so it cancels out and the ratio
// of their life is exactly the factor argument, 2.
TEST_F(NpcMgrTest, TheFactorScalesEveryNumber) {
  engine::Random::Seed(5);
  auto plain = NpcMgr::RandomNpc("林青", 1);
  engine::Random::Seed(5);
  auto strong = NpcMgr::RandomNpc("林青", 2);
  ASSERT_TRUE(plain && strong);
  EXPECT_FLOAT_EQ(strong->MaxHp, 2 * plain->MaxHp) << "at level 0 only the start values count";
}

// The life bounds include the random factor. Dividing 855.5 by 0.925 and 1370.7 by 1.075 leaves
// roughly 925 to 1275, which is the start 100 plus an average of 82.5 to 117.5 for each of the ten
// levels.
TEST_F(NpcMgrTest, ALevelTenPersonStaysWithinItsBounds) {
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::Seed(seed);
    auto npc = NpcMgr::RandomNpc("混混", 1);
    ASSERT_TRUE(npc);
    EXPECT_GE(npc->MaxHp, 855.5f);
    EXPECT_LE(npc->MaxHp, 1370.7f);
    EXPECT_GE(npc->Hit, 0.9168f);
    EXPECT_LE(npc->Hit, 0.9337f);
    EXPECT_GE(npc->Crit, 0.0173f);
    EXPECT_LE(npc->Crit, 0.0336f);
    EXPECT_EQ(npc->GetLevel(), 10);
  }
}

// Uses the overload that takes an id. The skills are checked by position, so their order counts
// too, and being learned must not put them on the bar.
TEST_F(NpcMgrTest, GenerationAddsTheTwoBasicSkillsOffTheBar) {
  auto npc = NpcMgr::RandomNpc(1, 1);
  ASSERT_TRUE(npc);
  ASSERT_EQ(npc->Skills.size(), 2u);
  EXPECT_EQ(npc->Skills[0].Id, 0);
  EXPECT_EQ(npc->Skills[0].Level, 0);
  EXPECT_EQ(npc->Skills[1].Id, 2);
  EXPECT_EQ(npc->Skills[1].Level, 0);
  EXPECT_TRUE(npc->SkillEquiped.empty());
}

// Generation has to work on a copy. If it wrote to the template, later people made from it would
// start from numbers already rolled.
TEST_F(NpcMgrTest, TheTemplateIsNeverChanged) {
  const std::string before = engine::json::Write(GameMgr::InData().Npcs[1]);
  auto npc = NpcMgr::RandomNpc("混混", 1);
  ASSERT_TRUE(npc);
  EXPECT_EQ(engine::json::Write(GameMgr::InData().Npcs[1]), before);
}

// The requested level is capped at 60, so 80 gives 60. It has to be in place before the growth is
// rolled, because 林青 is level 0 in the template and would otherwise get no growth at all.
TEST_F(NpcMgrTest, LevelAndQualityOverridesApplyBeforeTheDraws) {
  struct Case {
    int level;
    ObjectQuality quality;
    int expectedLevel;
  };
  const Case cases[] = {
      {80, ObjectQuality::PERFECT, 60},
      {5, ObjectQuality::GOOD, 5},
      {0, ObjectQuality::RARE, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    auto npc = NpcMgr::RandomNpc("林青", c.level, c.quality, 1);
    ASSERT_TRUE(npc);
    EXPECT_EQ(npc->GetLevel(), c.expectedLevel);
    EXPECT_EQ(npc->Quality, c.quality);
    if (c.expectedLevel == 0) {
      // With no levels to grow through, even RARE adds nothing: the most possible is 100 x 1.075 =
      // 107.5.
      EXPECT_LT(npc->MaxHp, 110);
    }
  }
  // The same seed before both calls keeps the draws equal, so the gap in life comes from the
  // quality alone.
  engine::Random::Seed(3);
  auto normal = NpcMgr::RandomNpc("林青", 20, ObjectQuality::NORMAL, 1);
  engine::Random::Seed(3);
  auto perfect = NpcMgr::RandomNpc("林青", 20, ObjectQuality::PERFECT, 1);
  ASSERT_TRUE(normal && perfect);
  EXPECT_GT(perfect->MaxHp, 5 * normal->MaxHp) << "the quality steps are used";
}

TEST_F(NpcMgrTest, AQualityOutsideTheScaleGetsNoSteps) {
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    engine::Random::Seed(seed);
    auto odd = NpcMgr::RandomNpc("林青", 10, static_cast<ObjectQuality>(9), 1);
    ASSERT_TRUE(odd);
    // Only the per-level noise is left: life 100 plus ten draws from [-10, 10].
    EXPECT_LE(odd->MaxHp, 1.075f * 200 + 0.01f);
    // Ten draws of -10 would take the start 100 down to 0, and the factor leaves 0 as it is, so
    // life cannot fall below that.
    EXPECT_GE(odd->MaxHp, 0);
  }
}

// The result is empty for an unknown name or id in all three overloads, so a caller must test it
// before using the person.
TEST_F(NpcMgrTest, UnknownTemplatesGiveNone) {
  EXPECT_FALSE(NpcMgr::RandomNpc("无名氏", 1));
  EXPECT_FALSE(NpcMgr::RandomNpc("无名氏", 10, ObjectQuality::GOOD, 1));
  EXPECT_FALSE(NpcMgr::RandomNpc(77, 1));
}

TEST_F(NpcMgrTest, LookupsTakeTheFirstMatch) {
  // Two people share the name 甲. By name only the first, id 7, is found; the other is still
  // reachable through id 9.
  GameMgr::RtData().Npcs = {Person(7, "甲", 1), Person(8, "乙", 2), Person(9, "甲", 3)};
  ASSERT_NE(NpcMgr::GetRtNpc("甲"), nullptr);
  EXPECT_EQ(NpcMgr::GetRtNpc("甲")->Id, 7);
  EXPECT_EQ(NpcMgr::GetRtNpc(9)->Name, "甲");
  EXPECT_EQ(NpcMgr::GetRtNpc("丙"), nullptr);
  // Id 1 exists among the templates but not among the running people, so the runtime lookup must
  // miss it.
  EXPECT_EQ(NpcMgr::GetRtNpc(1), nullptr);
  EXPECT_EQ(NpcMgr::GetNpc("混混")->Id, 1);
  EXPECT_EQ(NpcMgr::GetNpc(2)->Name, "头目");
  EXPECT_EQ(NpcMgr::GetNpc("甲"), nullptr) << "templates and running people are apart";
}

// With the player at level 30, levels 25 and 36 count as near and 37 does not. If nobody is near,
// the five lowest come back in rising order, so 45 and 50 drop out of the seven-enemy case.
// Without the near flag the stored order is kept and nobody is left out.
TEST_F(NpcMgrTest, EnemiesNearThePlayerElseTheFiveLowest) {
  struct Case {
    std::vector<int> levels;
    bool nearLevel;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {{40, 5, 8}, true, {5, 8, 40}},
      {{25, 36, 37}, true, {25, 36}},
      {{40, 5, 8}, false, {40, 5, 8}},
      {{50, 9, 40, 1, 45, 41, 2}, true, {1, 2, 9, 40, 41}},
      {{}, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.levels));
    auto& people = GameMgr::RtData().Npcs;
    people.clear();
    CompanionData player;
    player.Npc.SetLevel(30);
    // The party is just this level 30 player, whose level nearness is measured from. The passer-by
    // added next has the same level, so he would spoil each expected list if the enemy flag were
    // not checked.
    GameMgr::RtData().Companion = {player};
    people.push_back(Person(100, "路人", 30));  // not an enemy
    int id = 0;
    for (int level : c.levels) {
      NpcData e = Person(id++, "敌" + std::to_string(level), level);
      e.IsEnemy = true;
      people.push_back(e);
    }
    std::vector<int> got;
    for (const NpcData& e : NpcMgr::GetEnemy(c.nearLevel))
      got.push_back(e.GetLevel());
    EXPECT_EQ(got, c.expected);
  }
}

// A value exactly on a threshold gets the friendlier name: -50 is already 冷淡 while -50.5 is still
// 敌视, and 25 is 融洽 while 24 is 陌生.
TEST_F(NpcMgrTest, FavourNamesByThreshold) {
  struct Case {
    float feeling;
    const char* name;
  };
  const Case cases[] = {
      {-501, "不死不休"}, {-500, "深仇大恨"}, {-101, "仇恨"}, {-50.5f, "敌视"},   {-50, "冷淡"},
      {-0.5f, "冷淡"},    {0, "陌生"},        {24, "陌生"},   {25, "融洽"},       {99, "友好"},
      {100, "喜爱"},      {499, "亲密"},      {999, "不渝"},  {1000, "情定三生"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NpcMgr::GetFeelingName(c.feeling), c.name) << c.feeling;
}

TEST_F(NpcMgrTest, TitlesAreEarnedOnceAndWornOne) {
  TitleData dog;
  dog.Id = 4;
  dog.Name = "山里灵活的狗";
  TitleData hero;
  hero.Id = 9;
  hero.Name = "英雄";
  GameMgr::InData().Titles = {dog, hero};
  NpcData person = Person(1, "林青", 1);
  // Pending messages are shared by the whole process, so they are cleared before counting and
  // again at the end, to keep them out of later tests.
  MessageHelper::Reset();
  NpcMgr::AddTitle("山里灵活的狗", person);
  NpcMgr::AddTitle("山里灵活的狗", person);
  NpcMgr::AddTitle("英雄", person);
  NpcMgr::AddTitle("无此称号", person);
  // Earned titles are kept in the runtime data, not on the person. The repeated and the unknown
  // title leave no entry there.
  EXPECT_EQ(GameMgr::RtData().Titles, (std::vector<int>{4, 9}));
  // The title earned last is the one worn, so 9 has replaced 4.
  EXPECT_EQ(person.TitleId, 9);
  ASSERT_EQ(MessageHelper::PendingInfo().size(), 3u);
  EXPECT_EQ(MessageHelper::PendingInfo()[0].Text, "林青获得称号:" + dog.ColorName());
  EXPECT_EQ(NpcMgr::GetTitle(9)->Name, "英雄");
  EXPECT_EQ(NpcMgr::GetTitle("无"), nullptr);
  MessageHelper::Reset();
}

TEST_F(NpcMgrTest, SexNames) {
  EXPECT_EQ(NpcMgr::GetSexName(SexType::Male), "男");
  EXPECT_EQ(NpcMgr::GetSexName(SexType::Female), "女");
  EXPECT_EQ(NpcMgr::GetSexName(SexType::Other), "其他");
  // A value outside the enum gives an empty string instead of one of the three names.
  EXPECT_EQ(NpcMgr::GetSexName(static_cast<SexType>(5)), "");
}

}  // namespace
}  // namespace tolvarin
