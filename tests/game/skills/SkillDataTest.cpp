/*
 * Pins down the numbers and texts a SkillData record yields for a level: target and hit counts,
 * multiplier, MP cost, learning costs and effect description. The getters look for values given in
 * the record first and otherwise compute common ones from quality and effects, so many tests check
 * both paths and the point where a list ends. Effect and Skill build the inputs, leaving the
 * multipliers at their creation values unless a test sets them.
 */
#include "game/skills/SkillData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Reflect.h"

namespace tolvarin {
namespace {

SkillEffectData Effect(int kind, BattleTargetType target, std::vector<int> targets,
                       std::vector<int> times) {
  SkillEffectData e;
  e.Kind = kind;
  e.SkillObject = target;
  e.Targets = std::move(targets);
  e.Times = std::move(times);
  return e;
}

// The default of -1 equals the creation value of MaxLevel. With it, a skill without listed points
// has no learning costs, so tests of common costs must pass a level count.
SkillData Skill(ObjectQuality quality, std::vector<SkillEffectData> effects, int maxLevel = -1) {
  SkillData s;
  s.Name = "测试武功";
  s.Quality = quality;
  s.Effects = std::move(effects);
  s.MaxLevel = maxLevel;
  return s;
}

TEST(SkillDataRecord, FullRecordSurvivesWriteReadWrite) {
  SkillData s;
  s.Id = 12;
  s.Name = "太极剑";
  s.Quality = ObjectQuality::LEGENDARY;
  s.Type = SkillType::DaoJian;
  s.YinYang = YinYangType::Yin;
  s.Description = "以柔克刚";
  SkillEffectData e = Effect(0, BattleTargetType::Enemy, {1, 2, 3}, {2});
  e.DemageType = "生命";
  e.Multi = FloatToFLoat{1.5f, 0.25f};
  e.FixedMulti = {1.1f, 1.2f};
  e.AddStates = {AddState{"流血", 0.35f, 2}};
  s.Effects = {e, Effect(2, BattleTargetType::Self, {}, {})};
  s.NeedMp = {10, 20};
  s.NeedPoints = {100, 200, 300};
  s.Specials = {"破甲", "吸血"};
  s.MaxLevel = 8;
  const std::string text = engine::json::Write(s);
  SkillData back;
  ASSERT_TRUE(engine::json::Read(text, back).IsOk());
  // Equal texts show that the nested effects, states and multiplier pairs come back too, not just
  // the top-level fields.
  EXPECT_EQ(engine::json::Write(back), text);
  ASSERT_EQ(back.Effects.size(), 2u);
  EXPECT_EQ(back.Effects[0].AddStates[0].Name, "流血");
  EXPECT_FLOAT_EQ(back.Effects[0].Multi.Value, 0.25f);
}

TEST(SkillDataRecord, CreationValues) {
  const SkillData s;
  EXPECT_EQ(s.MaxLevel, -1);
  EXPECT_TRUE(s.Effects.empty());
  EXPECT_TRUE(s.Specials.empty());
  const SkillEffectData e;
  EXPECT_FLOAT_EQ(e.Multi.Key, 0);
  EXPECT_FLOAT_EQ(e.Multi.Value, 0);
  EXPECT_TRUE(e.FixedMulti.empty());
}

TEST(SkillEffect, TargetAndHitCountsPerLevel) {
  struct Case {
    std::vector<int> values;
    int level;
    int count;
  };
  // The level is an index into the list, and past its end the last element holds: {3} at level 7
  // gives 3. An empty list counts as one target or one hit.
  const Case cases[] = {
      {{3}, 0, 3}, {{3}, 7, 3}, {{}, 4, 1}, {{1, 2, 3}, 1, 2}, {{1, 2, 3}, 0, 1},
  };
  for (const Case& c : cases) {
    SkillEffectData e;
    e.Targets = c.values;
    e.Times = c.values;
    EXPECT_EQ(e.GetTargetNum(c.level), c.count) << "level " << c.level;
    EXPECT_EQ(e.GetTimesNum(c.level), c.count) << "level " << c.level;
  }
}

TEST(SkillMulti, CommonMultiplierByQualityAndHits) {
  struct Case {
    ObjectQuality quality;
    int hits;
    int level;
    float multi;
  };
  // The result is a start value plus step x level, and the hit count lowers the step. For NICE
  // with two hits the step is 0.05, so level 2 gives 1.3 + 0.05 x 2 = 1.4. The unknown quality 12
  // gives the same figure as NORMAL: 1.1 + 0.05 = 1.15.
  const Case cases[] = {
      {ObjectQuality::RARE, 3, 4, 1.65f},       // 1.45 + (0.1 - 0.05) x 4
      {ObjectQuality::PERFECT, 8, 10, 2.9f},    // step 0.3 - (0.16 + 0.05)
      {ObjectQuality::GOOD, 6, 10, 1.3f},       // step below 0 becomes 0.01
      {ObjectQuality::NORMAL, 5, 10, 1.4f},     // step 0.05 - (0 + 0.02)
      {ObjectQuality::NORMAL, 1, 2, 1.2f},      // one hit keeps the step
      {ObjectQuality::NICE, 2, 2, 1.4f},        // step 0.075 - 0.025
      {ObjectQuality::EPIC, 4, 1, 1.67f},       // step 0.15 - 0.08
      {ObjectQuality::LEGENDARY, 9, 1, 2.02f},  // nine hits: unchanged
      {static_cast<ObjectQuality>(12), 1, 1, 1.15f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.quality));
    const SkillData s = Skill(c.quality, {});
    const SkillEffectData e = Effect(0, BattleTargetType::Enemy, {}, {c.hits});
    EXPECT_NEAR(s.CommonMulti(e, c.level), c.multi, 1e-5f);
    // Multi is zero and FixedMulti is empty here, so GetMulti has to arrive at the common
    // multiplier.
    EXPECT_NEAR(s.GetMulti(e, c.level), c.multi, 1e-5f);
  }
}

TEST(SkillMulti, GivenMultipliersComeFirst) {
  const SkillData s = Skill(ObjectQuality::RARE, {});
  SkillEffectData linear = Effect(0, BattleTargetType::Enemy, {}, {});
  linear.Multi = FloatToFLoat{1.5f, 0.2f};
  // Key is the start and Value the gain per level: 1.5 + 0.2 x 3 = 2.1.
  EXPECT_NEAR(s.GetMulti(linear, 3), 2.1f, 1e-5f);

  SkillEffectData fixed = linear;
  fixed.FixedMulti = {3, 4};
  // The linear pair is still set in this copy, so getting 4 shows that the fixed list is consulted
  // before it.
  EXPECT_FLOAT_EQ(s.GetMulti(fixed, 1), 4);
  // Past the end of the fixed list: the common multiplier, not the linear one.
  EXPECT_NEAR(s.GetMulti(fixed, 2), 1.45f + 0.1f * 2, 1e-5f);
}

TEST(SkillMp, CostPerLevel) {
  const SkillData bare = Skill(ObjectQuality::NORMAL, {});
  EXPECT_FLOAT_EQ(bare.GetMp(0), 25);
  // Both figures fit base x (1 + 0.1 x level) x (level + 1): 25 at level 0, and 25 x 1.1 x 2 = 55
  // at level 1.
  EXPECT_FLOAT_EQ(bare.GetMp(1), 55);
  // Two targets: 100 x 1.4 = 140, x 1.2 = 168; at level 2: 1.2 x 168 x 3.
  const SkillData twoTargets =
      Skill(ObjectQuality::NICE, {Effect(0, BattleTargetType::Enemy, {2}, {5})});
  EXPECT_NEAR(twoTargets.GetMp(2), 1.2f * 168 * 3, 1e-2f);
  SkillData listed = bare;
  listed.NeedMp = {7, 9};
  EXPECT_FLOAT_EQ(listed.GetMp(1), 9);
  // Past the end of the listed costs the common cost applies; the last listed value does not carry
  // on as it does for target counts.
  EXPECT_FLOAT_EQ(listed.GetMp(2), bare.CommonMp(2));
  EXPECT_FLOAT_EQ(Skill(static_cast<ObjectQuality>(-2), {}).GetMp(0), 20);
}

TEST(SkillNeed, CommonCosts) {
  const SkillData rare =
      Skill(ObjectQuality::RARE, {Effect(0, BattleTargetType::Enemy, {2}, {3})}, 5);
  // MaxLevel sets how many costs there are, and all of them are equal. The amount depends on the
  // quality and on the targets and hits of the effects.
  EXPECT_EQ(rare.GetNeed(0), std::vector<int>(5, 136));
  EXPECT_EQ(rare.GetMaxLevel(0), 5);

  SkillData single = Skill(ObjectQuality::PERFECT, {Effect(0, BattleTargetType::Enemy, {}, {})}, 2);
  EXPECT_EQ(single.GetNeed(0), std::vector<int>(2, 220));
  EXPECT_EQ(Skill(ObjectQuality::NORMAL, {}, 3).GetNeed(0), std::vector<int>(3, 50));

  SkillData attack = Skill(ObjectQuality::NORMAL, {}, 5);
  // The name alone decides this case: the same quality and level count would otherwise give five
  // costs.
  attack.Name = "普通攻击";
  EXPECT_TRUE(attack.GetNeed(0).empty());
  EXPECT_TRUE(Skill(ObjectQuality::EPIC, {}, -1).GetNeed(0).empty());
}

TEST(SkillNeed, ListedCostsHoldOnlyWithinTheirLength) {
  SkillData s = Skill(ObjectQuality::NORMAL, {}, -1);
  s.NeedPoints = {10, 20, 30};
  EXPECT_EQ(s.GetNeed(2), (std::vector<int>{10, 20, 30}));
  // Level 3 is past the three listed costs, so the common costs take over, and with MaxLevel at -1
  // these are empty. Setting MaxLevel to 5 below makes the same level report 5.
  EXPECT_TRUE(s.GetNeed(3).empty());
  EXPECT_EQ(s.GetMaxLevel(3), 0);
  s.MaxLevel = 5;
  EXPECT_EQ(s.GetMaxLevel(3), 5);
}

TEST(SkillAggregates, LargestOverEffects) {
  SkillEffectData heal = Effect(1, BattleTargetType::Team, {4}, {1});
  heal.Multi = FloatToFLoat{9, 0};
  SkillEffectData hit = Effect(0, BattleTargetType::Enemy, {2}, {6});
  hit.Multi = FloatToFLoat{1.5f, 0};
  SkillEffectData hit2 = Effect(0, BattleTargetType::Enemy, {1}, {1});
  hit2.Multi = FloatToFLoat{2.5f, 0};
  const SkillData s = Skill(ObjectQuality::NORMAL, {heal, hit, hit2});
  // Each maximum is taken separately, so the results come from different effects: four targets
  // from heal, six hits from hit and 2.5 from hit2.
  EXPECT_EQ(s.GetTargetNum(0), 4);
  EXPECT_EQ(s.GetTimesNum(0), 6);
  EXPECT_FLOAT_EQ(s.GetAttackMulti(0), 2.5f);  // the recovery does not count

  const SkillData none = Skill(ObjectQuality::NORMAL, {heal});
  // With no effect of kind 0 the attack multiplier is 0, even though the recovery carries 9.
  EXPECT_FLOAT_EQ(none.GetAttackMulti(0), 0);
  const SkillData empty = Skill(ObjectQuality::NORMAL, {});
  // Without effects the counts are 0, unlike an effect with empty lists, which counts as 1.
  EXPECT_EQ(empty.GetTargetNum(0), 0);
  EXPECT_EQ(empty.GetTimesNum(0), 0);
}

TEST(SkillText, TypeNames) {
  // Values 0 to 5 have a name; 6 yields an empty string.
  const char* names[] = {"拳掌", "刀剑", "远程", "棍棒", "暗器", "内功", ""};
  for (int i = 0; i < 7; ++i) {
    SkillData s;
    s.Type = static_cast<SkillType>(i);
    EXPECT_EQ(s.GetTypeName(), names[i]);
  }
}

TEST(SkillText, EffectDescriptions) {
  SkillEffectData damage = Effect(0, BattleTargetType::Enemy, {2}, {3});
  damage.Multi = FloatToFLoat{1.65f, 0};
  SkillEffectData heal = Effect(1, BattleTargetType::Team, {}, {});
  heal.Multi = FloatToFLoat{30, 0};
  heal.DemageType = "生命";
  SkillEffectData bleed = Effect(0, BattleTargetType::EnemyAll, {}, {});
  bleed.Multi = FloatToFLoat{1, 0};
  bleed.AddStates = {AddState{"流血", 0.5f, 2}, AddState{"晕眩", 0.1f, 1}};
  SkillEffectData buff = Effect(2, BattleTargetType::Team, {3}, {});
  buff.AddStates = {AddState{"蓄力", 1, 5}};
  SkillEffectData nothing = Effect(2, BattleTargetType::Self, {}, {});

  struct Case {
    std::vector<SkillEffectData> effects;
    const char* text;
  };
  // Kind 0 shows its multiplier times 100, so 1.65 reads 165%, while kind 1 shows it unscaled, so
  // 30 reads 30%. Kind 2 describes only its states and yields nothing when it has none. A second
  // state continues the sentence without repeating who receives it.
  const Case cases[] = {
      {{damage}, "对敌方2人造成3次165%普通攻击的伤害"},
      {{heal}, "对我方1人进行1次30%生命的回复"},
      {{bleed},
       "对敌方全体造成1次100%普通攻击的伤害，敌方有50%的几率获得2层流血状态，有10%的几率获得1层"
       "晕眩状态"},
      {{buff}, "我方3人有100%的几率获得5层蓄力状态"},
      {{nothing}, ""},
      {{damage, heal}, "对敌方2人造成3次165%普通攻击的伤害，对我方1人进行1次30%生命的回复"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Skill(ObjectQuality::NORMAL, c.effects).GetEffectStr(0), c.text);
  }
}

}  // namespace
}  // namespace tolvarin
