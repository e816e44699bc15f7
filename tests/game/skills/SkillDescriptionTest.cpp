#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/SpecialEffectData.h"
#include "game/session/GameMgr.h"
#include "game/skills/GongFaData.h"
#include "game/skills/SkillData.h"
#include "tests/support/BareSession.h"

namespace tolvarin {
namespace {

// A game manager that skips loading: it only makes the content reachable.
// A rare skill of five levels: three hits on a growing number of enemies with a bleed chance,
// an inner-force recovery for the user, and a guard state for the whole side.
SkillData SampleSkill() {
  SkillData s;
  s.Id = 7;
  s.Name = "裂风掌";
  s.Quality = ObjectQuality::RARE;
  s.MaxLevel = 5;
  SkillEffectData hit;
  hit.Kind = 0;
  hit.SkillObject = BattleTargetType::Enemy;
  hit.Targets = {1, 2, 3};
  hit.Times = {3};
  hit.AddStates = {AddState{"流血", 0.35f, 2}};
  SkillEffectData heal;
  heal.Kind = 1;
  heal.SkillObject = BattleTargetType::Self;
  heal.Multi = FloatToFLoat{30, 2};
  heal.DemageType = "内力";
  SkillEffectData guard;
  guard.Kind = 2;
  guard.SkillObject = BattleTargetType::TeamAll;
  guard.AddStates = {AddState{"护体", 1, 1}};
  s.Effects = {hit, heal, guard};
  return s;
}

TEST(SkillDescription, AtLevelZeroAndAtTheMaximum) {
  const SkillData s = SampleSkill();
  // Costs at level 0: 120 + 3 hits * 2; the first effect has one target there.
  EXPECT_EQ(s.GetNeed(0), (std::vector<int>(5, 126)));
  ASSERT_EQ(s.GetMaxLevel(0), 5);
  struct Case {
    int level;
    std::string text;
  };
  const std::vector<Case> cases = {
      // 1.45 at level 0; 1.45 + (0.1 - 0.05) * 5 = 1.70 at level 5, where the target array
      // has run out and its last element holds; recovery 30 + 2 * 5.
      {0,
       "对敌方1人造成3次145%普通攻击的伤害，敌方有35%的几率获得2层流血状态，"
       "对自己进行1次30%内力的回复，我方全体有100%的几率获得1层护体状态"},
      {5,
       "对敌方3人造成3次170%普通攻击的伤害，敌方有35%的几率获得2层流血状态，"
       "对自己进行1次40%内力的回复，我方全体有100%的几率获得1层护体状态"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(s.GetEffectStr(c.level), c.text) << "level " << c.level;
  }
}

// Whole-number percentages round half away from zero: 12.5 % is shown as 13 %.
TEST(SkillDescription, PercentagesRoundHalfAwayFromZero) {
  struct Case {
    float rate;
    float multi;  // of the hit, times 100 in the text
    float heal;   // shown as it is
    std::string text;
  };
  const std::vector<Case> cases = {
      {0.125f, 1.125f, 2.5f,
       "对敌方1人造成1次113%普通攻击的伤害，敌方有13%的几率获得1层流血状态，"
       "对自己进行1次3%内力的回复"},
      {0.625f, 0.625f, 0.5f,
       "对敌方1人造成1次63%普通攻击的伤害，敌方有63%的几率获得1层流血状态，"
       "对自己进行1次1%内力的回复"},
  };
  for (const Case& c : cases) {
    SkillData s;
    s.Name = "试招";
    SkillEffectData hit;
    hit.Kind = 0;
    hit.SkillObject = BattleTargetType::Enemy;
    hit.Multi = FloatToFLoat{c.multi, 0};
    hit.AddStates = {AddState{"流血", c.rate, 1}};
    SkillEffectData heal;
    heal.Kind = 1;
    heal.SkillObject = BattleTargetType::Self;
    heal.Multi = FloatToFLoat{c.heal, 0};
    heal.DemageType = "内力";
    s.Effects = {hit, heal};
    EXPECT_EQ(s.GetEffectStr(0), c.text) << c.rate;
  }
}

SpecialEffectData Special(const std::string& name, const std::string& description,
                          ObjectQuality quality) {
  SpecialEffectData e;
  e.Name = name;
  e.Description = description;
  e.Quality = quality;
  return e;
}

TEST(SkillDescription, SpecialTextShowsTheLastListedNameWithARecord) {
  const std::vector<SpecialEffectData> table = {
      Special("破甲", "无视三成防御", ObjectQuality::GOOD),
      Special("吸血", "伤害的一成化为生命", ObjectQuality::RARE),
  };
  struct Case {
    std::vector<std::string> specials;
    std::string text;
  };
  const std::vector<Case> cases = {
      {{}, ""},
      {{"无记录"}, ""},
      {{"破甲"}, "<color=#139A00ff>破甲</color>:无视三成防御"},
      {{"吸血", "破甲", "无记录"}, "<color=#139A00ff>破甲</color>:无视三成防御"},
      {{"破甲", "吸血"}, "<color=#a335eeff>吸血</color>:伤害的一成化为生命"},
  };
  for (const Case& c : cases) {
    SkillData s;
    s.Specials = c.specials;
    EXPECT_EQ(s.GetSpecialStr(table), c.text) << testing::PrintToString(c.specials);
  }
}

TEST(SkillDescription, SpecialTextReadsTheContentOfTheRunningGame) {
  SkillData s;
  s.Specials = {"破甲"};
  EXPECT_EQ(s.GetSpecialStr(), "");  // no game running
  test::BareSession game;
  GameMgr::InData().SpecialEffects = {Special("破甲", "无视三成防御", ObjectQuality::GOOD),
                                      Special("破甲", "无视五成防御", ObjectQuality::NICE)};
  // Every record of the name replaces the text: the last one stands.
  EXPECT_EQ(s.GetSpecialStr(), "<color=#0070ffff>破甲</color>:无视五成防御");
}

GongFaBattleEffect BattleEntry(int time, BattleTargetType target, int num, const std::string& name,
                               std::vector<float> value) {
  GongFaBattleEffect e;
  e.EffectTime = time;
  e.TargetType = target;
  e.TargetNum = num;
  e.Name = name;
  e.Value = std::move(value);
  return e;
}

// Three levels (maximum 2); the poison array holds one value only.
GongFaData SampleArt() {
  GongFaData g;
  g.Id = 3;
  g.Name = "烈阳功";
  g.Quality = ObjectQuality::EPIC;
  g.Add = {StringToFloatArray{"速度", {5, 7.5f, 10}}, StringToFloatArray{"暴伤", {0, 0.5f, 1}},
           StringToFloatArray{"防御", {-2, -1, 0}}};
  g.Battle = {BattleEntry(0, BattleTargetType::Team, 2, "鼓舞", {1, 1.5f, 2}),
              BattleEntry(3, BattleTargetType::EnemyAll, 0, "中毒", {3})};
  return g;
}

TEST(GongFaDescription, AtLevelZeroAndAtTheMaximum) {
  const GongFaData g = SampleArt();
  ASSERT_EQ(g.GetMaxLevel(), 2);
  EXPECT_EQ(g.GetNeed(), (std::vector<int>{160, 160, 160}));
  struct Case {
    int level;
    std::string add;
    std::string battle;
  };
  const std::vector<Case> cases = {
      {0, "速度+5,暴伤0,防御-2",
       "战斗开始时对我方随机2人施加1层鼓舞状态每回合结束时对敌方全体施加3层中毒状态"},
      {1, "速度+7.5,暴伤+0.5,防御-1",
       "战斗开始时对我方随机2人施加1.5层鼓舞状态每回合结束时对敌方全体施加3层中毒状态"},
      {2, "速度+10,暴伤+1,防御0",
       "战斗开始时对我方随机2人施加2层鼓舞状态每回合结束时对敌方全体施加3层中毒状态"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(g.GetAddStr(c.level), c.add) << "level " << c.level;
    EXPECT_EQ(g.GetBattleEffect(c.level), c.battle) << "level " << c.level;
  }
}

TEST(GongFaDescription, LearningText) {
  test::BareSession game;
  SkillData sword;
  sword.Id = 11;
  sword.Name = "太极剑";
  sword.Quality = ObjectQuality::RARE;
  SkillData fist;
  fist.Id = 12;
  fist.Name = "破风拳";
  fist.Quality = ObjectQuality::GOOD;
  GameMgr::InData().Skills = {sword, fist};
  const std::string swordText = "<color=#a335eeff>太极剑</color>";
  const std::string fistText = "<color=#139A00ff>破风拳</color>";
  struct Case {
    std::vector<StringToString> specials;
    std::string text;
  };
  const std::vector<Case> cases = {
      {{}, ""},
      {{{"学会技能等级", "5"}, {"学会技能", "太极剑"}}, "5级后学会武功:" + swordText},
      {{{"学会技能", "太极剑"}}, "满级后学会武功:" + swordText},
      // Only the entry right before counts; keyless entries do not.
      {{{"学会技能等级", "3"}, {"学会技能", "太极剑"}, {"学会技能", "破风拳"}},
       "3级后学会武功:" + swordText + "满级后学会武功:" + fistText},
      {{{"学会技能等级", "3"}, {"", "x"}, {"学会技能", "破风拳"}}, "3级后学会武功:" + fistText},
      // A skill missing from the content keeps its plain name.
      {{{"学会技能", "无名剑"}}, "满级后学会武功:无名剑"},
  };
  for (const Case& c : cases) {
    GongFaData g;
    g.Specials = c.specials;
    EXPECT_EQ(g.GetSpecial(), c.text);
  }
}

}  // namespace
}  // namespace tolvarin
