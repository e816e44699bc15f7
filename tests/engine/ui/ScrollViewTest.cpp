/*
 * Checks how far a ScrollView can scroll, how the wheel moves it and how its offset follows the
 * size of its content. Offsets grow from zero at the start of the content up to the content's size
 * minus the view's. Steps matter wherever a layout group or a later change of size has to take
 * effect first.
 */
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiQuery.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::test {
namespace {

using ScrollViewTest = UiFixture;

TEST_F(ScrollViewTest, LayoutContentScrollsBetweenTopAndEnd) {
  ScrollView& view = Place<ScrollView>(Root(), 0, 0, 300, 200, "log");
  auto& lines = view.ReplaceContent<VerticalLayout>("Lines");
  lines.Width = 300;
  lines.FitHeight = true;
  for (int i = 0; i < 10; ++i) {
    Label& l = lines.Add<Label>("line", "第" + std::to_string(i) + "行");
    l.Width = 300;
    l.Height = 50;
  }
  Step();  // the layout phase fits the content to 500
  EXPECT_FLOAT_EQ(view.MaxOffsetY(), 300);
  EXPECT_EQ(VisibleTexts(Root()).front(), "第0行");
  // 200 units of view show four lines of 50; the fifth only touches the lower edge and does not
  // count as visible.
  EXPECT_EQ(VisibleTexts(Root()).size(), 4u);

  view.ScrollToEnd();
  EXPECT_FLOAT_EQ(view.OffsetY(), 300);
  EXPECT_EQ(VisibleTexts(Root()).front(), "第6行");
  EXPECT_EQ(VisibleTexts(Root()).back(), "第9行");

  view.SetOffset(0, -50);  // clamped
  EXPECT_FLOAT_EQ(view.OffsetY(), 0);
  view.ScrollToTop();
  EXPECT_EQ(VisibleTexts(Root()).front(), "第0行");
  EXPECT_EQ(view.Content().Name(), "Lines");
}

TEST_F(ScrollViewTest, HorizontalViewTakesTheWheelSideways) {
  ScrollView& view = Place<ScrollView>(Root(), 0, 0, 400, 100, "strip");
  view.Horizontal = true;
  view.Vertical = false;
  view.Content().Width = 1000;
  view.Content().Height = 100;
  // Two notches give 200, so one is worth 100 units. With vertical scrolling off, the ordinary
  // wheel moves the view sideways.
  input.Wheel(0, 0, -2);
  Step();
  EXPECT_FLOAT_EQ(view.OffsetX(), 200);
  EXPECT_FLOAT_EQ(view.OffsetY(), 0);
  EXPECT_FLOAT_EQ(CanvasRect(view.Content()).XMin, -200 - 200);
  input.Wheel(900, 0, -2);  // outside the view: nothing
  Step();
  EXPECT_FLOAT_EQ(view.OffsetX(), 200);
}

TEST_F(ScrollViewTest, ShrinkingContentPullsTheOffsetBack) {
  ScrollView& view = Place<ScrollView>(Root(), 0, 0, 300, 200, "v");
  view.Content().Height = 1000;
  view.ScrollToEnd();
  EXPECT_FLOAT_EQ(view.OffsetY(), 800);
  view.Content().Height = 500;
  // 800 was the end of 1000 units of content; with 500 the end is 300, and the step brings the
  // offset back to it.
  Step();
  EXPECT_FLOAT_EQ(view.OffsetY(), 300);
}

}  // namespace
}  // namespace engine::ui::test
