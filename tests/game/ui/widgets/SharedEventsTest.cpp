/*
 * Checks that several behaviours on one button share its pointer events without shutting each
 * other out, and that removing one leaves the rest at work. Each behaviour is recognised by its
 * own trace: scale and sounds, opacity, or a tip in the scene. The last test asks whether the
 * pointer is over UI at all.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiQuery.h"
#include "game/base/UtilityHelper.h"
#include "game/ui/widgets/SuperBtnAlpha.h"
#include "game/ui/widgets/SuperButton.h"
#include "game/ui/widgets/UIShowSmallTips.h"
#include "tests/game/ui/widgets/WidgetTestSupport.h"

namespace tolvarin::test {
namespace {

using SharedEventsTest = WidgetFixture;

TEST_F(SharedEventsTest, SeveralBehavioursOnOneButtonAllHearItsEvents) {
  AddAudioMgr();
  int clicks = 0;
  int holds = 0;
  int ownEnters = 0;
  auto& button = Place<engine::ui::Button>(300.0f, 0.0f, "Btn", "确定");
  button.AddListener([&] { ++clicks; });
  // Enter is a single slot, filled before the behaviours are added, so this count stays at 0 if
  // one of them overwrites it.
  button.Handlers.Enter = [&](const engine::ui::PointerEvent&) { ++ownEnters; };
  auto& super = button.Add<SuperButton>();
  super.AnimType = 1;
  super.OnLongPress.push_back([&] { ++holds; });
  button.Add<SuperBtnAlpha>();
  button.Add<UIShowSmallTips>("确定后保存", true);
  Step();

  MoveOnto(button);
  Step();
  EXPECT_EQ(ownEnters, 1);
  EXPECT_FLOAT_EQ(button.ScaleX, 1.2f);
  EXPECT_LT(button.Opacity, 1.0f);
  EXPECT_NE(engine::ui::FindVisibleNode(app.Root(), "SmallTip"), nullptr);
  Press();
  // Held past the half second a long press needs; the release still counts as a click.
  StepFor(0.6);
  Release();
  EXPECT_EQ(holds, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(audio.clips, (std::vector<std::string>{"Sounds/Rollover", "Sounds/Pressed"}));
}

TEST_F(SharedEventsTest, ARemovedBehaviourLeavesTheOthersWorking) {
  AddAudioMgr();
  auto& button = Place<engine::ui::Button>(300.0f, 0.0f, "Btn", "确定");
  auto& super = button.Add<SuperButton>();
  button.Add<UIShowSmallTips>("说明", true);
  Step();
  // Removed at once, so the very next hover must be silent although the sound manager is there.
  super.DestroyImmediate();
  MoveOnto(button);
  Step();
  EXPECT_TRUE(audio.clips.empty());
  EXPECT_NE(engine::ui::FindVisibleNode(app.Root(), "SmallTip"), nullptr);
}

TEST_F(SharedEventsTest, IsOverUIFollowsTheHitUnderThePointer) {
  Place<engine::ui::Panel>(300.0f, 0.0f, "Card");
  Step();
  MoveTo(300.0f, 0.0f);
  EXPECT_TRUE(UtilityHelper::IsOverUI());
  MoveAway();
  EXPECT_FALSE(UtilityHelper::IsOverUI());
}

}  // namespace
}  // namespace tolvarin::test
