/*
 * Checks the creation values, the derived names and the JSON form of the scene, mission and
 * schedule records, without a session. Records are either filled in code and written, or read from
 * JSON text and compared field by field. Written text is compared literally, so key order, enums
 * as numbers and the writing of unset fields are all fixed here; reordering or renaming a field
 * will show up in these tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/json/Reflect.h"
#include "game/world/Mission.h"
#include "game/world/MissionSave.h"
#include "game/world/SceneData.h"
#include "game/world/SceneObjectData.h"
#include "game/world/ScheduleData.h"

namespace tolvarin {
namespace {

TEST(SceneRecordsTest, CreationValues) {
  SceneData scene;
  EXPECT_TRUE(scene.Unlocked);
  EXPECT_TRUE(scene.Contents.empty());
  SceneGridData entry;
  EXPECT_TRUE(entry.Show);
  EXPECT_TRUE(entry.ShowTime.empty());
  SceneObjectData object;
  EXPECT_TRUE(object.IsShow);
}

TEST(SceneRecordsTest, GridTypeNames) {
  const struct {
    int type;
    const char* name;
  } cases[] = {{0, "地点"}, {1, "物体"}, {2, "人物"}, {3, ""}, {-1, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    SceneGridData entry;
    // The cast lets in 3 and -1, which stand for no grid type; they get an empty name instead of
    // reading past the known ones.
    entry.Type = static_cast<SceneGridType>(c.type);
    EXPECT_EQ(entry.GetTypeName(), c.name);
  }
}

TEST(SceneRecordsTest, ReadsASceneWithItsContents) {
  SceneData scene;
  ASSERT_TRUE(engine::json::Read(R"({"Id":2,"Name":"宿舍楼","Description":"安静",
      "PosX":1,"PosZ":-4,"Unlocked":false,
      "Contents":[{"Name":"101室","Type":0},{"Name":"保安","Type":2,"Show":false,"ShowTime":[8,18]},
                  {"Name":"床","Type":1,"ShowTime":null}]})",
                                 scene)
                  .IsOk());
  EXPECT_FALSE(scene.Unlocked);
  EXPECT_EQ(scene.PosZ, -4);
  ASSERT_EQ(scene.Contents.size(), 3u);
  EXPECT_TRUE(scene.Contents[0].Show);  // missing key keeps the creation value
  EXPECT_FALSE(scene.Contents[1].Show);
  EXPECT_EQ(scene.Contents[1].ShowTime, (std::vector<int>{8, 18}));
  // An explicit null reads as an empty list and does not fail the whole scene.
  EXPECT_TRUE(scene.Contents[2].ShowTime.empty());
  EXPECT_EQ(scene.Contents[2].Type, SceneGridType::Object);
}

TEST(SceneRecordsTest, SceneObjectCarriesItsBaseFieldsFirst) {
  SceneObjectData bed;
  bed.Id = 4;
  bed.Name = "床";
  bed.Value = 35.0f;
  bed.Properties.push_back({1, "睡觉"});
  const std::string text = engine::json::Write(bed);
  // rfind from position 0 can match nowhere but at the start, so this tests a prefix: the shared
  // fields come first, and what follows them is left open.
  EXPECT_EQ(text.rfind(R"({"Id":4,"Name":"床","Quality":0,"IsShow":true,)", 0), 0u) << text;
  // The sell price is half of Value: 35 gives 17.5.
  EXPECT_FLOAT_EQ(bed.GetSellPrice(), 17.5f);
}

TEST(MissionRecordsTest, TypeNamesColoursAndRepeatability) {
  const struct {
    int type;
    const char* name;
    const char* color;
    bool repeat;
  } cases[] = {
      {0, "主线任务", "orange", false},
      {1, "支线任务", "green", false},
      {2, "日常任务", "blue", true},
      {3, "特殊任务", "red", true},
      {4, "", "", false},
      {-1, "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    Mission m;
    // Types 4 and -1 lie outside the four kinds; they yield empty texts and count as not
    // repeatable.
    m.MissionType = static_cast<MissionType>(c.type);
    EXPECT_EQ(m.GetMissionType(), c.name);
    EXPECT_EQ(m.GetMissionColor(), c.color);
    EXPECT_EQ(m.CanRepeated(), c.repeat);
  }
}

TEST(MissionRecordsTest, ReadsADefinitionAndANullConditionIsEmpty) {
  Mission m;
  ASSERT_TRUE(engine::json::Read(R"({"Id":12,"Name":"晨练","Description":"跑完了","MissionType":2,
      "Conditions":null,
      "Talks":[{"Step":-1,"Name":"体育老师","Str":"我想锻炼"},{"Step":0,"Name":"场景","Str":"操场"}],
      "Targets":[{"Description":"去操场","Tip":""},{"Description":"跑三圈"}],
      "Rewards":{"Items":[{"Key":"面包","Value":2}],"EXP":50,"Money":100,"Fame":1,"Good":0}})",
                                 m)
                  .IsOk());
  // A null Conditions object leaves the defaults in place, so the mission has no requirements. The
  // second target lacks its Tip key and is read all the same.
  EXPECT_EQ(m.Conditions.NeedLevel, 0);
  EXPECT_TRUE(m.Conditions.NeedMissions.empty());
  EXPECT_TRUE(m.Conditions.NeedSpecials.empty());
  ASSERT_EQ(m.Talks.size(), 2u);
  // -1 is a valid step and has to survive reading: it belongs to talks held before the mission is
  // taken.
  EXPECT_EQ(m.Talks[0].Step, -1);
  EXPECT_EQ(m.Talks[1].Str, "操场");
  EXPECT_EQ(m.Targets.size(), 2u);
  EXPECT_EQ(m.Rewards.Items[0].Value, 2);
  EXPECT_EQ(m.Rewards.Money, 100);
}

TEST(MissionRecordsTest, ConditionKeysAreRead) {
  MissionCondition c;
  ASSERT_TRUE(engine::json::Read(R"({"NeedLevel":5,"NeedMissions":["晨练"],
      "NeedSpecials":[{"Key":"任务完成阶段12","Value":3},{"Key":"完成时限","Value":24}],
      "NeedFeelings":[],"NeedItems":null})",
                                 c)
                  .IsOk());
  EXPECT_EQ(c.NeedLevel, 5);
  EXPECT_EQ(c.NeedMissions, (std::vector<std::string>{"晨练"}));
  ASSERT_EQ(c.NeedSpecials.size(), 2u);
  // The mission number stays part of the key's text; reading does not split it off.
  EXPECT_EQ(c.NeedSpecials[0].Key, "任务完成阶段12");
  EXPECT_TRUE(c.NeedItems.empty());
}

TEST(MissionRecordsTest, SaveRecordRoundTrips) {
  MissionSave save;
  save.Id = 7;
  save.Name = "打扫教室";
  save.Step = 1;
  save.MissionState = MissionState::COMPLETED;
  save.Triggers.push_back({"刷新时间", 24});
  save.CompleteTime = 3;
  const std::string text = engine::json::Write(save);
  // The state is written as its number, 2 for COMPLETED, and the trigger list as Key and Value
  // pairs.
  EXPECT_EQ(text, R"({"Id":7,"Name":"打扫教室","Step":1,"MissionState":2,)"
                  R"("Triggers":[{"Key":"刷新时间","Value":24}],"CompleteTime":3})");
  MissionSave read;
  ASSERT_TRUE(engine::json::Read(text, read).IsOk());
  // Writing the record again and comparing the texts covers all written fields at once, so a field
  // lost in reading shows up here.
  EXPECT_EQ(engine::json::Write(read), text);
}

TEST(ScheduleRecordsTest, FieldsInOrder) {
  ScheduleData s;
  s.Name = "图书馆自习";
  s.Type = ScheduleType::Study;
  s.Limit.push_back({"等级", "10"});
  s.Effect.push_back({"悟性", 2});
  // Limit values are written as quoted text and Effect values as numbers. Quality, Value and
  // Description were not set, yet they appear with their defaults.
  EXPECT_EQ(engine::json::Write(s), R"({"Name":"图书馆自习","Quality":0,"Type":1,"Value":0,)"
                                    R"("Limit":[{"Key":"等级","Value":"10"}],"Description":"",)"
                                    R"("Effect":[{"Key":"悟性","Value":2}]})");
}

}  // namespace
}  // namespace tolvarin
