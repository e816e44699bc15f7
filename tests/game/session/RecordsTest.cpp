/*
 * Tests the plain records that saves, content and settings are made of: their starting values, the
 * JSON they write and read, and what a bad text does to them. Many checks pass a record through
 * engine::json and compare the text or the members that come back. The settings tests go one step
 * further, through SystemData and the Prefs entry named System, and share a fixture that points
 * the data folder at a temporary place and collects log lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Prefs.h"
#include "engine/json/Reflect.h"
#include "game/base/ColorBuffer.h"
#include "game/base/Config.h"
#include "game/base/MessageData.h"
#include "game/base/ObjectBase.h"
#include "game/base/Pairs.h"
#include "game/base/StringHelper.h"
#include "game/session/GameData.h"
#include "game/session/InternalData.h"
#include "game/session/SystemData.h"
#include "tests/support/TestSupport.h"

namespace tolvarin {
namespace {

ObjectBase Named(const std::string& name, int quality) {
  ObjectBase o;
  o.Name = name;
  o.Quality = static_cast<ObjectQuality>(quality);
  return o;
}

// The colour depends on the quality number alone, and 7 and -1 fall back to the colour of quality
// 0. Hex texts are compared as written, so their mix of upper and lower case is part of the
// result.
TEST(ObjectBaseTest, QualityNamesAndColours) {
  const struct {
    int quality;
    const char* name;
    const char* hex;
  } cases[] = {
      {0, "普通", "6D6D6Dff"}, {1, "良好", "139A00ff"}, {2, "优秀", "0070ffff"},
      {3, "稀有", "a335eeff"}, {4, "史诗", "f82919ff"}, {5, "传奇", "ff8000ff"},
      {6, "无暇", "EC37BEff"}, {7, "", "6D6D6Dff"},     {-1, "", "6D6D6Dff"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quality);
    ObjectBase o = Named("木剑", c.quality);
    EXPECT_EQ(o.QualityName(), c.name);
    EXPECT_EQ(ColorBuffer::GetQualityHexColor(c.quality), c.hex);
    EXPECT_EQ(ColorBuffer::GetQualityHexColor(o.Quality), c.hex);
    EXPECT_EQ(o.ColorName(), std::string("<color=#") + c.hex + ">木剑</color>");
    EXPECT_EQ(o.QualityColorName(), std::string("<color=#") + c.hex + ">" + c.name + "</color>");
  }
}

// Writing uses the exact key names, while reading ignores their case: id, name and quality fill
// Id, Name and Quality.
TEST(ObjectBaseTest, JsonKeysAndQualityAsInteger) {
  ObjectBase o = Named("铁剑", 3);
  o.Id = 12;
  EXPECT_EQ(engine::json::Write(o), R"({"Id":12,"Name":"铁剑","Quality":3})");
  ObjectBase read;
  ASSERT_TRUE(engine::json::Read(R"({"id":5,"name":"石","quality":9})", read).IsOk());
  EXPECT_EQ(read.Id, 5);
  EXPECT_EQ(read.Name, "石");
  // Out-of-range qualities are kept as read and simply have no display name.
  EXPECT_EQ(static_cast<int>(read.Quality), 9);
  EXPECT_EQ(read.QualityName(), "");
}

// When the third argument is left out, # is put before the colour; a colour given by name needs
// false.
TEST(StringHelperTest, RichColorHexAndNamedForms) {
  EXPECT_EQ(StringHelper::GetRichColor("ff0000ff", "红"), "<color=#ff0000ff>红</color>");
  EXPECT_EQ(StringHelper::GetRichColor("red", "失败", false), "<color=red>失败</color>");
  EXPECT_EQ(StringHelper::GetRichColor("", ""), "<color=#></color>");
}

// The pair records don't share their JSON keys: StringToBool and the array pairs use From and To,
// StringToString uses Key and Value. A null for a string is accepted, and an empty array reads as
// an empty list.
TEST(PairRecordsTest, MembersAndJsonKeys) {
  IntToFloat pair(3, 1.5f);
  EXPECT_EQ(pair.Key, 3);
  EXPECT_FLOAT_EQ(pair.Value, 1.5f);
  FloatToFLoat range{2.0f, 5.0f};
  EXPECT_EQ(range.ToVector2()[0], 2.0f);
  EXPECT_EQ(range.ToVector2()[1], 5.0f);

  StringToBool flag{"开门", true};
  EXPECT_EQ(engine::json::Write(flag), R"({"From":"开门","To":true})");
  StringToFloatArray curve;
  ASSERT_TRUE(engine::json::Read(R"({"From":"攻击","To":[1,2.5]})", curve).IsOk());
  EXPECT_EQ(curve.To, (std::vector<float>{1.0f, 2.5f}));
  IntToFloatArray byLevel;
  ASSERT_TRUE(engine::json::Read(R"({"From":4,"To":[]})", byLevel).IsOk());
  EXPECT_EQ(byLevel.From, 4);
  EXPECT_TRUE(byLevel.To.empty());
  StringToString text;
  ASSERT_TRUE(engine::json::Read(R"({"Key":"等级","Value":null})", text).IsOk());
  EXPECT_EQ(text.Key, "等级");
  EXPECT_EQ(text.Value, "");
}

TEST(ConfigTest, SettingsKeyAndPaths) {
  EXPECT_STREQ(Config::SysSave, "System");
  EXPECT_STREQ(Config::GameVersion, "0.1");
  EXPECT_EQ(Config::Version, 0);
  EXPECT_STREQ(Config::ItemIcon, "Icons/Items/");
  EXPECT_STREQ(Config::GFIcon, "Icons/GongFas/");
}

TEST(GameDataTest, CreationValues) {
  GameData data;
  EXPECT_EQ(data.EggCount, 1);
  EXPECT_EQ(data.GetWorldLevel(), 0);
  // FilledGame writes at 5 and 10 without growing the list, so it relies on these 50 slots being
  // there from the start.
  ASSERT_EQ(data.Statistics.size(), 50u);
  for (float v : data.Statistics)
    EXPECT_EQ(v, 0.0f);
  EXPECT_TRUE(data.Companion.empty());
  EXPECT_TRUE(data.Missions.Empty());
  EXPECT_EQ(data.Time, TimeData());
  EXPECT_EQ(data.SceneName, "");
}

// The limit of 60 holds on each way in: SetWorldLevel(75) stores 60, so 60 is written, and a text
// with 75 reads as 60. A text without the key leaves the starting 0.
TEST(GameDataTest, WorldLevelIsCappedOnSetWriteAndRead) {
  GameData data;
  data.SetWorldLevel(75);
  EXPECT_EQ(data.GetWorldLevel(), 60);
  std::string text = engine::json::Write(data);
  EXPECT_NE(text.find(R"("WorldLevel":60)"), std::string::npos);
  EXPECT_EQ(text.find("worldLevel"), std::string::npos);  // the backing member stays private

  const struct {
    const char* json;
    int expected;
  } reads[] = {
      {R"({"WorldLevel":75})", 60},
      {R"({"worldlevel":30})", 30},
      {R"({"WorldLevel":60})", 60},
      {R"({})", 0},
  };
  for (const auto& c : reads) {
    SCOPED_TRACE(c.json);
    GameData read;
    ASSERT_TRUE(engine::json::Read(c.json, read).IsOk());
    EXPECT_EQ(read.GetWorldLevel(), c.expected);
  }
}

// Builds the same game on each call, so a test can compare with a second copy. Some values make a
// loss visible: EggCount is 0 where a new record has 1, and the bounty's Data and Result share a
// key but hold 5 and 3.
GameData FilledGame() {
  GameData g;
  CompanionData player;
  player.Npc.Name = "林远";
  player.Npc.Id = 1;
  player.IsEquiped = true;
  g.Companion.push_back(player);
  NpcData npc;
  npc.Name = "苏晴";
  npc.Quality = ObjectQuality::RARE;
  g.Npcs.push_back(npc);
  MessageData inbox;
  MessageGridData line;
  line.isNew = true;
  line.Sender = "苏晴";
  line.Message = "明天见";
  line.Time.Set(2, 9);
  inbox.DataList.push_back(line);
  g.Messages.Set("苏晴", inbox);
  SceneData scene;
  scene.Id = 3;
  scene.Name = "操场";
  scene.Unlocked = false;
  SceneGridData entry;
  entry.Name = "长椅";
  entry.Type = SceneGridType::Object;
  entry.Show = false;
  entry.ShowTime = {6, 22};
  scene.Contents.push_back(entry);
  g.Scenes.push_back(scene);
  MissionSave save;
  save.Id = 12;
  save.Name = "初入校园";
  save.Step = 2;
  save.MissionState = MissionState::ACCEPTED;
  save.Triggers.push_back({"完成时限", 24});
  save.CompleteTime = 5;
  g.Missions.Set(save.Name, save);
  g.SpecialTags.push_back({"见过校长", 1});
  g.Titles = {2, 7};
  g.CompanionInvite = {"苏晴"};
  // The start time lies far beyond the range of a 32-bit int, which ends at 2147483647, so neither
  // the member nor the reader may narrow it.
  g.GuaJiCards.push_back({40, 638000000000000000LL});
  XuanShangData bounty;
  bounty.Name = "小试牛刀";
  bounty.Type = XuanShangType::Battle;
  bounty.Data.push_back({"混混", 5});
  bounty.Result.push_back({"混混", 3});
  bounty.Reward.exp = 300;
  bounty.Time = 26;
  bounty.EndTime.Set(4, 3);
  bounty.State = MissionState::ACCEPTED;
  g.XuanShangs.push_back(bounty);
  g.XuanShangTime.Set(5, 0);
  TradeData shop;
  shop.Name = "小卖部";
  g.Trades.push_back(shop);
  g.SetWorldLevel(12);
  g.WorldExp = 40;
  g.WorldLevelUnlocked = true;
  g.Cooks = {"食谱：蛋炒饭"};
  g.Medicines = {"配方：金创药"};
  g.Makes = {"图纸：江湖衣"};
  g.SceneName = "操场";
  g.EquipId = 18;
  g.NpcId = 2;
  g.PlayerId = 4;
  g.RodName = "竹竿";
  g.ShovelName = "小铲";
  g.CasinoCoin = 90;
  g.ChuanWenCount = 2;
  g.EggCount = 0;
  g.Statistics[5] = 3.0f;
  g.Statistics[10] = 1234.5f;
  g.Time.Set(3, 18);
  g.PlayStartTime = "2024/5/1 10:00:00";
  g.PlayTotalTime = 3600.25f;
  g.SaveTime = "2024/5/1 11:00:00";
  g.LevelReward.push_back({0, 1});
  g.DuiHuanMa = {"ABC123"};
  return g;
}

// Writes the game, reads the text into a new record and writes that again; equal texts mean that
// nothing written was lost or changed on the way. A member the writer left out would be missing
// from both texts, so some members are also checked directly.
TEST(GameDataTest, FilledSaveRoundTripsExactly) {
  const std::string first = engine::json::Write(FilledGame());
  GameData read;
  ASSERT_TRUE(engine::json::Read(first, read).IsOk());
  EXPECT_EQ(engine::json::Write(read), first);

  EXPECT_EQ(read.Companion.size(), 1u);
  EXPECT_EQ(read.Companion[0].Npc.Name, "林远");
  EXPECT_EQ(read.GetWorldLevel(), 12);
  ASSERT_NE(read.Missions.Find("初入校园"), nullptr);
  EXPECT_EQ(read.Missions.Find("初入校园")->Triggers.size(), 1u);
  ASSERT_EQ(read.Scenes.size(), 1u);
  EXPECT_EQ(read.Scenes[0].Contents[0].ShowTime, (std::vector<int>{6, 22}));
  EXPECT_FALSE(read.Scenes[0].Contents[0].Show);
  EXPECT_EQ(read.GuaJiCards[0].StartTime, 638000000000000000LL);
  EXPECT_EQ(read.XuanShangs[0].Result[0].Value, 3);
  EXPECT_EQ(read.Statistics.size(), 50u);
  EXPECT_EQ(read.Time, FilledGame().Time);
}

// EggCount given as text is rejected, the error names the member, and the record keeps what it
// had. A filled record is used because a reset to starting values would go unseen in a new one.
TEST(GameDataTest, ABadSaveLeavesTheRecordUnchanged) {
  GameData data = FilledGame();
  const std::string before = engine::json::Write(data);
  engine::Status status = engine::json::Read(R"({"EggCount":"many"})", data);
  EXPECT_FALSE(status.IsOk());
  EXPECT_NE(status.Error().find("EggCount"), std::string::npos);
  EXPECT_EQ(engine::json::Write(data), before);
}

// Reads maps, lists of records and lists inside them from one text. Two results are worked out
// rather than read: MissionType 2 makes a mission repeatable, and a scene entry of value 80 sells
// for half, 40.
TEST(InternalDataTest, ReadsMapsListsAndArrays) {
  InternalData content;
  const char* json = R"({
    "BuffDescription": {"中毒": "每回合损失生命"},
    "EquipDescription": {"新手": "入门装备", "新手衣": "一件布衣"},
    "NormalTalk": {"苏晴": ["你好", "今天天气不错"]},
    "Missions": [{"Id": 1, "Name": "初入校园", "MissionType": 2}],
    "Schedules": [{"Name": "打工", "Type": 0, "Limit": [{"Key": "等级", "Value": "10"}]}],
    "SceneGrids": [{"Id": 4, "Name": "床", "Value": 80, "Properties": [{"Level": 1, "Name": "睡觉"}]}]
  })";
  ASSERT_TRUE(engine::json::Read(json, content).IsOk());
  ASSERT_NE(content.EquipDescription.Find("新手衣"), nullptr);
  EXPECT_EQ(*content.EquipDescription.Find("新手衣"), "一件布衣");
  // Map order is the file's order.
  EXPECT_EQ(content.EquipDescription.begin()->first, "新手");
  ASSERT_NE(content.NormalTalk.Find("苏晴"), nullptr);
  EXPECT_EQ(content.NormalTalk.Find("苏晴")->size(), 2u);
  ASSERT_EQ(content.Missions.size(), 1u);
  EXPECT_TRUE(content.Missions[0].CanRepeated());
  ASSERT_EQ(content.Schedules.size(), 1u);
  EXPECT_EQ(content.Schedules[0].Limit[0].Value, "10");
  ASSERT_EQ(content.SceneGrids.size(), 1u);
  EXPECT_FLOAT_EQ(content.SceneGrids[0].GetSellPrice(), 40.0f);
  EXPECT_EQ(content.SceneGrids[0].Properties[0].Name, "睡觉");
}

class SystemDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::DataFolder::Set(folder.Path());
    engine::Log::SetSink([this](std::string_view line) { logged.emplace_back(line); });
  }
  // The sink holds a pointer to this fixture, and the data folder belongs to it, so both are
  // cleared before the fixture and its temporary folder go away.
  void TearDown() override {
    engine::Log::SetSink({});
    engine::DataFolder::Set({});
  }
  test::TempFolder folder;
  std::vector<std::string> logged;
};

TEST_F(SystemDataTest, CreationValues) {
  SystemData s;
  EXPECT_FALSE(s.IsSimpleBattle);
  EXPECT_TRUE(s.IsSimpleEquip);
  EXPECT_TRUE(s.IsSimpleItem);
  EXPECT_FLOAT_EQ(s.AudioVolume, 0.35f);
  EXPECT_TRUE(s.IsAutoBattle);
  EXPECT_TRUE(s.IsAutoSave);
  EXPECT_EQ(s.Account, "");
  EXPECT_EQ(s.Password, "");
  EXPECT_EQ(s.Area, -1);
  EXPECT_FALSE(s.AutoSellNormal);
  EXPECT_FALSE(s.AutoSellGood);
  EXPECT_FALSE(s.AutoSellNice);
}

// The settings changed here differ from their starting values of true, true and -1, so a load that
// did nothing would fail.
TEST_F(SystemDataTest, SaveThenLoadRestoresTheSettings) {
  SystemData s;
  s.IsAutoBattle = false;
  s.IsAutoSave = false;
  s.Area = 3;
  ASSERT_TRUE(SystemData::SaveSystem(s).IsOk());
  ASSERT_TRUE(engine::Prefs::Has("System"));

  SystemData loaded;
  SystemData::LoadSystem(loaded);
  EXPECT_FALSE(loaded.IsAutoBattle);
  EXPECT_FALSE(loaded.IsAutoSave);
  EXPECT_EQ(loaded.Area, 3);
}

// A new record has IsAutoSave true, so false afterwards shows that a missing entry doesn't reset
// the caller's record.
TEST_F(SystemDataTest, NoStoredEntryKeepsTheCurrentRecord) {
  SystemData s;
  s.IsAutoSave = false;
  SystemData::LoadSystem(s);
  EXPECT_FALSE(s.IsAutoSave);
}

// Broken JSON, a wrong type and an array in place of an object are each logged and leave the
// caller's record as it was, with IsAutoBattle still at the changed false. A later save then
// overwrites the bad entry.
TEST_F(SystemDataTest, CorruptEntryKeepsTheRecordAndTheNextSaveReplacesIt) {
  const char* corrupt[] = {"{not json", R"({"IsAutoSave":"yes"})", "[1,2]", ""};
  for (const char* text : corrupt) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(engine::Prefs::Set("System", text).IsOk());
    logged.clear();
    SystemData s;
    s.IsAutoBattle = false;
    SystemData::LoadSystem(s);
    EXPECT_FALSE(s.IsAutoBattle);
    EXPECT_TRUE(s.IsAutoSave);
    EXPECT_FALSE(logged.empty());
  }
  SystemData fresh;
  ASSERT_TRUE(SystemData::SaveSystem(fresh).IsOk());
  SystemData loaded;
  // Starts from false, so the true found afterwards must come from the store.
  loaded.IsAutoSave = false;
  SystemData::LoadSystem(loaded);
  EXPECT_TRUE(loaded.IsAutoSave);
}

// The password is dropped in both directions: one already in the stored text isn't taken over,
// though Area beside it is, and one set in memory is written with its key but without its text.
// The first is put in through Prefs directly, since SaveSystem wouldn't write it. The log must not
// repeat it either.
TEST_F(SystemDataTest, AStoredPasswordIsNeitherKeptNorWrittenBack) {
  ASSERT_TRUE(engine::Prefs::Set("System", R"({"Password":"hunter2","Area":2})").IsOk());
  SystemData s;
  SystemData::LoadSystem(s);
  EXPECT_EQ(s.Area, 2);
  EXPECT_EQ(s.Password, "");

  s.Password = "typed-in";
  ASSERT_TRUE(SystemData::SaveSystem(s).IsOk());
  const std::string stored = engine::Prefs::Get("System");
  EXPECT_EQ(stored.find("typed-in"), std::string::npos);
  EXPECT_NE(stored.find(R"("Password":"")"), std::string::npos);
  for (const auto& line : logged)
    EXPECT_EQ(line.find("hunter2"), std::string::npos);
}

TEST(MessageDataTest, RecordShapeAndUnreadFlag) {
  MessageData inbox;
  EXPECT_TRUE(inbox.HaveUnRead());
  ASSERT_TRUE(
      engine::json::Read(
          R"({"DataList":[{"isNew":true,"Sender":"苏晴","Message":"在吗","Time":{"Day":1,"Hour":8}}]})",
          inbox)
          .IsOk());
  // Stops the test if the list wasn't filled, because the next lines index its first entry.
  ASSERT_EQ(inbox.DataList.size(), 1u);
  EXPECT_TRUE(inbox.DataList[0].isNew);
  EXPECT_EQ(inbox.DataList[0].Time.Hour, 8);
}

}  // namespace
}  // namespace tolvarin
