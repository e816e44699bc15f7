/*
 * Tests the save list, the settings window and the helpers beneath them. The plain TEST cases call
 * the slot, display and summary helpers directly with tables of inputs, while the TEST_F cases
 * start a game, write slot files and drive the windows by flipping toggles and clicking grids.
 * Results are read back from labels, the confirm window, pending messages, the active scene or the
 * stored data. Slot files, the system settings and the display are shared between steps, so order
 * matters: a game is started before anything is saved, and a slot is written before the list that
 * is to show it is opened.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/app/Display.h"
#include "engine/io/Files.h"
#include "engine/json/Reflect.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/Toggle.h"
#include "game/base/MessageHelper.h"
#include "game/base/Templates.h"
#include "game/session/GameMgr.h"
#include "game/session/SaveGuard.h"
#include "game/session/SystemData.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/ConfirmWindow.h"
#include "game/ui/save/DisplaySettings.h"
#include "game/ui/save/SaveGrid.h"
#include "game/ui/save/SaveSlots.h"
#include "game/ui/save/SaveSummaryReader.h"
#include "game/ui/save/SaveWindow.h"
#include "game/ui/save/SettingWindow.h"
#include "game/ui/title/StartChooseWindow.h"
#include "tests/game/ui/MainSceneSupport.h"

namespace tolvarin::test {
namespace {

class SaveWindowTest : public MainSceneFixture {
 protected:
  // A started game with character creation answered.
  void StartGame() {
    LoadMain();
    StepUntilStarted();
    // The window may be missing or present but closed, and neither case needs an answer; Confirm
    // is called only on an open one.
    if (auto* choose = UIMgr::GetWnd(StartChooseWindow::WndName)) {
      if (choose->isOpen()) static_cast<StartChooseWindow*>(choose)->Confirm();
    }
    Step(2);
  }

  // Builds the list straight from its prefab under the normal UI layer, then fills it with
  // InitGrid. Returns nullptr when the template yields no SaveWindow, so check the result before
  // use. The title test doesn't use this helper because it needs InitOnlyLoad in place of
  // InitGrid.
  SaveWindow* OpenList() {
    auto* window = dynamic_cast<SaveWindow*>(Templates::Create(
        std::string("Prefabs/") + SaveWindow::TemplateName, *UIMgr::NormalTrans()));
    if (window) window->InitGrid();
    return window;
  }

  // Matches on the slot's exact name and returns nullptr when no grid has it. The tests
  // dereference the result directly, so pass a name from SaveSlots::Names().
  static SaveGrid* GridOf(SaveWindow& window, const std::string& name) {
    for (SaveGrid* grid : window.Grids()) {
      if (grid->saveName == name) return grid;
    }
    return nullptr;
  }

  // Puts raw text in a slot's file without going through SaveGame, which is how a test gets
  // contents the game would not write. The ASSERT needs a void function, and its failure returns
  // from this helper, not from the calling test.
  void WriteSlot(const std::string& name, const std::string& text) {
    ASSERT_TRUE(engine::Files::WriteTextAtomic(GameMgr::FullSavePath(name), text, false));
  }

  // A confirm window can exist without a question pending, so existence alone doesn't count. No
  // window at all counts as not asking.
  static bool AnyConfirmAsking() {
    auto* confirm = UIMgr::GetWnd<ConfirmWindow>();
    return confirm && confirm->IsAsking();
  }
};

TEST(SaveSlotsTest, TwelveSlotsInOrder) {
  // The vector comparison covers order as well as names; the list tests rely on the same order
  // when they compare grid texts.
  const std::vector<std::string> expected = {"自动存档", "快速存档", "档1", "档2", "档3", "档4",
                                             "档5",      "档6",      "档7", "档8", "档9", "档10"};
  EXPECT_EQ(SaveSlots::Names(), expected);
}

TEST(SaveSlotsTest, PlayTimeText) {
  // Fractions are dropped, not rounded: 59.9 gives 59 seconds. 3665 is 3600 + 60 + 5, so 1 hour, 1
  // minute, 5 seconds. Hours run past a day (90061 gives 25) and negative or NaN input reads as
  // zero.
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {0, "0小时0分0秒"},        {59, "0小时0分59秒"},
      {59.9, "0小时0分59秒"},    {60, "0小时1分0秒"},
      {3600, "1小时0分0秒"},     {3665, "1小时1分5秒"},
      {86399, "23小时59分59秒"}, {90061, "25小时1分1秒"},
      {-5, "0小时0分0秒"},       {std::numeric_limits<double>::quiet_NaN(), "0小时0分0秒"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SaveSlots::SecondToHour(c.seconds), c.text) << c.seconds;
  }
}

TEST(SaveSlotsTest, SaveTimeReadsBackOrShowsAsItStands) {
  // The year and the seconds are left out of the label. Text that isn't in the stored time format,
  // the empty string included, comes back unchanged.
  EXPECT_EQ(SaveSlots::SaveTimeText("2026/05/17 21:03:44"), "05/17 21:03");
  EXPECT_EQ(SaveSlots::SaveTimeText("2026/01/02 03:04:05"), "01/02 03:04");
  EXPECT_EQ(SaveSlots::SaveTimeText("昨天晚上"), "昨天晚上");
  EXPECT_EQ(SaveSlots::SaveTimeText(""), "");
}

TEST_F(SaveWindowTest, ListHoldsTwelveSlotsAndShowsASummary) {
  StartGame();
  GameMgr::Player().SetLevel(12);
  GameMgr::RtData().Time.Day = 3;
  // The fraction must vanish in the label: 3665.4 is shown as 1小时1分5秒.
  GameMgr::RtData().PlayTotalTime = 3665.4f;
  // The clock is set just before saving so the time written to the slot is known; its 12 seconds
  // don't appear in the label.
  engine::WallClock::Set(engine::DateTime{2026, 5, 17, 21, 3, 12, 0});
  ASSERT_TRUE(GameMgr::Instance->SaveGame("档3", false, false));

  SaveWindow* window = OpenList();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Grids().size(), 12u);
  std::vector<std::string> names;
  for (SaveGrid* grid : window->Grids())
    names.push_back(grid->Text());
  EXPECT_EQ(names, SaveSlots::Names());
  // The save tab starts on.
  EXPECT_TRUE(window->SaveTab()->IsOn());
  EXPECT_TRUE(window->Grids()[0]->isSave);

  SaveGrid* slot = GridOf(*window, "档3");
  EXPECT_EQ(slot->LevelText(), "12级—3天");
  EXPECT_EQ(slot->TimeText(), "上次保存:05/17 21:03");
  EXPECT_EQ(slot->PlayTimeText(), "游玩时长:1小时1分5秒");
  EXPECT_TRUE(slot->PortraitShown());

  SaveGrid* empty = GridOf(*window, "档4");
  EXPECT_EQ(empty->LevelText(), "");
  // An empty slot says so in the time label and leaves the level and play time blank.
  EXPECT_EQ(empty->TimeText(), "无存档");
  EXPECT_EQ(empty->PlayTimeText(), "");
  EXPECT_FALSE(empty->PortraitShown());

  window->Close();
  Step();
  EXPECT_EQ(UIMgr::NormalTrans()->Find(SaveWindow::TemplateName), nullptr);
}

TEST_F(SaveWindowTest, DamagedSlotsShowAsDamagedAndCanBeSavedOver) {
  StartGame();
  // 档1 has two uses: its text is cut in half for the truncated case, and it is the healthy
  // neighbour checked in each round.
  ASSERT_TRUE(GameMgr::Instance->SaveGame("档1", false, false));
  std::string good;
  ASSERT_TRUE(engine::Files::ReadText(GameMgr::FullSavePath("档1"), good));
  ASSERT_FALSE(good.empty());
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"empty", ""},
      {"not JSON", "这不是存档"},
      {"an array", "[1, 2, 3]"},
      {"wrong shape", R"({"Companion": 5, "Time": "三天"})"},
      {"no player", R"({"Companion": []})"},
      {"over the size cap", std::string(SaveGuard::MaxSaveBytes + 1, ' ')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each round overwrites the save that the previous round's confirmation left in 档2, so every
    // case starts damaged.
    WriteSlot("档2", c.text);
    const SaveSlots::Summary summary = SaveSlots::Read("档2");
    // Damaged is separate from missing: the file still counts as existing, even when it has no
    // bytes.
    EXPECT_TRUE(summary.Exists);
    EXPECT_TRUE(summary.Damaged);

    SaveWindow* window = OpenList();
    ASSERT_NE(window, nullptr);
    SaveGrid* slot = GridOf(*window, "档2");
    EXPECT_EQ(slot->LevelText(), SaveSlots::DamagedText);
    EXPECT_FALSE(slot->PortraitShown());
    // The slots around it are untouched.
    EXPECT_NE(GridOf(*window, "档1")->LevelText().find("级—"), std::string::npos);

    // Loading it keeps the player where they are, with an alert.
    window->LoadTab()->SetIsOn(true);
    EXPECT_FALSE(GameMgr::LoadGame("档2"));

    // Saving over it mends it.
    window->SaveTab()->SetIsOn(true);
    // With the save tab on, the click asks a question; the save itself follows from Confirm below.
    slot->OnClickGrid();
    auto* confirm = UIMgr::GetWnd<ConfirmWindow>();
    ASSERT_TRUE(confirm && confirm->IsAsking());
    EXPECT_EQ(confirm->Message(), "你确定要存档到[档2]吗？");
    confirm->Confirm();
    // No frame is stepped between Confirm and these checks, so both the file and the open grid's
    // label must be updated within the call.
    EXPECT_FALSE(SaveSlots::Read("档2").Damaged);
    EXPECT_NE(slot->LevelText().find("级—"), std::string::npos);
    window->Close();
    Step(3);
  }
  EXPECT_EQ(app->ActiveSceneName(), "Main");
}

TEST_F(SaveWindowTest, AutoSaveSlotRefusesManualSaving) {
  StartGame();
  SaveWindow* window = OpenList();
  ASSERT_NE(window, nullptr);
  // Emptied first so that a line left from starting the game can't be taken for the refusal.
  MessageHelper::PendingInfo().clear();
  GridOf(*window, "自动存档")->OnClickGrid();
  EXPECT_FALSE(GameMgr::HaveSave("自动存档"));
  EXPECT_FALSE(AnyConfirmAsking());
  bool told = false;
  // Any matching line will do, so other messages queued around the refusal don't matter.
  for (const auto& line : MessageHelper::PendingInfo())
    told = told || line.Text == SaveGrid::AutoSaveRefusal;
  EXPECT_TRUE(told);
}

TEST_F(SaveWindowTest, LoadInTheGameAsksFirstAndAnEmptySlotDoesNothing) {
  StartGame();
  ASSERT_TRUE(GameMgr::Instance->SaveGame("档5", false, false));
  SaveWindow* window = OpenList();
  window->LoadTab()->SetIsOn(true);
  EXPECT_FALSE(GridOf(*window, "档5")->isSave);
  // The empty slot is clicked before the filled one; in the other order a question pending from 档5
  // would hide the result.
  GridOf(*window, "档6")->OnClickGrid();
  EXPECT_FALSE(AnyConfirmAsking());
  GridOf(*window, "档5")->OnClickGrid();
  auto* confirm = UIMgr::GetWnd<ConfirmWindow>();
  ASSERT_TRUE(confirm && confirm->IsAsking());
  EXPECT_EQ(confirm->Message(), "你确定要读取[档5]存档吗？请注意保存你当前的进度。");
  confirm->Cancel();
}

TEST_F(SaveWindowTest, TitleListLoadsAtOnce) {
  StartGame();
  GameMgr::Player().SetLevel(7);
  ASSERT_TRUE(GameMgr::Instance->SaveGame("档3", false, false));
  // The save must be made while the game runs; only then is the scene switched to the title.
  ASSERT_TRUE(app->LoadSceneNow(std::string(kTitleScene)).IsOk());
  Step();
  auto* window = dynamic_cast<SaveWindow*>(
      Templates::Create(std::string("Prefabs/") + SaveWindow::TemplateName, *UIMgr::NormalTrans()));
  ASSERT_NE(window, nullptr);
  // Sets the list up for loading alone: the save tab is hidden and the load tab is on from the
  // start.
  window->InitOnlyLoad();
  EXPECT_FALSE(window->SaveTab()->ActiveSelf());
  EXPECT_TRUE(window->LoadTab()->IsOn());
  // rfind from position 0 is a prefix test, so the level is pinned to 7 and the day is left open.
  EXPECT_EQ(GridOf(*window, "档3")->LevelText().rfind("7级—", 0), 0u);
  // An empty slot does nothing.
  GridOf(*window, "档4")->OnClickGrid();
  // Gives a scene change two frames to show itself before the scene is checked.
  Step(2);
  EXPECT_EQ(app->ActiveSceneName(), std::string(kTitleScene));
  GridOf(*window, "档3")->OnClickGrid();
  EXPECT_FALSE(AnyConfirmAsking());
  StepUntilStarted();
  EXPECT_EQ(app->ActiveSceneName(), "Main");
  EXPECT_EQ(GameMgr::Player().GetLevel(), 7);
}

TEST_F(SaveWindowTest, AutoSaveSwitchOutlivesTheProgramAndTheSave) {
  StartGame();
  // Saved while the switch is still on. If loading a save restored the switch, the load further
  // down would turn it back on and the test would fail.
  ASSERT_TRUE(GameMgr::Instance->SaveGame("档1", false, false));
  auto* settings = dynamic_cast<SettingWindow*>(UIMgr::OpenWnd(SettingWindow::WndName));
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->AutoSaveToggle()->IsOn());
  settings->AutoSaveToggle()->SetIsOn(false);
  EXPECT_FALSE(GameMgr::sysData().IsAutoSave);

  // A new program on the same data folder, then the save made with the switch on.
  app.reset();
  // The old program is destroyed by the reset above before this one is built; assigning alone
  // would construct the new one while the old still existed. The new instance also needs its
  // scenes registered before LoadMain.
  app = std::make_unique<engine::App>();
  RegisterGameScenes(*app);
  LoadMain();
  StepUntilStarted();
  // Checked once before the load and once after, which separates reading the stored setting at
  // start from keeping it through a load.
  EXPECT_FALSE(GameMgr::sysData().IsAutoSave);
  ASSERT_TRUE(GameMgr::LoadGame("档1"));
  StepUntilStarted();
  Step(2);
  EXPECT_FALSE(GameMgr::sysData().IsAutoSave);
  // Opened anew, since the earlier pointer came from the program that was destroyed.
  settings = dynamic_cast<SettingWindow*>(UIMgr::OpenWnd(SettingWindow::WndName));
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(settings->AutoSaveToggle()->IsOn());
}

TEST_F(SaveWindowTest, QuickSaveAndLoadAskNothing) {
  StartGame();
  auto* settings = dynamic_cast<SettingWindow*>(UIMgr::OpenWnd(SettingWindow::WndName));
  ASSERT_NE(settings, nullptr);
  // Quick load of an empty slot does nothing.
  settings->QuickLoad();
  Step(2);
  EXPECT_FALSE(AnyConfirmAsking());
  EXPECT_TRUE(GameMgr::Instance->IsGameStarted());

  GameMgr::Player().SetLevel(9);
  settings->QuickSave();
  EXPECT_TRUE(GameMgr::HaveSave("快速存档"));
  EXPECT_FALSE(AnyConfirmAsking());
  // Moves the level away from the saved 9, so finding 9 again can only come from the quick load.
  GameMgr::Player().SetLevel(2);
  settings->QuickLoad();
  EXPECT_FALSE(AnyConfirmAsking());
  Step();
  StepUntilStarted();
  EXPECT_EQ(GameMgr::Player().GetLevel(), 9);

  // Save opens with the save tab on, load with the load tab.
  settings = dynamic_cast<SettingWindow*>(UIMgr::OpenWnd(SettingWindow::WndName));
  SaveWindow* save = settings->OpenSave();
  ASSERT_NE(save, nullptr);
  EXPECT_TRUE(save->SaveTab()->IsOn());
  save->Close();
  SaveWindow* load = settings->OpenLoad();
  ASSERT_NE(load, nullptr);
  EXPECT_TRUE(load->LoadTab()->IsOn());
  EXPECT_FALSE(load->Grids()[0]->isSave);
}

TEST_F(SaveWindowTest, DisplayChoicesAreKeptInTheSettingsEntryAtOnce) {
  StartGame();
  auto* settings = dynamic_cast<SettingWindow*>(UIMgr::OpenWnd(SettingWindow::WndName));
  ASSERT_NE(settings, nullptr);
  ASSERT_TRUE(settings->TextSizeToggle(100)->IsOn());
  EXPECT_FALSE(settings->FullscreenToggle()->IsOn());

  settings->TextSizeToggle(150)->SetIsOn(true);
  EXPECT_FLOAT_EQ(engine::ui::TextScale::Get(), 1.5f);
  // The text sizes exclude each other: turning 150 on turns 100 off.
  EXPECT_FALSE(settings->TextSizeToggle(100)->IsOn());
  settings->FullscreenToggle()->SetIsOn(true);
  EXPECT_TRUE(engine::Display::IsFullscreen());
  settings->FullscreenToggle()->SetIsOn(false);
  // Fixes the starting size so the next step is known: 1600×900 is followed by 1920×1080.
  engine::Display::SetWindowSize(1600, 900);
  settings->NextWindowSize();
  EXPECT_EQ(settings->WindowSizeText(), "窗口大小：1920×1080");

  // The entry as stored, read by a program that has not started a game.
  SystemData stored;
  // Read into a separate object, not from GameMgr's copy. The test calls no save in between, so
  // the toggles and the size button must have stored their choices themselves.
  SystemData::LoadSystem(stored);
  EXPECT_EQ(stored.TextSize, 150);
  EXPECT_FALSE(stored.IsFullscreen);
  EXPECT_EQ(stored.WindowWidth, 1920);
  EXPECT_EQ(stored.WindowHeight, 1080);

  // A save loaded afterwards leaves the display as chosen.
  ASSERT_TRUE(GameMgr::Instance->SaveGame("档1", false, false));
  ASSERT_TRUE(GameMgr::LoadGame("档1"));
  StepUntilStarted();
  EXPECT_EQ(GameMgr::sysData().TextSize, 150);
  settings = dynamic_cast<SettingWindow*>(UIMgr::OpenWnd(SettingWindow::WndName));
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->TextSizeToggle(150)->IsOn());
  // F11 switched without the window: it shows what the screen is.
  engine::Display::ToggleFullscreen();
  settings->Close();
  Step(30);
  settings = dynamic_cast<SettingWindow*>(UIMgr::OpenWnd(SettingWindow::WndName));
  EXPECT_TRUE(settings->FullscreenToggle()->IsOn());
  // The display mode and text scale are set through static calls, so they are put back for the
  // tests that follow.
  engine::Display::SetFullscreen(false);
  engine::ui::TextScale::Set(1.0f);
}

TEST(DisplaySettingsTest, OfferedSizesAndEditedEntries) {
  // An unlisted size goes to the closest one offered: 130 is 5 from 125 and 20 from 150, while 140
  // is 15 from 125 and 10 from 150. Values outside the range end at 100 or 150.
  const struct {
    int stored;
    int shown;
  } texts[] = {{100, 100}, {125, 125}, {150, 150}, {0, 100},
               {-40, 100}, {130, 125}, {140, 150}, {999, 150}};
  for (const auto& c : texts) {
    EXPECT_EQ(DisplaySettings::NearestTextSize(c.stored), c.shown) << c.stored;
  }
  // The next size is the first larger one on offer, and past the largest it wraps to 1280×720. An
  // unlisted 1300×800 therefore goes to 1600×900, and 5000×3000 wraps as 2560×1440 does.
  const struct {
    int w, h, nextW, nextH;
  } sizes[] = {{1280, 720, 1600, 900}, {1600, 900, 1920, 1080}, {2560, 1440, 1280, 720},
               {1300, 800, 1600, 900}, {5000, 3000, 1280, 720}, {320, 200, 1280, 720}};
  for (const auto& c : sizes) {
    const DisplaySettings::Size next = DisplaySettings::NextWindowSize(c.w, c.h);
    EXPECT_EQ(next.Width, c.nextW) << c.w << "x" << c.h;
    EXPECT_EQ(next.Height, c.nextH) << c.w << "x" << c.h;
  }
  EXPECT_EQ(DisplaySettings::SizeText(1280, 720), "1280×720");
  // An entry without the display fields (an older program's) keeps the defaults.
  SystemData old;
  ASSERT_TRUE(engine::json::Read(R"({"IsAutoSave": false})", old).IsOk());
  EXPECT_FALSE(old.IsAutoSave);
  EXPECT_EQ(old.TextSize, 100);
  EXPECT_FALSE(old.IsFullscreen);
  EXPECT_EQ(old.WindowWidth, 1600);
}

TEST(SaveSummaryReaderTest, TakesOnlyTheSummaryAndRefusesWhatIsNotASave) {
  const std::string player = R"({"Npc": {"Level": 12, "Name": "主角"}})";
  // The party holds the player twice so that the check at the end can tell reading the first
  // member from reading the whole list.
  const std::string good =
      "{\"Time\": {\"Day\": 3, \"Hour\": 21}, \"SaveTime\": "
      "\"2026/05/17 21:03:44\", \"PlayTotalTime\": 3665.5, \"PlayerId\": 4, "
      "\"Companion\": [" +
      player + ", " + player + "]}";
  // Keys match regardless of case, which is why "Companion" with "companion" counts as a key given
  // twice. The two Path cases differ by one backslash: after an escaped backslash the quote closes
  // the string, while an escaped quote leaves it open to the end of the text. The last case nests
  // ten levels beyond MaxDepth.
  const struct {
    const char* what;
    std::string text;
    bool ok;
  } cases[] = {
      {"a save", good, true},
      {"behind a byte-order mark", "\xEF\xBB\xBF" + good, true},
      {"keys in another case, braces and quotes inside strings",
       "{\"time\": {\"Day\": 3}, \"Notes\": \"}{ \\\"]\\\\\", \"COMPANION\": [" + player + "]}",
       true},
      {"other members of every kind",
       "{\"A\": [1, -2.5e3, true, false, null, {}, []], " + std::string("\"Companion\": [") +
           player + "]}",
       true},
      {"a string ending in an escaped backslash",
       "{\"Path\": \"C:\\\\\", \"Companion\": [" + player + "]}", true},
      {"a string whose last quote is escaped", "{\"Path\": \"C:\\\"}", false},
      {"truncated", good.substr(0, good.size() - 1), false},
      {"truncated in a string", good.substr(0, good.find("2026") + 2), false},
      {"empty", "", false},
      {"not JSON", "这不是存档", false},
      {"an array", "[1, 2, 3]", false},
      {"the party not a list", R"({"Companion": 5})", false},
      {"no party", R"({"Time": {"Day": 1}})", false},
      {"an empty party", R"({"Companion": []})", false},
      {"the player of the wrong shape", R"({"Companion": [{"Npc": "主角"}]})", false},
      {"the day of the wrong shape", "{\"Time\": \"三天\", \"Companion\": [" + player + "]}",
       false},
      {"a key twice", "{\"Companion\": [" + player + "], \"companion\": [" + player + "]}", false},
      {"text after the save", good + " {}", false},
      {"a bare word", "{\"A\": yes, \"Companion\": [" + player + "]}", false},
      {"a missing value", "{\"A\": , \"Companion\": [" + player + "]}", false},
      {"nested past the limit",
       "{\"A\": " + std::string(SaveSummaryReader::MaxDepth + 10, '[') +
           std::string(SaveSummaryReader::MaxDepth + 10, ']') + ", \"Companion\": [" + player +
           "]}",
       false},
  };
  for (const auto& c : cases) {
    GameData summary;
    // A marker that differs from the 4 in the good save, so a failed read that had already written
    // the id would be noticed.
    summary.PlayerId = -7;
    const engine::Status status = SaveSummaryReader::Read(c.text, summary);
    // The error text is asked for only when the status is a failure.
    EXPECT_EQ(status.IsOk(), c.ok) << c.what << ": " << (status ? "" : status.Error());
    if (!c.ok) {
      EXPECT_EQ(summary.PlayerId, -7) << c.what << ": unchanged on failure";
    }
  }
  GameData summary;
  ASSERT_TRUE(SaveSummaryReader::Read(good, summary).IsOk());
  EXPECT_EQ(summary.Time.Day, 3);
  EXPECT_EQ(summary.SaveTime, "2026/05/17 21:03:44");
  EXPECT_FLOAT_EQ(summary.PlayTotalTime, 3665.5f);
  EXPECT_EQ(summary.PlayerId, 4);
  ASSERT_EQ(summary.Companion.size(), 1u) << "only the player is read";
  EXPECT_EQ(summary.Companion[0].Npc.GetLevel(), 12);
}

TEST_F(SaveWindowTest, TheSummaryOfARealSaveMatchesItsFullRead) {
  StartGame();
  GameMgr::Player().SetLevel(23);
  GameMgr::RtData().Time.Day = 41;
  // One second short of a day, the largest value that still shows 23 hours: 23小时59分59秒.
  GameMgr::RtData().PlayTotalTime = 86399.0f;
  ASSERT_TRUE(GameMgr::Instance->SaveGame("档7", false, false));
  std::string text;
  GameData full;
  // Returns the raw text along with the full data, so the summary below is read from the same text
  // and the two can be compared field by field.
  ASSERT_TRUE(SaveGuard::ReadSaveFile(GameMgr::FullSavePath("档7"), text, full).IsOk());
  GameData summary;
  ASSERT_TRUE(SaveSummaryReader::Read(text, summary).IsOk());
  EXPECT_EQ(summary.Companion[0].Npc.GetLevel(), full.Companion[0].Npc.GetLevel());
  EXPECT_EQ(summary.Time.Day, full.Time.Day);
  EXPECT_EQ(summary.SaveTime, full.SaveTime);
  EXPECT_EQ(summary.PlayerId, full.PlayerId);
  // Goes through the slot name and the file again, covering the labels the list shows as well as
  // the parsed values.
  EXPECT_EQ(SaveSlots::Read("档7").LevelText, "23级—41天");
  EXPECT_EQ(SaveSlots::Read("档7").PlayTimeText, "游玩时长:23小时59分59秒");
}

}  // namespace
}  // namespace tolvarin::test
