/*
 * Checks the tip that appears while the pointer rests on an element, and the component that keeps
 * a node beside the pointer. Pointer and time are simulated, so waits are counted in frame time
 * and positions in canvas units. The tip hangs from the canvas and not from the hovered element,
 * so the tests find it from the root and must check separately that it goes away with its element.
 * The later tests use the following component alone and compare rectangles with pointer positions.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiQuery.h"
#include "game/ui/widgets/SmallTip.h"
#include "game/ui/widgets/UIFollowMouse.h"
#include "game/ui/widgets/UIShowSmallTips.h"
#include "tests/game/ui/widgets/WidgetTestSupport.h"

namespace tolvarin::test {
namespace {

class TipsTest : public WidgetFixture {
 protected:
  // Each call replaces `element`, so a test that calls it again has to remove the earlier card
  // first.
  UIShowSmallTips& MakeTipped(bool instant) {
    element = &Place<engine::ui::Panel>(300.0f, 200.0f, "Card");
    auto& tips = element->Add<UIShowSmallTips>("攻击力越高伤害越高", instant);
    Step();
    return tips;
  }
  bool TipShown() { return engine::ui::FindVisibleNode(app.Root(), "SmallTip") != nullptr; }

  // Null until MakeTipped runs. It does not follow the node's life, so it must not be used once
  // the card has been destroyed.
  engine::ui::Panel* element = nullptr;
};

TEST_F(TipsTest, ShowsAfterSevenTenthsOfASecondOfHovering) {
  UIShowSmallTips& tips = MakeTipped(false);
  MoveOnto(*element);
  // MoveOnto has already stepped one frame and StepFor rounds up to whole frames, so 0.6 leaves
  // some slack below the wait of 0.7. The next 0.125 brings the sum to 0.725, just past it.
  StepFor(0.6);
  EXPECT_FALSE(TipShown());
  StepFor(0.125);
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(tips.Tip()->Parent(), UIMgr::Canvas());
  const std::vector<std::string> texts = engine::ui::VisibleTexts(app.Root());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "攻击力越高伤害越高"), texts.end());
}

TEST_F(TipsTest, InstantTipShowsOnTheNextFrame) {
  MakeTipped(true);
  MoveOnto(*element);
  // MoveOnto includes one frame, in which the hover begins; the tip may come only in the frame
  // after it.
  EXPECT_FALSE(TipShown());
  Step();
  EXPECT_TRUE(TipShown());
}

TEST_F(TipsTest, LeavingBeforeTheWaitShowsNothing) {
  MakeTipped(false);
  MoveOnto(*element);
  StepFor(0.5);
  MoveAway();
  // Together 1.5 seconds pass since the hover began, so a wait that kept running after the pointer
  // left would show its tip here.
  StepFor(1.0);
  EXPECT_FALSE(TipShown());
}

TEST_F(TipsTest, TipGoesWithLeavingDeactivationOrRemoval) {
  enum class End { Leave, Deactivate, Destroy };
  for (End end : {End::Leave, End::Deactivate, End::Destroy}) {
    SCOPED_TRACE(static_cast<int>(end));
    MakeTipped(true);
    MoveOnto(*element);
    Step();
    ASSERT_TRUE(TipShown());
    // Taken while the tip is alive, because a plain pointer could not be tested after the node is
    // gone. The reference turns false then, which tells removal from mere hiding.
    const engine::NodeRef tip = engine::ui::FindVisibleNode(app.Root(), "SmallTip")->Ref();
    switch (end) {
      case End::Leave:
        MoveAway();
        break;
      case End::Deactivate:
        element->SetActive(false);
        break;
      case End::Destroy:
        element->Destroy();
        break;
    }
    Step();
    EXPECT_FALSE(tip);
    EXPECT_FALSE(TipShown());
    // A destroyed card is already gone. The other two must be removed here, or the next round
    // would place its card on top of them.
    if (end != End::Destroy) element->DestroyImmediate();
    // Parks the pointer so that the next card does not start out hovered.
    MoveAway();
  }
}

TEST_F(TipsTest, TipFollowsThePointerWithoutTakingHits) {
  MakeTipped(true);
  MoveTo(250.0f, 180.0f);
  Step();
  engine::Node* tip = engine::ui::FindVisibleNode(app.Root(), "SmallTip");
  ASSERT_NE(tip, nullptr);
  // Right of and above the centre: the tip's top-right corner sits 50 left of and below it.
  engine::ui::Rect r = engine::ui::CanvasRect(*tip);
  EXPECT_FLOAT_EQ(r.XMax, 200.0f);
  EXPECT_FLOAT_EQ(r.YMax, 130.0f);
  // Both pointer positions lie on the card, so the hover goes on while the tip moves: 350 - 50 =
  // 300 and 220 - 50 = 170.
  MoveTo(350.0f, 220.0f);
  r = engine::ui::CanvasRect(*tip);
  EXPECT_FLOAT_EQ(r.XMax, 300.0f);
  EXPECT_FLOAT_EQ(r.YMax, 170.0f);
  // A tip that took hits could end the hover that keeps it open.
  EXPECT_TRUE(element->Hovered());
  EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(tip)->RaycastTarget);
}

TEST_F(TipsTest, ButtonKeepsItsClickUnderATip) {
  int clicks = 0;
  auto& button = Place<engine::ui::Button>(-300.0f, 0.0f, "Btn", "确定");
  button.AddListener([&] { ++clicks; });
  button.Add<UIShowSmallTips>("说明", true);
  Step();
  ClickCentre(button);
  Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(TipShown());
}

// One pointer position, with the canvas centre at (0, 0), and the box edges expected nearest to
// it. Name becomes the ending of the generated test name, so it must be unique and made of
// letters, digits or underscores.
struct CornerCase {
  const char* Name;
  float X;
  float Y;
  // The tip's rectangle edge nearest the pointer on each axis.
  bool LeftEdge;
  bool BottomEdge;
};

class FollowMouseCornerTest : public WidgetFixture,
                              public ::testing::WithParamInterface<CornerCase> {};

TEST_P(FollowMouseCornerTest, ExtendsTowardsTheCentre) {
  const CornerCase& c = GetParam();
  auto& box = Place<engine::ui::Panel>(0.0f, 0.0f, "Box");
  box.RaycastTarget = false;
  box.Add<UIFollowMouse>();
  Step();
  MoveTo(c.X, c.Y);
  const engine::ui::Rect r = engine::ui::CanvasRect(box);
  if (c.LeftEdge) {
    // With the pointer at x = -800 the box starts at -750 and extends right; at x = 800 it ends at
    // 750 and extends left. The vertical axis works the same way: -400 gives a bottom edge at
    // -350.
    EXPECT_FLOAT_EQ(r.XMin, c.X + 50.0f);
  } else {
    EXPECT_FLOAT_EQ(r.XMax, c.X - 50.0f);
  }
  if (c.BottomEdge) {
    EXPECT_FLOAT_EQ(r.YMin, c.Y + 50.0f);
  } else {
    EXPECT_FLOAT_EQ(r.YMax, c.Y - 50.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Quadrants, FollowMouseCornerTest,
                         ::testing::Values(CornerCase{"LowerLeft", -800.0f, -400.0f, true, true},
                                           CornerCase{"UpperLeft", -800.0f, 400.0f, true, false},
                                           CornerCase{"LowerRight", 800.0f, -400.0f, false, true},
                                           CornerCase{"UpperRight", 800.0f, 400.0f, false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(WidgetFixture, FollowMouseWithoutCornerChoiceOrOnlyAtActivation) {
  auto& free = Place<engine::ui::Panel>(0.0f, 0.0f, "Free");
  free.RaycastTarget = false;
  auto& follow = free.Add<UIFollowMouse>();
  follow.AutoChoosePivot = false;
  // With no offset and no corner choice, the box is centred on the pointer.
  follow.offsetX = 0.0f;
  follow.offsetY = 0.0f;
  auto& once = Place<engine::ui::Panel>(0.0f, 0.0f, "Once");
  once.RaycastTarget = false;
  // Switched off before the component is added, so that the activation that places the box comes
  // only after the pointer has moved.
  once.SetActive(false);
  once.Add<UIFollowMouse>().isStart = true;
  Step();

  MoveTo(-300.0f, 120.0f);
  EXPECT_FLOAT_EQ(engine::ui::CanvasRect(free).CentreX(), -300.0f);
  EXPECT_FLOAT_EQ(engine::ui::CanvasRect(free).CentreY(), 120.0f);

  once.SetActive(true);  // placed once, at the pointer of this moment
  const engine::ui::Rect placed = engine::ui::CanvasRect(once);
  // Read without stepping a frame, so the placing happens during activation: -300 + 50 = -250.
  EXPECT_FLOAT_EQ(placed.XMin, -250.0f);
  MoveTo(500.0f, -500.0f);
  EXPECT_EQ(engine::ui::CanvasRect(once), placed);
}

}  // namespace
}  // namespace tolvarin::test
