/*
 * Opens the herb, fishing, bounty board and GuaJi windows on the main screen fixture and checks
 * their rules. A test opens its window through GamePresenter or UIMgr, steps some frames so that
 * the window is ready or its timers run out, and then reads the game state, the shared GameMgr
 * data or the queued messages. Time passes in steps, about 64 to the second, so a delay has to be
 * stepped out before its result is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/activities/GuaJiCardData.h"
#include "game/activities/XuanShangBoard.h"
#include "game/base/GamePresenter.h"
#include "game/base/MessageHelper.h"
#include "game/characters/NpcData.h"
#include "game/ui/UIMgr.h"
#include "game/ui/activities/FishWindow.h"
#include "game/ui/activities/GuaJiGrid.h"
#include "game/ui/activities/GuaJiWindow.h"
#include "game/ui/activities/HerbWindow.h"
#include "game/ui/activities/XuanShangWindow.h"
#include "tests/game/ui/main/MainScreenFixture.h"

namespace tolvarin::test {
namespace {

class ActivityWindowsTest : public MainScreenFixture {
 protected:
  static std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (const auto& line : MessageHelper::PendingInfo())
      out.push_back(line.Text);
    return out;
  }
  // Compares whole lines, so a message that merely contains the text does not count.
  static bool Said(const std::string& text) {
    const auto lines = Lines();
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  }
  // The checks are EXPECT because gtest's ASSERT macros need a function returning void, and this
  // one returns the window.
  HerbWindow& OpenHerb(int spot) {
    EXPECT_TRUE(GamePresenter::Current().OpenSpotWindow(HerbWindow::WndName, spot));
    Step(2);
    auto* w = dynamic_cast<HerbWindow*>(UIMgr::GetWnd(HerbWindow::WndName));
    EXPECT_NE(w, nullptr);
    return *w;
  }
};

TEST_F(ActivityWindowsTest, TheSpotReachesTheWindow) {
  EXPECT_EQ(OpenHerb(2).Game().mapId, 2);
  UIMgr::CloseWnd(HerbWindow::WndName);
  Step(2);
  // Spot 0 after spot 2 shows that the spot is taken anew at each opening and that 0 is a spot
  // like the others.
  EXPECT_EQ(OpenHerb(0).Game().mapId, 0);
}

// Two cards of different pairs turn back 0.2 s after the second; a third waits until then.
TEST_F(ActivityWindowsTest, AMismatchTurnsBackAndBlocksAThirdCard) {
  GameMgr::Player().MaxTp = 100;
  GameMgr::Player().SetTp(100);
  HerbWindow& w = OpenHerb(0);
  w.HerbStart();
  ASSERT_TRUE(w.Game().isStart);
  const auto cards = w.Cards();
  ASSERT_EQ(cards.size(), static_cast<size_t>(HerbWindow::CardCount));
  HerbCard* a = cards[0];
  HerbCard* b = nullptr;
  HerbCard* c = nullptr;
  // Picks b and c so that neither pairs with a. Cards with a's Id are skipped, so a and b are sure
  // to mismatch; c may share b's Id, which does not matter here.
  for (HerbCard* k : cards) {
    if (k == a || k->Id == a->Id) continue;
    if (!b) {
      b = k;
    } else if (!c) {
      c = k;
    }
  }
  ASSERT_TRUE(b && c);
  a->Turn();
  b->Turn();
  EXPECT_FALSE(a->BackShown());
  EXPECT_FALSE(b->BackShown());
  c->Turn();
  EXPECT_TRUE(c->BackShown()) << "two cards are up";
  Step(14);  // a little over 0.2 s
  EXPECT_TRUE(a->BackShown());
  EXPECT_TRUE(b->BackShown());
  c->Turn();
  EXPECT_FALSE(c->BackShown()) << "free again";

  // A running dig refuses the player's close.
  MessageHelper::Reset();
  EXPECT_FALSE(w.RequestClose());
  EXPECT_TRUE(Said("正在采药中！"));
  EXPECT_TRUE(w.isOpen());
}

TEST_F(ActivityWindowsTest, MatchingEveryPairDigsAHerb) {
  GameMgr::Player().MaxTp = 100;
  GameMgr::Player().SetTp(100);
  HerbWindow& w = OpenHerb(0);
  w.HerbStart();
  auto cards = w.Cards();
  // Plays with open knowledge of the Ids. The IsMatched test keeps a card that has found its
  // partner from being turned again with a later card of the same Id, and the 14 steps, about 0.22
  // s, let one pair settle before the next is turned.
  for (size_t i = 0; i < cards.size(); ++i) {
    for (size_t j = i + 1; j < cards.size(); ++j) {
      if (cards[i]->Id != cards[j]->Id || cards[i]->IsMatched) continue;
      cards[i]->Turn();
      cards[j]->Turn();
      Step(14);
    }
  }
  EXPECT_FALSE(w.Game().isStart);
  bool success = false;
  for (const auto& line : w.Game().log.Lines)
    success = success || line.Text == "采集成功";
  EXPECT_TRUE(success);
  EXPECT_TRUE(w.RequestClose());
}

TEST_F(ActivityWindowsTest, FishingRefusesTheCloseUntilThePull) {
  GameMgr::Player().MaxTp = 100;
  GameMgr::Player().SetTp(100);
  ASSERT_TRUE(GamePresenter::Current().OpenSpotWindow(FishWindow::WndName, 1));
  Step(2);
  auto* w = dynamic_cast<FishWindow*>(UIMgr::GetWnd(FishWindow::WndName));
  ASSERT_NE(w, nullptr);
  w->StartFishing();
  MessageHelper::Reset();
  EXPECT_FALSE(w->RequestClose());
  EXPECT_TRUE(Said("正在钓鱼中！"));
  Step(90);  // the cast's 1.2 s
  EXPECT_EQ(w->Game().State, 1);
  // The pull also takes time: State goes from 1 to -1 within the next 90 steps, about 1.4 s, and
  // then the close is accepted.
  w->FinishFishing();
  Step(90);
  EXPECT_EQ(w->Game().State, -1);
  EXPECT_TRUE(w->RequestClose());
}

TEST_F(ActivityWindowsTest, TheBoardRefreshesOnceAndKeepsItsBounties) {
  UIMgr::OpenWnd(XuanShangWindow::WndName);
  Step(2);
  const size_t first = GameMgr::RtData().XuanShangs.size();
  EXPECT_GE(first, 1u);
  EXPECT_EQ(XuanShangBoard::Title(), "委托板(刷新时间:48小时)");
  UIMgr::CloseWnd(XuanShangWindow::WndName);
  Step(2);
  // The changed name is a marker: drawing new bounties on the second opening would wipe it out.
  GameMgr::RtData().XuanShangs[0].Name = "标记";
  UIMgr::OpenWnd(XuanShangWindow::WndName);
  Step(2);
  EXPECT_EQ(GameMgr::RtData().XuanShangs[0].Name, "标记") << "not due: the same board";
}

TEST_F(ActivityWindowsTest, EightCardsLeaveNoAddSlot) {
  auto& cards = GameMgr::RtData().GuaJiCards;
  // Opens the window, walks its whole node tree with a stack and counts the grids, then closes it
  // so that the next call builds from the changed cards.
  auto slots = [&] {
    UIMgr::OpenWnd(GuaJiWindow::WndName);
    Step(2);
    int n = 0;
    auto* w = UIMgr::GetWnd(GuaJiWindow::WndName);
    std::vector<engine::Node*> stack{w};
    while (!stack.empty()) {
      engine::Node* node = stack.back();
      stack.pop_back();
      // A grid marked for destruction can still hang in the tree, so it is left out of the count.
      if (dynamic_cast<GuaJiGrid*>(node) && !node->IsPendingDestroy()) ++n;
      for (size_t i = 0; i < node->ChildCount(); ++i)
        stack.push_back(node->ChildAt(i));
    }
    UIMgr::CloseWnd(GuaJiWindow::WndName);
    Step(2);
    return n;
  };
  cards.assign(7, GuaJiCardData{3, 0});
  EXPECT_EQ(slots(), 8) << "seven cards and the add slot";
  cards.assign(9, GuaJiCardData{3, 0});
  EXPECT_EQ(slots(), 8) << "eight cards, no add slot; the ninth waits without one";
}

}  // namespace
}  // namespace tolvarin::test
