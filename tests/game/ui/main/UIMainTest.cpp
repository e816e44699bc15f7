/*
 * Runs the real main screen and checks that its read-outs agree with the game state: clock, money,
 * stamina, player name, level, portrait and the buttons of the bottom bar. The tests change the
 * state through the game's own helpers or directly in the records, then read the labels. Changes
 * made through the helpers are expected at once, while direct writes to the player's name, level
 * or picture get a step first. The tests at the end need no scene and check how an hour maps to a
 * day period and a sky colour.
 */
#include "game/ui/UIMain.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiQuery.h"
#include "game/base/Templates.h"
#include "game/characters/MyHelper.h"
#include "game/ui/icons/IconView.h"
#include "game/ui/main/DayPeriod.h"
#include "game/ui/main/UIBottomFunction.h"
#include "game/ui/main/UITime.h"
#include "game/ui/scene/UIScene.h"
#include "game/ui/scene/UISceneGrid.h"
#include "game/ui/widgets/UIMoneyText.h"
#include "game/ui/widgets/UITpText.h"
#include "tests/game/ui/main/MainScreenFixture.h"

namespace tolvarin::test {
namespace {

class UIMainTest : public MainScreenFixture {};

TEST_F(UIMainTest, FrameIsPlacedInTheFixedLayerAndRegistered) {
  UIMain& frame = Main();
  EXPECT_EQ(frame.Parent(), UIMgr::FixedTrans());
  EXPECT_TRUE(frame.isOpen());
  EXPECT_EQ(UIMgr::OpenWnd(UIPanelEnum::UIMain), &frame);
  EXPECT_EQ(frame.Background(), nullptr);
}

TEST_F(UIMainTest, ClockShowsDayHourAndTimeOfDayAndFollowsTheClock) {
  UITime& clock = Main().Clock();
  // A new game starts on day 0 at 18 o'clock.
  EXPECT_EQ(clock.DayText().Text(), "第0天");
  EXPECT_EQ(clock.HourText().Text(), "18时");
  EXPECT_EQ(clock.PeriodText().Text(), "黄昏");

  // 18 + 8 = 26, so the day goes up by one and the hour wraps to 2. No step follows, so the labels
  // have to change within the call.
  WorldMgr::AddHour(8);
  EXPECT_EQ(clock.DayText().Text(), "第1天");
  EXPECT_EQ(clock.HourText().Text(), "2时");
  EXPECT_EQ(clock.PeriodText().Text(), "夜晚");

  WorldMgr::AddHour(7);
  EXPECT_EQ(clock.HourText().Text(), "9时");
  EXPECT_EQ(clock.PeriodText().Text(), "白天");
}

TEST_F(UIMainTest, ReadoutsFollowMoneyAndStamina) {
  UIMain& frame = Main();
  EXPECT_EQ(frame.MoneyText().Text(), "金钱 3000");
  Player().MaxTp = 100;
  Player().SetTp(60);

  // 3000 - 499.6 leaves 2500.4, which is shown as whole money.
  MyHelper::AddMoney(-499.6f, false);
  EXPECT_EQ(frame.MoneyText().Text(), "金钱 2500");
  MyHelper::AddTp(-7, false);
  EXPECT_EQ(frame.TpText().Text(), "体力 53/100");

  // A walk costs a point of stamina: the read-out and the clock both move.
  UseWorld({Scene("校园", {Entry("操场")}), Scene("操场")}, "校园");
  // Pressing the name of the first entry walks there: stamina goes from 53 to 52 and the hour from
  // 18 to 19.
  Click(Main().Scene().PoolAt(0).NameButton());
  EXPECT_EQ(frame.TpText().Text(), "体力 52/100");
  EXPECT_EQ(frame.Clock().HourText().Text(), "19时");
}

TEST_F(UIMainTest, LoadedGameShowsItsOwnClockMoneyAndStamina) {
  // 3000 - 1766 = 1234, a sum that a newly started game would not show by chance.
  MyHelper::AddMoney(-1766, false);
  Player().MaxTp = 100;
  Player().SetTp(42);
  GameMgr::RtData().Time.Set(5, 9);
  ASSERT_TRUE(GameMgr::Instance->SaveGame("档1", false, false));

  ASSERT_TRUE(GameMgr::LoadGame("档1"));
  Step();  // the main scene is built again at the end of this frame
  StepUntilStarted();
  // Fetched only after the reload, because the main scene is built anew and a frame taken earlier
  // would belong to the old one.
  UIMain& frame = Main();
  EXPECT_EQ(frame.MoneyText().Text(), "金钱 1234");
  EXPECT_EQ(frame.TpText().Text(), "体力 42/100");
  EXPECT_EQ(frame.Clock().DayText().Text(), "第5天");
  EXPECT_EQ(frame.Clock().HourText().Text(), "9时");
}

TEST_F(UIMainTest, PlayerNameAndLevelFollowThePlayer) {
  UIMain& frame = Main();
  EXPECT_EQ(frame.PlayerNameText().Text(), Player().Name);
  Player().Name = "沈青禾";
  Player().SetLevel(7);
  // Name and level were written straight into the record, so the frame needs a step to pick them
  // up.
  Step();
  EXPECT_EQ(frame.PlayerNameText().Text(), "沈青禾");
  EXPECT_EQ(frame.PlayerLevelText().Text(), "等级 7");
}

TEST_F(UIMainTest, PortraitFollowsAChosenPictureUnderTheSameNameAndLevel) {
  auto* portrait = dynamic_cast<IconView*>(Main().FindDeep("Portrait"));
  ASSERT_NE(portrait, nullptr);
  GameMgr::RtData().PlayerId = 2;
  Step();
  EXPECT_EQ(portrait->Path(), "Icons/Npcs/AAPlayer2");
  GameMgr::RtData().PlayerId = 5;
  Step();
  EXPECT_EQ(portrait->Path(), "Icons/Npcs/AAPlayer5");
}

TEST_F(UIMainTest, BottomBarShowsOnlyWindowsThatExist) {
  UIBottomFunction& bar = Main().BottomBar();
  const std::string path = "Prefabs/MapWindow";
  // Without a template under this path the bar has no window to open, and the button must hide.
  Templates::Unregister(path);
  bar.Refresh();
  engine::ui::Button* map = bar.ButtonFor("MapWindow");
  ASSERT_NE(map, nullptr);
  EXPECT_FALSE(map->ActiveSelf());
  EXPECT_EQ(engine::ui::FindButtonByText(app->Root(), "地图"), nullptr);

  // A plain BaseWindow is enough here, since the bar needs no more than a template registered
  // under the path.
  Templates::Register(path, [] {
    auto window = std::make_unique<BaseWindow>("MapWindow");
    window->Width = 600;
    window->Height = 400;
    return window;
  });
  bar.Refresh();
  Step();
  ASSERT_TRUE(map->ActiveInHierarchy());
  Click(*map);
  BaseWindow* opened = UIMgr::GetWnd("MapWindow");
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(opened->isOpen());
  Templates::Unregister(path);
}

struct PeriodCase {
  int Hour;
  DayPeriod Period;
};

class DayPeriodTest : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(DayPeriodTest, HourFallsIntoItsPeriod) {
  EXPECT_EQ(PeriodOfHour(GetParam().Hour), GetParam().Period);
}

// The cases sit on both sides of each border: dawn is 5 to 7, day 8 to 16, dusk 17 to 19, and
// night runs from 20 through midnight to 4. Hour 26 counts as 2.
INSTANTIATE_TEST_SUITE_P(
    Edges, DayPeriodTest,
    ::testing::Values(PeriodCase{4, DayPeriod::Night}, PeriodCase{5, DayPeriod::Dawn},
                      PeriodCase{7, DayPeriod::Dawn}, PeriodCase{8, DayPeriod::Day},
                      PeriodCase{16, DayPeriod::Day}, PeriodCase{17, DayPeriod::Dusk},
                      PeriodCase{19, DayPeriod::Dusk}, PeriodCase{20, DayPeriod::Night},
                      PeriodCase{0, DayPeriod::Night},
                      // An hour past 23 (a long advance) wraps.
                      PeriodCase{26, DayPeriod::Night}, PeriodCase{-1, DayPeriod::Night}));

TEST(SkyOfHour, NightIsDarkerThanDay) {
  // The weights add up to 1, so white with components of 1 gives 1 and black gives 0.
  auto luminance = [](const engine::Color& c) { return 0.3f * c.R + 0.59f * c.G + 0.11f * c.B; };
  EXPECT_LT(luminance(SkyOfHour(23).Top), 0.3f);
  EXPECT_GT(luminance(SkyOfHour(12).Top), 0.7f);
  EXPECT_LT(luminance(SkyOfHour(23).Top), luminance(SkyOfHour(18).Top));
}

}  // namespace
}  // namespace tolvarin::test
