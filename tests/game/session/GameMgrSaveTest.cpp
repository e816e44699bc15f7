/*
 * Saves, damages and reloads games through GameMgr, and checks the reading rules of SaveGuard
 * directly on text. The fixture tests start from a running game. A load is accepted or refused at
 * once, but the manager is replaced only at the end of the next frame, so these tests step the app
 * before they look at the result. Refused saves and loads must leave the running game and the file
 * on disk as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/io/Files.h"
#include "engine/json/Reflect.h"
#include "game/base/MessageHelper.h"
#include "game/characters/NpcData.h"
#include "game/session/GameMgr.h"
#include "game/session/SaveGuard.h"
#include "game/world/SceneData.h"
#include "game/world/WorldMgr.h"
#include "tests/game/session/GameMgrTestSupport.h"

namespace tolvarin {
namespace {

using test::GameFixture;

// These three bytes open a save file, so tests drop them with substr(3) before they compare or
// edit the JSON.
const std::string kBom = "\xEF\xBB\xBF";

// Finds part of a line anywhere in the recent log. Lines stay there until ClearRecent, so a loop
// that expects a new line each time has to clear first.
bool LogHas(const std::string& part) {
  for (const std::string& line : engine::Log::Recent()) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

// Unlike LogHas, this wants the whole text of a pending message to match.
bool InfoHas(const std::string& text) {
  for (const auto& line : MessageHelper::PendingInfo()) {
    if (line.Text == text) return true;
  }
  return false;
}

class SaveTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    LoadMain();
    StepUntilStarted();
    // Drops what the start may have announced, so that tests see only their own messages.
    MessageHelper::PendingInfo().clear();
  }
  // Saves through the game, then loads the slot and steps until the new game has started.
  void SaveAndReload(const std::string& slot) {
    ASSERT_TRUE(GameMgr::Instance->SaveGame(slot, true, true));
    ASSERT_TRUE(GameMgr::LoadGame(slot));
    Step();  // the reload happens at the end of this frame
    ASSERT_NE(GameMgr::Instance, nullptr);
    ASSERT_FALSE(GameMgr::Instance->IsGameStarted());  // a fresh manager
    StepUntilStarted();
  }
};

TEST_F(SaveTest, SlotNamesThatPass) {
  std::vector<std::string> slots = {"自动存档", "快速存档"};
  for (int i = 1; i <= 10; ++i)
    slots.push_back("档" + std::to_string(i));
  for (const std::string& slot : slots) {
    EXPECT_EQ(GameMgr::FullSavePath(slot), data.Str() + "/" + slot + ".json");
    EXPECT_FALSE(GameMgr::HaveSave(slot)) << slot;
    EXPECT_TRUE(GameMgr::Instance->SaveGame(slot, false, false)) << slot;
    EXPECT_TRUE(GameMgr::HaveSave(slot)) << slot;
  }
}

// A refused name shows as an empty path, and every call that takes a slot has to refuse it by
// itself. The list covers empty and dot names, both kinds of slash and a line break.
TEST_F(SaveTest, NamesThatAreNotPlainFileNamesNeverReachAPath) {
  const std::vector<std::string> names = {"",       ".",    "..",    "../档1", "a/b",
                                          "/tmp/x", "a\\b", "档\n1", "..\\x"};
  for (const std::string& name : names) {
    // Log and messages are emptied for each name. Otherwise the lines of the first refusal would
    // satisfy the checks for all later names.
    engine::Log::ClearRecent();
    MessageHelper::PendingInfo().clear();
    EXPECT_EQ(GameMgr::FullSavePath(name), "") << name;
    EXPECT_FALSE(GameMgr::HaveSave(name)) << name;
    EXPECT_FALSE(GameMgr::Instance->SaveGame(name, true, true)) << name;
    EXPECT_TRUE(InfoHas("存档失败！")) << name;
    EXPECT_TRUE(LogHas("refused")) << name;
    EXPECT_FALSE(GameMgr::LoadGame(name)) << name;
  }
  EXPECT_TRUE(engine::Files::List(data.Path()).empty());
  // Nothing outside the data folder either.
  EXPECT_FALSE(std::filesystem::exists(data.Path().parent_path() / "档1.json"));
}

TEST_F(SaveTest, SaveWritesTheWholeStateWithAByteOrderMark) {
  engine::WallClock::Set(engine::DateTime{2026, 9, 2, 21, 5, 9, 0});
  ASSERT_TRUE(GameMgr::Instance->SaveGame("档1", true, true));
  EXPECT_EQ(GameMgr::RtData().SaveTime, "2026/09/02 21:05:09");
  const std::string text = ReadSaveFile("档1");
  ASSERT_EQ(text.substr(0, 3), kBom);
  // The running state already holds the new SaveTime here, so equality means that the time was set
  // before the text was written.
  EXPECT_EQ(text.substr(3), engine::json::Write(GameMgr::RtData()));
}

TEST_F(SaveTest, SaveMessages) {
  struct Case {
    bool showInfo;
    bool isInfo;
    bool info;
    bool log;
  };
  // With showInfo off nothing is announced, whatever isInfo says. With it on, isInfo picks the
  // channel: true gives a transient message, false a line in the message log.
  const std::vector<Case> cases = {
      {true, true, true, false}, {true, false, false, true}, {false, true, false, false}};
  for (const Case& c : cases) {
    MessageHelper::PendingInfo().clear();
    const size_t logBefore = MessageHelper::LogLines().size();
    ASSERT_TRUE(GameMgr::Instance->SaveGame("快速存档", c.showInfo, c.isInfo));
    EXPECT_EQ(InfoHas("保存存档:快速存档"), c.info);
    // The message log is not cleared between cases, so its last line could be an old one. It
    // counts only if the log has also grown.
    const bool logged = MessageHelper::LogLines().size() > logBefore &&
                        MessageHelper::LogLines().back() == "存档[快速存档]已保存。";
    EXPECT_EQ(logged, c.log);
  }
}

TEST_F(SaveTest, InterruptedSaveKeepsTheOldFile) {
  ASSERT_TRUE(GameMgr::Instance->SaveGame("档2", false, false));
  const std::string before = ReadSaveFile("档2");
  const std::string saveTime = GameMgr::RtData().SaveTime;
  // Money and clock both change after the good save. A second save that got through would
  // therefore show in the file and in SaveTime.
  GameMgr::Player().SetMoney(12345);
  engine::WallClock::Advance(3600);
  MessageHelper::PendingInfo().clear();
  engine::Files::SetFailBeforeRenameForTests(true);
  EXPECT_FALSE(GameMgr::Instance->SaveGame("档2", true, true));
  // The switch is global and has to go off again before other saves are made.
  engine::Files::SetFailBeforeRenameForTests(false);
  EXPECT_EQ(ReadSaveFile("档2"), before);
  EXPECT_TRUE(InfoHas("存档失败！"));
  EXPECT_FALSE(InfoHas("保存存档:档2"));
  EXPECT_TRUE(LogHas("档2"));
  // The running state does not claim a save that did not happen.
  EXPECT_EQ(GameMgr::RtData().SaveTime, saveTime);
  // No temporary file is left beside it.
  EXPECT_EQ(engine::Files::List(data.Path()), std::vector<std::string>{"档2.json"});
}

TEST_F(SaveTest, RoundTripKeepsEveryField) {
  WorldMgr::SwitchScene("校园", false, false);
  GameMgr::RtData().SpecialTags.push_back({"见过社长", 2});
  GameMgr::RtData().SetWorldLevel(12);
  GameMgr::Player().Exp = 42.5f;
  ASSERT_TRUE(GameMgr::Instance->SaveGame("档1", false, false));
  const std::string saved = ReadSaveFile("档1").substr(3);
  // This saves the same slot once more before loading. The state read back is compared with the
  // text of the first save, so the second save must not differ from it.
  SaveAndReload("档1");
  EXPECT_EQ(engine::json::Write(GameMgr::RtData()), saved);
  EXPECT_EQ(GameMgr::LoadStr, "");
}

TEST_F(SaveTest, LoadedGameEntersItsSceneWithoutSpendingTimeOrStamina) {
  WorldMgr::SwitchScene("宿舍", false, false);
  // Time and stamina are taken after the scene switch, so the comparison covers the save and load
  // alone and not the cost of the switch.
  const TimeData time = GameMgr::RtData().Time;
  const float tp = GameMgr::Player().GetTp();
  SaveAndReload("档1");
  ASSERT_NE(WorldMgr::CurrentScene(), nullptr);
  EXPECT_EQ(WorldMgr::CurrentScene()->Name, "宿舍");
  ASSERT_NE(WorldMgr::CurrentSceneParent(), nullptr);
  EXPECT_EQ(WorldMgr::CurrentSceneParent()->Name, "校园");
  EXPECT_EQ(GameMgr::RtData().Time.Day, time.Day);
  EXPECT_EQ(GameMgr::RtData().Time.Hour, time.Hour);
  EXPECT_FLOAT_EQ(GameMgr::Player().GetTp(), tp);
}

TEST_F(SaveTest, SaveWithoutAKnownSceneEntersTheFirstRootScene) {
  for (const std::string scene : {"", "不存在的地方"}) {
    // Setting the name directly puts a scene into the save that the world never entered: first
    // none at all, then one that does not exist. The second pass runs on the game reloaded by the
    // first.
    GameMgr::RtData().SceneName = scene;
    SaveAndReload("档4");
    ASSERT_NE(WorldMgr::CurrentScene(), nullptr) << scene;
    EXPECT_EQ(WorldMgr::CurrentScene()->Name, "校园");
    EXPECT_EQ(GameMgr::RtData().SceneName, "校园");
    EXPECT_TRUE(LogHas("entering 校园"));
  }
}

TEST_F(SaveTest, LoadingASlotWithoutFileDoesNothing) {
  // A reload would put a new manager in place, so an unchanged pointer after the next frame shows
  // that none was scheduled. A missing file is also silent, while a damaged one raises an alert.
  GameMgr* current = GameMgr::Instance;
  EXPECT_FALSE(GameMgr::LoadGame("档9"));
  Step();
  EXPECT_EQ(GameMgr::Instance, current);
  EXPECT_TRUE(MessageHelper::PendingAlerts().empty());
  EXPECT_TRUE(MessageHelper::PendingInfo().empty());
}

TEST_F(SaveTest, UnreadableSavesAreRefusedBeforeReloading) {
  // A sound save to start the damaged ones from.
  ASSERT_TRUE(GameMgr::Instance->SaveGame("档5", false, false));
  const std::string good = ReadSaveFile("档5").substr(3);
  // Swaps the first occurrence of a piece of the good save. A piece that is not found fails the
  // test, because the case would otherwise run on undamaged text.
  auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string text = good;
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  };
  struct Case {
    std::string label;
    std::string text;
    std::string why;  // part of the developer-log line
  };
  // Where no field can be blamed, the log is only expected to name the slot, 档3. The last case
  // adds MaxSaveBytes blanks to a good save: JSON allows trailing blanks, so size is the only
  // reason to refuse it.
  const std::vector<Case> cases = {
      {"empty", "", "empty"},
      {"only a byte-order mark", kBom, "empty"},
      {"blank", "  \n ", "empty"},
      {"truncated", good.substr(0, good.size() / 2), "档3"},
      {"not an object", "[1,2,3]", "档3"},
      {"wrong kind of value", replaced("\"EggCount\":1", "\"EggCount\":\"many\""), "EggCount"},
      {"huge number", replaced("\"EggCount\":1", "\"EggCount\":1e999"), "档3"},
      {"no party", R"({"Companion":[]})", "Companion"},
      {"no player record", R"({"Companion":[{"IsEquiped":true}]})", "Npc"},
      {"player record null", R"({"Companion":[{"Npc":null}]})", "Npc"},
      {"count zero",
       replaced("\"ItemSlots\":[{\"Id\":1,\"Num\":1}", "\"ItemSlots\":[{\"Id\":1,\"Num\":0}"),
       "Num"},
      {"count negative",
       replaced("\"ItemSlots\":[{\"Id\":1,\"Num\":1}", "\"ItemSlots\":[{\"Id\":1,\"Num\":-4}"),
       "Num"},
      {"count too large",
       replaced("\"ItemSlots\":[{\"Id\":1,\"Num\":1}", "\"ItemSlots\":[{\"Id\":1,\"Num\":10000}"),
       "Num"},
      {"too large", good + std::string(SaveGuard::MaxSaveBytes, ' '), "16 MiB"},
  };
  for (const Case& c : cases) {
    WriteSaveFile("档3", c.text);
    engine::Log::ClearRecent();
    MessageHelper::PendingAlerts().clear();
    GameMgr* current = GameMgr::Instance;
    EXPECT_FALSE(GameMgr::LoadGame("档3")) << c.label;
    EXPECT_EQ(GameMgr::LoadStr, "") << c.label;
    // Gives a wrongly scheduled reload the chance to happen before the manager is compared.
    Step();
    EXPECT_EQ(GameMgr::Instance, current) << c.label;
    EXPECT_TRUE(GameMgr::Instance->IsGameStarted()) << c.label;
    ASSERT_EQ(MessageHelper::PendingAlerts().size(), 1u) << c.label;
    EXPECT_EQ(MessageHelper::PendingAlerts().front(), "存档损坏，无法读取：档3") << c.label;
    EXPECT_TRUE(LogHas(c.why)) << c.label;
    // Refusing a save must not delete or rewrite it.
    EXPECT_EQ(ReadSaveFile("档3"), c.text) << c.label;
  }
}

// A save cut off anywhere (a full disk, a copy that stopped) is refused, never half-read.
TEST_F(SaveTest, TruncatedRealSaveIsRefusedAtEveryCut) {
  ASSERT_TRUE(GameMgr::Instance->SaveGame("档1", false, false));
  const std::string text = ReadSaveFile("档1");
  ASSERT_GT(text.size(), 1000u);
  // Keeps the number of cuts to about 400 at most, whatever the size. A save of 4000 bytes gives a
  // step of 4000 / 400 + 1 = 11, so it is cut at 0, 11, 22 and so on.
  const size_t step = text.size() / 400 + 1;
  for (size_t cut = 0; cut < text.size() - 1; cut += step) {
    GameData target;
    // A marker value: if it survives, the refused read did not touch the target.
    target.EggCount = 42;
    engine::Status status = SaveGuard::ReadSave(std::string_view(text).substr(0, cut), target);
    ASSERT_FALSE(status.IsOk()) << "cut at byte " << cut;
    ASSERT_FALSE(status.Error().empty());
    ASSERT_EQ(target.EggCount, 42) << "cut at byte " << cut;
  }
  GameData whole;
  EXPECT_TRUE(SaveGuard::ReadSave(text, whole).IsOk());
}

// Three values are read and slots 3 to 49 are filled with zeros. The text has no byte-order mark,
// so the mark is optional when reading.
TEST(SaveGuardTest, StatisticsArePaddedToFiftySlots) {
  GameData read;
  const std::string text = R"({"Companion":[{"Npc":{"Name":"主角"}}],"Statistics":[1,2,3]})";
  ASSERT_TRUE(SaveGuard::ReadSave(text, read).IsOk());
  ASSERT_EQ(read.Statistics.size(), 50u);
  EXPECT_EQ(read.Statistics[2], 3.0f);
  EXPECT_EQ(read.Statistics[49], 0.0f);
}

TEST(SaveGuardTest, RefusalLeavesTheTargetUnchanged) {
  GameData target;
  target.EggCount = 7;
  // EggCount stands before the faulty party in the text. A reader that filled the target as it
  // went would leave 3 here instead of 7.
  EXPECT_FALSE(SaveGuard::ReadSave(R"({"EggCount":3,"Companion":[]})", target).IsOk());
  EXPECT_EQ(target.EggCount, 7);
}

TEST(SaveGuardTest, KeysMatchIgnoringCaseLikeTheReader) {
  GameData read;
  // Both the required party and its player record are spelt in lower case. The check for required
  // keys must find them, and the values must still land in the fields.
  ASSERT_TRUE(SaveGuard::ReadSave(R"({"companion":[{"npc":{"Name":"主角"}}]})", read).IsOk());
  ASSERT_EQ(read.Companion.size(), 1u);
  EXPECT_EQ(read.Companion[0].Npc.Name, "主角");
}

}  // namespace
}  // namespace tolvarin
