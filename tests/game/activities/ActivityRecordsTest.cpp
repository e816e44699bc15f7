#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/json/Reflect.h"
#include "game/activities/GuaJiCardData.h"
#include "game/activities/MixData.h"
#include "game/activities/XuanShangData.h"

namespace tolvarin {
namespace {

TEST(XuanShangDataTest, TypeNames) {
  const struct {
    int type;
    const char* name;
  } cases[] = {{0, "战斗"}, {1, "委托"}, {2, "历练"}, {3, "特殊"}, {4, "其他"}, {-1, "其他"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    XuanShangData x;
    x.Type = static_cast<XuanShangType>(c.type);
    EXPECT_EQ(x.GetTypeStr(), c.name);
  }
}

TEST(XuanShangDataTest, ProgressIsIgnoredUnlessAccepted) {
  for (MissionState state :
       {MissionState::UNACCEPTED, MissionState::COMPLETED, MissionState::FAILD}) {
    SCOPED_TRACE(static_cast<int>(state));
    XuanShangData x;
    x.State = state;
    x.Data = {{"混混", 5}};
    x.Result = x.Data;
    x.UpdateResult(0, 3);
    x.UpdateResult("混混", 1);
    EXPECT_EQ(x.Result[0].Value, 5);
    EXPECT_EQ(x.State, state);
  }
}

TEST(XuanShangDataTest, JsonShapeAfterTheBaseRecord) {
  XuanShangData x;
  x.Name = "捕鱼达人";
  x.Type = XuanShangType::Adventure;
  x.Data = {{"鲫鱼", 4}};
  x.Result = {{"鲫鱼", 4}};
  x.Time = 24;
  const std::string text = engine::json::Write(x);
  EXPECT_EQ(text.rfind(R"({"Id":0,"Name":"捕鱼达人","Quality":0,"Type":2,"Data":[)", 0), 0u)
      << text;
  XuanShangData read;
  ASSERT_TRUE(engine::json::Read(text, read).IsOk());
  EXPECT_EQ(engine::json::Write(read), text);
  EXPECT_EQ(read.State, MissionState::UNACCEPTED);
}

TEST(GuaJiCardDataTest, StartTimeKeepsAll64Bits) {
  GuaJiCardData card{41, 638512345678901234LL};
  const std::string text = engine::json::Write(card);
  EXPECT_EQ(text, R"({"Id":41,"StartTime":638512345678901234})");
  GuaJiCardData read;
  ASSERT_TRUE(engine::json::Read(text, read).IsOk());
  EXPECT_EQ(read.StartTime, 638512345678901234LL);
}

TEST(MixDataTest, ReadsARecipeTableEntry) {
  std::vector<MixData> table;
  ASSERT_TRUE(engine::json::Read(R"([{"Name":"图纸：江湖衣","Data":[{"Key":"铁矿","Value":3},
      {"Key":"布料","Value":2}],"MinQuality":1,"MaxQuality":3},{"Name":"食谱：蛋炒饭"}])",
                                 table)
                  .IsOk());
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].Data.size(), 2u);
  EXPECT_EQ(table[0].Data[1].Key, "布料");
  EXPECT_EQ(table[0].MinQuality, ObjectQuality::GOOD);
  EXPECT_EQ(table[0].MaxQuality, ObjectQuality::RARE);
  EXPECT_TRUE(table[1].Data.empty());
  EXPECT_EQ(table[1].MinQuality, ObjectQuality::NORMAL);
}

}  // namespace
}  // namespace tolvarin
