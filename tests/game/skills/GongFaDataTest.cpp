/*
 * Pins down how a GongFaData record passes through JSON, how its level costs and maximum level are
 * derived, and how its bonuses and battle effects become display text. Entry builds the battle
 * effects that are then placed in Battle, and each test fills its own records, so the tests can
 * run in any order.
 */
#include "game/skills/GongFaData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Reflect.h"
#include "game/skills/GFSimple.h"

namespace tolvarin {
namespace {

GongFaBattleEffect Entry(int moment, BattleTargetType target, int num, const std::string& state,
                         std::vector<float> values) {
  GongFaBattleEffect e;
  e.EffectTime = moment;
  e.TargetType = target;
  e.TargetNum = num;
  e.Name = state;
  e.Value = std::move(values);
  return e;
}

TEST(GongFaDataRecord, FullRecordSurvivesWriteReadWrite) {
  GongFaData g;
  g.Id = 3;
  g.Name = "烈阳功";
  g.Quality = ObjectQuality::EPIC;
  g.Type = YinYangType::Yang;
  g.Description = "至阳至刚";
  g.Specials = {StringToString{"学会技能等级", "5"}, StringToString{"学会技能", "烈阳掌"}};
  g.NeedPoints = {100, 200};
  g.Battle = {Entry(1, BattleTargetType::Team, 2, "蓄力", {3, 5, 8})};
  g.Battle[0].MaxTimes = 4;
  g.Add = {StringToFloatArray{"速度", {1, 2.5f, 4}}};
  const std::string text = engine::json::Write(g);
  GongFaData back;
  ASSERT_TRUE(engine::json::Read(text, back).IsOk());
  // Comparing the two texts catches a field that is written but not read back, without needing an
  // equality operator on the record.
  EXPECT_EQ(engine::json::Write(back), text);
  EXPECT_EQ(back.Battle[0].Name, "蓄力");
  EXPECT_EQ(back.Add[0].To.size(), 3u);
}

TEST(GongFaNeed, CommonCostsFollowTheFirstBonusArray) {
  struct Case {
    int quality;
    int cost;
  };
  const Case cases[] = {{0, 80},  {1, 100}, {2, 120}, {3, 140},
                        {4, 160}, {5, 200}, {6, 250}, {9, 100}};
  for (const Case& c : cases) {
    GongFaData g;
    g.Quality = static_cast<ObjectQuality>(c.quality);
    // The first array has six values, so six costs and a maximum level of 5 are expected. The
    // shorter second array proves that later arrays do not count. Quality 9 lies outside the
    // listed range and still yields 100.
    g.Add = {StringToFloatArray{"速度", {1, 2, 3, 4, 5, 6}}, StringToFloatArray{"暴伤", {1}}};
    EXPECT_EQ(g.GetNeed(), std::vector<int>(6, c.cost)) << "quality " << c.quality;
    EXPECT_EQ(g.GetMaxLevel(), 5);
  }
  GongFaData listed;
  listed.NeedPoints = {9, 9};
  listed.Add = {StringToFloatArray{"速度", {1, 2, 3, 4}}};
  // Listed points win over the bonus array: two costs give maximum level 1, although the array has
  // four values.
  EXPECT_EQ(listed.GetNeed(), (std::vector<int>{9, 9}));
  EXPECT_EQ(listed.GetMaxLevel(), 1);
  EXPECT_TRUE(GongFaData().GetNeed().empty());
}

TEST(GongFaText, BonusesPerLevel) {
  GongFaData g;
  g.Add = {StringToFloatArray{"速度", {0, 5}}, StringToFloatArray{"暴伤", {0, 0}},
           StringToFloatArray{"生命", {0, -1.5f}}};
  // Level 1 picks the second value of each array. A positive value gets a plus sign, a negative
  // one keeps its own sign, and zero has none.
  EXPECT_EQ(g.GetAddStr(1), "速度+5,暴伤0,生命-1.5");
  EXPECT_EQ(GongFaData().GetAddStr(0), "");
}

TEST(GongFaText, BattleEffects) {
  GongFaData g;
  g.Battle = {Entry(0, BattleTargetType::Self, 0, "护体", {1, 1.5f}),
              Entry(1, BattleTargetType::Team, 2, "蓄力", {3, 5}),
              Entry(3, BattleTargetType::EnemyAll, 0, "中毒", {2, 2}),
              Entry(7, BattleTargetType::Enemy, 1, "晕眩", {1, 1})};
  EXPECT_EQ(g.GetBattleEffect(1),
            "战斗开始时对自己施加1.5层护体状态每回合开始时对我方随机2人施加5层蓄力状态"
            "每回合结束时对敌方全体施加2层中毒状态对敌方随机1人施加1层晕眩状态");
  EXPECT_FLOAT_EQ(g.Battle[1].GetValue(1), 5);
  // An effect without values reads as 0.
  EXPECT_FLOAT_EQ(GongFaBattleEffect().GetValue(0), 0);
}

TEST(LearnedEntries, RoundTrip) {
  const GFSimple art{4, 2};
  GFSimple back;
  ASSERT_TRUE(engine::json::Read(engine::json::Write(art), back).IsOk());
  EXPECT_EQ(back.Id, 4);
  EXPECT_EQ(back.Level, 2);
}

}  // namespace
}  // namespace tolvarin
