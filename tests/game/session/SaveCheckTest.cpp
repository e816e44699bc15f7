// What a save must be before it replaces the running game, and what the twelve slots are.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/json/Reflect.h"
#include "game/base/MessageHelper.h"
#include "game/base/TimeData.h"
#include "game/characters/MyHelper.h"
#include "game/characters/NpcData.h"
#include "game/characters/NpcMgr.h"
#include "game/items/InventoryMgr.h"
#include "game/session/GameMgr.h"
#include "game/session/SaveGuard.h"
#include "game/session/SystemData.h"
#include "game/skills/SkillManager.h"
#include "game/world/MissionSave.h"
#include "game/world/SceneData.h"
#include "game/world/WorldMgr.h"
#include "tests/game/session/GameMgrTestSupport.h"

namespace tolvarin {
namespace {

using Json = nlohmann::ordered_json;

bool LogHas(const std::string& part) {
  for (const std::string& line : engine::Log::Recent()) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

// A started game with a sound save of it in 档5, in the scene 宿舍.
class SaveCheckTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    LoadMain();
    StepUntilStarted();
    WorldMgr::SwitchScene("宿舍", false, false);
    ASSERT_TRUE(GameMgr::Instance->SaveGame("档5", false, false));
    good = ReadSaveFile("档5").substr(3);
    MessageHelper::PendingInfo().clear();
  }

  // The good save with one change made on its document.
  std::string Changed(const std::function<void(Json&)>& change) const {
    Json doc = Json::parse(good);
    change(doc);
    return doc.dump();
  }

  // The text is refused with the damaged-save message, "Main" does not reload, and the player
  // goes on where they were with the state they had.
  void ExpectRefused(const std::string& label, const std::string& text, const std::string& why) {
    SCOPED_TRACE(label);
    WriteSaveFile("档3", text);
    engine::Log::ClearRecent();
    MessageHelper::PendingAlerts().clear();
    GameMgr* current = GameMgr::Instance;
    const std::string before = StateWithoutPlayTime();
    EXPECT_FALSE(GameMgr::LoadGame("档3"));
    EXPECT_EQ(GameMgr::LoadStr, "");
    Step();
    ASSERT_EQ(GameMgr::Instance, current);
    EXPECT_TRUE(GameMgr::Instance->IsGameStarted());
    ASSERT_EQ(MessageHelper::PendingAlerts().size(), 1u);
    EXPECT_EQ(MessageHelper::PendingAlerts().front(), "存档损坏，无法读取：档3");
    EXPECT_TRUE(LogHas(why)) << "the developer log names " << why;
    ASSERT_NE(WorldMgr::CurrentScene(), nullptr);
    EXPECT_EQ(WorldMgr::CurrentScene()->Name, "宿舍");
    EXPECT_TRUE(StateWithoutPlayTime() == before) << "the running state changed";
  }

  // The running state, without the play time that every frame adds to.
  static std::string StateWithoutPlayTime() {
    GameData copy = GameMgr::RtData();
    copy.PlayTotalTime = 0;
    return engine::json::Write(copy);
  }

