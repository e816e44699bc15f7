/*
 * Places the money and stamina readouts in a small scene and checks that their text follows the
 * player's values. They redraw when an event announces a change, not when the value itself is
 * written. The tests therefore change values through MyHelper, which announces them, or directly
 * on the player, which does not.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/base/EventManager.h"
#include "game/characters/MyHelper.h"
#include "game/ui/widgets/UIMoneyText.h"
#include "game/ui/widgets/UITpText.h"
#include "tests/game/ui/widgets/GameWidgetSupport.h"

namespace tolvarin::test {
namespace {

using ReadoutsTest = GameWidgetFixture;

TEST_F(ReadoutsTest, MoneyShowsTheRoundedAmountFromTheStartAndOnEveryChange) {
  SetPlayer(1234.6f, 30.0f, 100.0f);
  auto& money = Place<UIMoneyText>(0.0f, 0.0f, "Money", "金钱：");
  Step();
  EXPECT_EQ(money.Text(), "金钱：1235");
  // The fraction is kept in the amount and rounded only for display: 1234.6 + 100 = 1334.6, shown
  // as 1335.
  MyHelper::AddMoney(100.0f, false);
  EXPECT_EQ(money.Text(), "金钱：1335");
  // A change that does not announce itself shows on the next announcement only.
  GameMgr::Player().SetMoney(10.2f);
  EXPECT_EQ(money.Text(), "金钱：1335");
  EventManager::DispachEvent(EventCode::EVENT_MONEY);
  EXPECT_EQ(money.Text(), "金钱：10");
}

TEST_F(ReadoutsTest, StaminaShowsCurrentOverMaximum) {
  SetPlayer(0.0f, 30.0f, 100.0f);
  auto& tp = Place<UITpText>(0.0f, 0.0f, "Tp", "体力：");
  Step();
  EXPECT_EQ(tp.Text(), "体力：30/100");
  MyHelper::AddTp(-5, false);
  EXPECT_EQ(tp.Text(), "体力：25/100");
}

TEST_F(ReadoutsTest, RemovedReadoutsLeaveTheBus) {
  SetPlayer(5.0f, 1.0f, 10.0f);
  // Other listeners may already be on the bus, so the counts are compared with these rather than
  // with fixed numbers.
  const int moneyBefore = EventManager::ListenerCount(EventCode::EVENT_MONEY);
  const int tpBefore = EventManager::ListenerCount(EventCode::EVENT_TP);
  auto& money = Place<UIMoneyText>(0.0f, 0.0f, "Money", "");
  auto& tp = Place<UITpText>(0.0f, 0.0f, "Tp", "");
  Step();
  EXPECT_EQ(EventManager::ListenerCount(EventCode::EVENT_MONEY), moneyBefore + 1);
  EXPECT_EQ(EventManager::ListenerCount(EventCode::EVENT_TP), tpBefore + 1);
  money.Destroy();
  tp.Destroy();
  // The listener counts are read only after a frame, once the destroyed readouts have gone.
  Step();
  EXPECT_EQ(EventManager::ListenerCount(EventCode::EVENT_MONEY), moneyBefore);
  EXPECT_EQ(EventManager::ListenerCount(EventCode::EVENT_TP), tpBefore);
  // Announcements after the removal reach nobody.
  MyHelper::AddMoney(1.0f, false);
  MyHelper::AddTp(1, false);
}

// Uses the plain widget fixture, which sets up no game manager, so there is no player to read.
TEST_F(WidgetFixture, ReadoutsWithoutAGameShowTheirPrefixOnly) {
  auto& money = Place<UIMoneyText>(0.0f, 0.0f, "Money", "金钱：");
  auto& tp = Place<UITpText>(0.0f, 0.0f, "Tp", "体力：");
  Step();
  EXPECT_EQ(money.Text(), "金钱：");
  EXPECT_EQ(tp.Text(), "体力：");
}

}  // namespace
}  // namespace tolvarin::test
