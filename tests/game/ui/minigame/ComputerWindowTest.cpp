/*
 * Plays the computer window's card game and opens its story chapters, checking the rules that tie
 * them to the player's money and dialogue tags. Open waits out the start-up before a test touches
 * the panels; panel 0 holds the card game and panel 1 the chapters. A game runs from StartCardGame
 * until all pairs are matched or the time is up, and until then it blocks both a restart and
 * closing. Refusals are read from the pending messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/WallClock.h"
#include "engine/ui/Label.h"
#include "game/base/MessageHelper.h"
#include "game/dialogue/DialogMgr.h"
#include "game/session/GameMgr.h"
#include "game/ui/UIMgr.h"
#include "game/ui/minigame/ComputerWindow.h"
#include "tests/game/ui/main/MainScreenFixture.h"

namespace tolvarin::test {
namespace {

class ComputerWindowTest : public MainScreenFixture {
 protected:
  // Looks through all messages still pending, so a test that expects the same text twice has to
  // clear the list in between.
  static bool Said(const std::string& text) {
    for (const auto& line : MessageHelper::PendingInfo()) {
      if (line.Text == text) return true;
    }
    return false;
  }
  ComputerWindow& Open() {
    auto* w = dynamic_cast<ComputerWindow*>(UIMgr::OpenWnd(ComputerWindow::WndName));
    EXPECT_NE(w, nullptr);
    // 64 steps make a second; the six extra ones leave a margin after the start-up.
    Step(70);  // the 1 s start-up
    return *w;
  }
  static std::string Countdown(ComputerWindow& w) {
    // A missing label gives an empty text, so the comparison fails instead of the test crashing.
    auto* label = dynamic_cast<engine::ui::Label*>(w.FindDeep("Countdown"));
    return label ? label->Text() : std::string();
  }
};

TEST(ComputerRulesTest, DifficultiesAndPlayTime) {
  struct Level {
    int Index;
    float Limit;
    int Reward;
  };
  // Indexes outside 0 to 3 have neither a time limit nor a reward.
  const Level levels[] = {{0, 19, 40}, {1, 16, 50}, {2, 14, 60},
                          {3, 12, 80}, {4, 0, 0},   {-1, 0, 0}};
  for (const Level& l : levels) {
    EXPECT_EQ(ComputerWindow::TimeLimit(l.Index), l.Limit) << l.Index;
    EXPECT_EQ(ComputerWindow::Reward(l.Index), l.Reward) << l.Index;
  }
  // Hours do not roll over into days: 90061 = 25 * 3600 + 60 + 1 reads as 25 hours, 1 minute and 1
  // second.
  const std::pair<double, const char*> times[] = {{0, "0小时0分0秒"},
                                                  {59, "0小时0分59秒"},
                                                  {3665, "1小时1分5秒"},
                                                  {3725, "1小时2分5秒"},
                                                  {90061, "25小时1分1秒"}};
  for (const auto& [seconds, text] : times)
    EXPECT_EQ(ComputerWindow::SecondToHour(seconds), text);
}

TEST_F(ComputerWindowTest, ACardGameIsNeitherRestartedNorClosedAndItsCountDownPausesElsewhere) {
  ComputerWindow& w = Open();
  w.OpenGamePanel(0);
  w.StartCardGame(4);
  w.StartCardGame(-1);
  EXPECT_FALSE(w.isCardStart) << "no difficulty 4 or -1";

  w.StartCardGame(3);
  ASSERT_TRUE(w.isCardStart);
  EXPECT_EQ(w.cardTime, 12.0f);
  // Difficulty 0 would pay 40 instead of 80, so a refused start must leave the type of the running
  // game alone.
  w.StartCardGame(0);
  EXPECT_TRUE(Said("正在游戏中……"));
  EXPECT_EQ(w.cardType, 3) << "the reward stays the one the game started with";

  Step(64);
  const float afterOne = w.cardTime;
  // One step is 1/64 s, so the tolerance allows for about three steps.
  EXPECT_NEAR(afterOne, 11.0f, 0.05f);
  EXPECT_NE(Countdown(w).find("倒计时:11."), std::string::npos) << Countdown(w);
  w.OpenGamePanel(1);
  Step(128);
  EXPECT_EQ(w.cardTime, afterOne) << "paused while the chapters are shown";
  w.OpenGamePanel(0);

  // Neither the panel nor the window closes mid-game.
  w.CloseGamePanel();
  EXPECT_TRUE(Said("请等待游戏结束。"));
  EXPECT_FALSE(w.RequestClose());
  Step(2);
  EXPECT_TRUE(w.isOpen());

  // Time runs out: the game fails, the cards turn back.
  Step(64 * 12);
  EXPECT_FALSE(w.isCardStart);
  EXPECT_EQ(Countdown(w), ComputerWindow::IdleCountdown);
  for (HerbCard* card : w.Cards())
    EXPECT_FALSE(card->gameStart);
}

TEST_F(ComputerWindowTest, PairsShowOnePictureAndAllMatchedPaysOnce) {
  ComputerWindow& w = Open();
  w.OpenGamePanel(0);
  w.StartCardGame(3);
  const std::vector<HerbCard*> cards = w.Cards();
  ASSERT_EQ(cards.size(), static_cast<std::size_t>(ComputerWindow::CardCount));
  // Ids run from 0 to half the card count, exclusive, and each belongs to exactly two cards with
  // the same face.
  for (int pair = 0; pair < ComputerWindow::CardCount / 2; ++pair) {
    std::vector<HerbCard*> two;
    for (HerbCard* c : cards) {
      if (c->Id == pair) two.push_back(c);
    }
    ASSERT_EQ(two.size(), 2u) << pair;
    EXPECT_EQ(two[0]->Face(), two[1]->Face());
  }
  const float money = GameMgr::Player().GetMoney();
  for (int pair = 0; pair < ComputerWindow::CardCount / 2; ++pair) {
    // Both cards of a pair are turned in the same frame; the steps afterwards let the match settle
    // before the next pair.
    for (HerbCard* c : cards) {
      if (c->Id == pair) c->Turn();
    }
    Step(20);
  }
  EXPECT_FLOAT_EQ(GameMgr::Player().GetMoney(), money + 80.0f);
  EXPECT_FALSE(w.isCardStart);
  // A second success call with no game running must not pay again.
  w.HerbSuccess();
  EXPECT_FLOAT_EQ(GameMgr::Player().GetMoney(), money + 80.0f) << "paid once";
}

TEST_F(ComputerWindowTest, ChaptersOpenInOrderAndTheClockReadsTheWallClock) {
  ComputerWindow& w = Open();
  w.StartChapter(2);
  EXPECT_TRUE(Said("请先完成上一个故事！"));
  // Cleared so that the next check sees the answer for chapter 3 and not the one for chapter 2.
  MessageHelper::PendingInfo().clear();
  w.StartChapter(3);
  EXPECT_TRUE(Said("请先完成上一个故事！"));
  MessageHelper::PendingInfo().clear();
  // This tag is what opens chapter 2.
  DialogMgr::AddSpecialTag("谁是真凶1", 1);
  w.StartChapter(2);
  w.StartChapter(1);
  EXPECT_FALSE(Said("请先完成上一个故事！")) << "chapter 1 is always open, 2 after the tag";

  // Minute and second are below ten, which shows that the clock pads them with zeros.
  engine::WallClock::Set(engine::DateTime{2026, 9, 1, 21, 5, 9, 0});
  Step(1);
  auto* clock = dynamic_cast<engine::ui::Label*>(w.FindDeep("Clock"));
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(clock->Text(), "21:05:09");
  auto* name = dynamic_cast<engine::ui::Label*>(w.FindDeep("Name"));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->Text(), GameMgr::Player().Name + "的电脑");
}

}  // namespace
}  // namespace tolvarin::test