  std::string good;
};

// The check reads what the record reader made of the text, so spellings of a key and nulls
// cannot slip past it.
TEST_F(SaveCheckTest, CraftedPartiesAreRefused) {
  std::string playerThenNull = good;
  const std::string after = ",\"IsEquiped\":";
  const size_t at = playerThenNull.find(after);
  ASSERT_NE(at, std::string::npos);
  playerThenNull.insert(at, ",\"npc\":null");
  struct Case {
    std::string label;
    std::string text;
    std::string why;
  };
  const std::vector<Case> cases = {
      {"party in two spellings, the later null", R"({"COMPANION":[{"Npc":{}}],"Companion":null})",
       "Companion"},
      {"player record followed by npc:null", playerThenNull, "Npc"},
      {"party null", R"({"Companion":null})", "Companion"},
      {"party member null", R"({"Companion":[null]})", "Npc"},
      {"player's name null", R"({"Companion":[{"Npc":{"Name":null}}]})", "Npc"},
      {"companion null after the player", R"({"Companion":[{"Npc":{"Name":"主角"}},null]})",
       "Companion[1]"},
  };
  for (const Case& c : cases)
    ExpectRefused(c.label, c.text, c.why);
}

TEST_F(SaveCheckTest, KeyGivenTwiceIsRefusedNamingIt) {
  std::string text = good;
  const size_t at = text.find("\"EggCount\":");
  ASSERT_NE(at, std::string::npos);
  text.insert(at, "\"eggcount\":5,");
  ExpectRefused("EggCount twice", text, "eggcount");
}

TEST_F(SaveCheckTest, ClocksAndCountsOutOfRangeAreRefused) {
  auto person = [](const std::string& name) { return Json{{"Name", name}}; };
  auto member = [&](const std::string& name, bool equiped) {
    return Json{{"Npc", person(name)}, {"IsEquiped", equiped}};
  };
  struct Case {
    std::string label;
    std::function<void(Json&)> change;
    std::string why;
  };
  const std::vector<Case> cases = {
      {"hour 24", [](Json& d) { d["Time"]["Hour"] = 24; }, "$.Time.Hour"},
      {"hour -1", [](Json& d) { d["Time"]["Hour"] = -1; }, "$.Time.Hour"},
      {"day -1", [](Json& d) { d["Time"]["Day"] = -1; }, "$.Time.Day"},
      {"day past the last", [](Json& d) { d["Time"]["Day"] = TimeData::MaxDay + 1; }, "$.Time.Day"},
      {"day at the int limit", [](Json& d) { d["Time"]["Day"] = INT_MAX; }, "$.Time.Day"},
      {"bounty board clock", [](Json& d) { d["XuanShangTime"]["Hour"] = 99; },
       "$.XuanShangTime.Hour"},
      {"shop restock clock", [](Json& d) { d["Trades"][0]["LastRefresh"]["Day"] = -7; },
       "$.Trades[0].LastRefresh.Day"},
      {"six in the battle party",
       [&](Json& d) {
         for (int i = 0; i < 5; ++i)
           d["Companion"].push_back(member("同伴" + std::to_string(i), true));
       },
       "battle party"},
      {"a hundred and one party members",
       [&](Json& d) {
         for (int i = 0; i < SaveGuard::MaxPartyMembers; ++i)
           d["Companion"].push_back(member("同伴" + std::to_string(i), false));
       },
       "party members"},
      {"tens of thousands of people",
       [&](Json& d) {
         for (int i = 0; i < 20000; ++i)
           d["Npcs"].push_back(person("路人" + std::to_string(i)));
       },
       "$.Npcs"},
      {"tens of thousands of item slots",
       [](Json& d) {
         Json& slots = d["Companion"][0]["Npc"]["Backpack"]["ItemSlots"];
         for (int i = 0; i < 20000; ++i)
           slots.push_back(Json{{"Id", 1}, {"Num", 1}});
       },
       "ItemSlots"},
      {"tens of thousands of equipment slots",
       [](Json& d) {
         Json& slots = d["Companion"][0]["Npc"]["Backpack"]["EquipSlots"];
         for (int i = 0; i < 20000; ++i)
           slots.push_back(Json::object());
       },
       "EquipSlots"},
  };
  for (const Case& c : cases)
    ExpectRefused(c.label, Changed(c.change), c.why);
}

// Numbers without a range of their own are brought within ±1e9, and levels to 0 or more, so that
// the game's sums and products on them cannot overflow; the save still loads.
TEST(SaveGuardTest, NumbersBeyondAThousandMillionAreBroughtWithinIt) {
  const std::string text =
      R"({"Companion":[{"Npc":{"Name":"主角","Feeling":2147483647,"SkillPoint":-2147483648}}],)"
      R"("Npcs":[{"Name":"路人","Good":1500000000,"Level":-3}],"EquipId":2147483647,"WorldLevel":-2000000000,)"
      R"("Missions":{"整理杂书":{"Triggers":[{"Key":"次数","Value":2147483647}]}},)"
      R"("GuaJiCards":[{"Id":1,"StartTime":-9223372036854775807}]})";
  GameData read;
  engine::Log::ClearRecent();
  ASSERT_TRUE(SaveGuard::ReadSave(text, read).IsOk());
  EXPECT_EQ(read.Companion[0].Npc.Feeling, 1'000'000'000);
  EXPECT_EQ(read.Companion[0].Npc.SkillPoint, -1'000'000'000);
  EXPECT_EQ(read.Npcs[0].Good, 1'000'000'000);
  EXPECT_EQ(read.Npcs[0].GetLevel(), 0);
  EXPECT_EQ(read.EquipId, 1'000'000'000);
  EXPECT_EQ(read.GetWorldLevel(), -1'000'000'000);
  EXPECT_EQ(read.Missions.Find("整理杂书")->Triggers[0].Value, 1'000'000'000);
  EXPECT_EQ(read.GuaJiCards[0].StartTime, -(int64_t{1} << 62));
  EXPECT_TRUE(LogHas("8 number(s)"));
  EXPECT_TRUE(LogHas("$.Companion[0].Npc.Feeling"));
}

// Sets every plain whole number of a record to `to`, except those with a range of their own
// (clocks, item counts) and properties (levels and the like clamp themselves).
void SetEveryNumber(const engine::json::TypeInfo& type, void* value, int to) {
  using engine::json::Kind;
  switch (type.GetKind()) {
    case Kind::Int:
      *static_cast<int*>(value) = to;
      return;
    case Kind::Record:
      for (const engine::json::MemberInfo& member : type.Record()->Members()) {
        if (member.Name == "Hour" || member.Name == "Day" || member.Name == "Num") continue;
        if (void* address = member.Address(value)) SetEveryNumber(*member.Type, address, to);
      }
      return;
    case Kind::Array:
      for (size_t i = 0; i < type.Size(value); ++i) {
        if (void* item = type.At(value, i)) SetEveryNumber(*type.Element(), item, to);
      }
      return;
    case Kind::Map:
      for (const std::string& key : type.Keys(value))
        SetEveryNumber(*type.Element(), type.FindKey(value, key), to);
      return;
    default:
      return;
  }
}

// A save whose every number sits at the edge the check lets through loads, plays and saves
// again; under the sanitizers of CI any overflow on the way would stop the test.
TEST_F(SaveCheckTest, ASaveOfExtremeNumbersPlaysAndSavesAgain) {
  GameMgr::RtData().Missions.Set("整理杂书", MissionSave{});
  GameMgr::RtData().Missions.Find("整理杂书")->Triggers = {{"次数", 1}, {"完成时限", 5}};
  GameMgr::RtData().Missions.Find("整理杂书")->MissionState = MissionState::ACCEPTED;
  GameMgr::RtData().SpecialTags = {{"见过社长", 2}};
  ASSERT_TRUE(GameMgr::Instance->SaveGame("档5", false, false));
  const GameData sound = GameMgr::RtData();
  for (const int edge : {1'000'000'000, -1'000'000'000}) {
    SCOPED_TRACE(edge);
    GameData extreme = sound;
    SetEveryNumber(engine::json::TypeOf<GameData>(), &extreme, edge);
    WriteSaveFile("档7", engine::json::Write(extreme));
    ASSERT_TRUE(GameMgr::LoadGame("档7"));
    Step();
    StepUntilStarted();
    EXPECT_EQ(GameMgr::Player().Feeling, edge);

    NpcData& player = GameMgr::Player();
    WorldMgr::AddHour(30, true);
    MyHelper::AddExp(1000, player, true);
    MyHelper::AddMoney(1e9f, true);
    MyHelper::AddFame(INT_MAX, true);
    MyHelper::AddGood(INT_MIN, true);
    MyHelper::AddTp(INT_MAX, true);
    MyHelper::AddFeeling(GameMgr::RtData().Npcs[1].Name, INT_MAX, true);
    InventoryMgr::AddItem("矿泉水", true, "");
    NpcData total = NpcMgr::GetNpcTotal(player, false);
    (void)total;
    if (!player.Skills.empty()) SkillManager::RemoveSkill(player.Skills[0].Id);
    (void)GameMgr::ParseGameString("{使命必达0}{矿泉水}{周铁山}");
    WorldMgr::SwitchScene("校园", true, true);

    EXPECT_GE(GameMgr::RtData().Time.Hour, 0);
    EXPECT_LE(GameMgr::RtData().Time.Hour, 23);
    ASSERT_TRUE(GameMgr::Instance->SaveGame("档8", false, false));
    MessageHelper::PendingAlerts().clear();
    ASSERT_TRUE(GameMgr::LoadGame("档8")) << "the game reads back what it wrote";
    Step();
    StepUntilStarted();
  }
}

TEST(SaveGuardTest, OnlyTheTwelveSlotNames) {
  EXPECT_EQ(SaveGuard::SlotNames.front(), "自动存档");
  EXPECT_EQ(SaveGuard::SlotNames[1], "快速存档");
  EXPECT_EQ(SaveGuard::SlotNames.back(), "档10");
  for (std::string_view name : SaveGuard::SlotNames)
    EXPECT_TRUE(SaveGuard::IsSlotName(name)) << name;
  for (const char* name : {"prefs", "settings", "System", "档0", "档11", "档01", "档 1", " 档1",
                           "自动存档 ", "存档", "quick", "档1.json", "", "档"}) {
    EXPECT_FALSE(SaveGuard::IsSlotName(name)) << name;
  }
}

TEST_F(SaveCheckTest, OtherNamesNeverReachAPath) {
  SystemData settings;
  settings.IsAutoSave = false;
  ASSERT_TRUE(SystemData::SaveSystem(settings).IsOk());
  const auto filesBefore = engine::Files::List(data.Path());
  for (const std::string name : {"prefs", "settings", "System", "档0", "档11", "存档", "quick"}) {
    SCOPED_TRACE(name);
    engine::Log::ClearRecent();
    MessageHelper::PendingInfo().clear();
    EXPECT_EQ(GameMgr::FullSavePath(name), "");
    EXPECT_FALSE(GameMgr::HaveSave(name));
    EXPECT_FALSE(GameMgr::Instance->SaveGame(name, true, true));
    ASSERT_FALSE(MessageHelper::PendingInfo().empty());
    EXPECT_EQ(MessageHelper::PendingInfo().back().Text, "存档失败！");
    EXPECT_TRUE(LogHas("SaveGame: refused the slot name"));
    engine::Log::ClearRecent();
    EXPECT_FALSE(GameMgr::LoadGame(name));
    EXPECT_TRUE(LogHas("LoadGame: refused the slot name"));
  }
  EXPECT_EQ(engine::Files::List(data.Path()), filesBefore);
  engine::Prefs::Reload();
  SystemData loaded;
  SystemData::LoadSystem(loaded);
  EXPECT_FALSE(loaded.IsAutoSave) << "the settings are untouched";
}

TEST_F(SaveCheckTest, SettingsLiveWhereNoSlotCanLand) {
  ASSERT_TRUE(SystemData::SaveSystem(SystemData{}).IsOk());
  EXPECT_TRUE(std::filesystem::exists(data.Path() / "settings" / "prefs.json"));
  EXPECT_FALSE(std::filesystem::exists(data.Path() / "prefs.json"));
  // Every slot's file lies beside the settings folder, never in it.
  for (std::string_view slot : SaveGuard::SlotNames) {
    const std::filesystem::path path = GameMgr::FullSavePath(std::string(slot));
    EXPECT_EQ(path.parent_path(), data.Path()) << slot;
  }
}

TEST_F(SaveCheckTest, SettingsOfAnOlderDataFolderAreStillRead) {
  const std::filesystem::path settings = data.Path() / "settings";
  std::filesystem::remove_all(settings);
  ASSERT_TRUE(engine::Files::WriteTextAtomic(data.Path() / "prefs.json",
                                             R"({"System":"{\"IsAutoSave\":false,\"Area\":4}"})"));
  engine::Prefs::Reload();
  SystemData loaded;
  SystemData::LoadSystem(loaded);
  EXPECT_FALSE(loaded.IsAutoSave);
  EXPECT_EQ(loaded.Area, 4);
  // The next store writes the new place, which is read from then on.
  loaded.Area = 5;
  ASSERT_TRUE(SystemData::SaveSystem(loaded).IsOk());
  EXPECT_TRUE(std::filesystem::exists(settings / "prefs.json"));
  engine::Prefs::Reload();
  SystemData again;
  SystemData::LoadSystem(again);
  EXPECT_EQ(again.Area, 5);
}

// The fallback when a save names no known scene looks at each scene and entry once; the time it
// takes is measured in bench/ (BM_LoadManySceneSave).
TEST_F(SaveCheckTest, SixtyThousandScenesWithAnUnknownSceneEnterTheOnlyRoot) {
  constexpr int kScenes = 60000;
  const std::string text = Changed([](Json& d) {
    Json scenes = Json::array();
    // Scene k holds scene k-1 as a place, so only the last one is a root.
    for (int k = 0; k < kScenes; ++k) {
      Json scene{{"Name", "场景" + std::to_string(k)}};
      if (k > 0) {
        scene["Contents"] =
            Json::array({Json{{"Type", 0}, {"Name", "场景" + std::to_string(k - 1)}}});
      }
      scenes.push_back(std::move(scene));
    }
    d["Scenes"] = std::move(scenes);
    d["SceneName"] = "不存在的地方";
  });
  WriteSaveFile("档6", text);
  ASSERT_TRUE(GameMgr::LoadGame("档6"));
  Step();
  StepUntilStarted();
  ASSERT_NE(WorldMgr::CurrentScene(), nullptr);
  EXPECT_EQ(WorldMgr::CurrentScene()->Name, "场景" + std::to_string(kScenes - 1));
  EXPECT_EQ(GameMgr::RtData().Scenes.size(), static_cast<size_t>(kScenes));
}

// The new main scene takes the records LoadGame read: changing the file between the load and
// the start changes nothing.
TEST_F(SaveCheckTest, TheStartTakesTheRecordsTheLoadChecked) {
  ASSERT_TRUE(GameMgr::LoadGame("档5"));
  WriteSaveFile("档5", "not a save");
  Step();
  StepUntilStarted();
  const std::string now = engine::json::Write(GameMgr::RtData());
  EXPECT_TRUE(now == good) << "the loaded state is the save as written";
  ASSERT_NE(WorldMgr::CurrentScene(), nullptr);
  EXPECT_EQ(WorldMgr::CurrentScene()->Name, "宿舍");
  EXPECT_EQ(GameMgr::LoadStr, "");
}

// A text handed over by a script, not by LoadGame, is still read and checked at the start.
TEST_F(SaveCheckTest, AHandedOverTextIsCheckedAtTheStart) {
  ASSERT_TRUE(GameMgr::LoadGame("档5"));
  GameMgr::LoadStr = R"({"Companion":[{"Npc":{"Name":"主角"}}],"Time":{"Day":2,"Hour":30}})";
  Step();
  for (int i = 0; i < 100 && GameMgr::Instance->StartError().IsOk(); ++i)
    Step();
  EXPECT_FALSE(GameMgr::Instance->IsGameStarted());
  EXPECT_NE(GameMgr::Instance->StartError().Error().find("$.Time.Hour"), std::string::npos)
      << GameMgr::Instance->StartError().Error();
}

}  // namespace
}  // namespace tolvarin
