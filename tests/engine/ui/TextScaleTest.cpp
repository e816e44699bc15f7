/*
 * Checks how the reader's text size, set through TextScale, changes labels and leaves the other
 * widgets alone. The tests build trees on the stack and measure them directly with CanvasRect,
 * Layout and PreferredSize, mostly once before and once after setting the scale. No frame is
 * stepped, so a new scale must show in the very next measurement.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/app/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

class TextScaleTest : public ::testing::Test {
 protected:
  // The scale is shared by the whole process. Without this reset the next test would take its
  // "before" measurements at the scale left by the last one.
  void TearDown() override { TextScale::Set(1.0f); }
};

TEST_F(TextScaleTest, ALabelsBoxGrowsAboutItsPivotAndItsLinesStay) {
  Widget root("Root");
  root.Width = 2000.0f;
  root.Height = 1000.0f;
  auto& label = root.Add<Label>("Line", "一段要换行的文字，一段要换行的文字");
  label.Width = 400.0f;
  label.Height = 200.0f;
  // Pivot at the top left, so the box can only grow to the right and downwards: 400 by 200 becomes
  // 600 by 300.
  label.PivotX = 0.0f;
  label.PivotY = 1.0f;
  label.X = -300.0f;
  label.Y = 100.0f;
  const Rect before = CanvasRect(label);
  const std::size_t lines = label.Layout().Lines.size();

  TextScale::Set(1.5f);
  const Rect after = CanvasRect(label);
  EXPECT_FLOAT_EQ(after.Width(), before.Width() * 1.5f);
  EXPECT_FLOAT_EQ(after.Height(), before.Height() * 1.5f);
  // The pivot (top left) stays where it was.
  EXPECT_FLOAT_EQ(after.XMin, before.XMin);
  EXPECT_FLOAT_EQ(after.YMax, before.YMax);
  // Laid out in its own units, so the lines break where they did.
  EXPECT_EQ(label.Layout().Lines.size(), lines);
  // The scaling is in the label's frame, not in its fields: its own width is still 400 while it
  // covers 600 on the canvas.
  EXPECT_FLOAT_EQ(LocalWidth(label), 400.0f);
}

TEST_F(TextScaleTest, AKeptBoxSetsTheFontLargerInsideIt) {
  Widget root("Root");
  auto& label = root.Add<Label>("Body", "文字");
  label.Width = 600.0f;
  label.Height = 300.0f;
  label.FontSize = 32.0f;
  // The other way to scale: the box keeps its place on the canvas and the font grows inside it, so
  // the lines may break elsewhere.
  label.ScalesBox = false;
  const Rect before = CanvasRect(label);
  const float width = label.PreferredSize().Width;
  TextScale::Set(1.5f);
  EXPECT_EQ(CanvasRect(label), before);
  EXPECT_NEAR(label.PreferredSize().Width, width * 1.5f, 1.0f);
  // Best fit works between scaled bounds.
  label.BestFit = true;
  // At 1.5 the bounds 20 and 32 become 30 and 48. The two characters fit easily into 600 by 300,
  // so the upper bound is chosen.
  label.MinFontSize = 20;
  label.MaxFontSize = 32;
  EXPECT_FLOAT_EQ(label.Layout().Size, 48.0f);
}

// A toggle's text is laid out to the right of its dot and stays inside the toggle when the
// reader's text size grows.
TEST_F(TextScaleTest, AToggleKeepsItsTextClearOfTheDot) {
  Widget root("Root");
  auto& tab = root.Add<Toggle>("Tab", "主线任务");
  tab.Width = 300.0f;
  tab.Height = 88.0f;
  Label& label = *tab.GetLabel();
  for (float scale : {1.0f, 1.5f}) {
    TextScale::Set(scale);
    // The label fills the toggle and keeps clear of the dot by an inset, given as a share of its
    // height, that is added to the line's X below.
    EXPECT_EQ(CanvasRect(label), CanvasRect(tab)) << scale;
    const TextLayout& layout = label.Layout();
    ASSERT_EQ(layout.Lines.size(), 1u) << scale;
    // The dot ends at 0.72 of the height; the text starts after it.
    EXPECT_GT(layout.Lines[0].X + label.LeftInsetOfHeight * 88.0f, 0.72f * 88.0f) << scale;
    EXPECT_LE(layout.Lines[0].X + layout.Lines[0].Width + label.LeftInsetOfHeight * 88.0f, 300.0f)
        << scale;
  }
}

TEST_F(TextScaleTest, TheLabelOfAButtonGrowsButTheButtonAndOtherWidgetsStay) {
  Widget root("Root");
  auto& button = root.Add<Button>("Ok", "确定");
  button.Width = 260.0f;
  button.Height = 88.0f;
  auto& panel = root.Add<Widget>("Plain");
  panel.Width = panel.Height = 100.0f;
  const Rect buttonBefore = CanvasRect(button);
  TextScale::Set(1.25f);
  EXPECT_EQ(CanvasRect(button), buttonBefore);
  EXPECT_FLOAT_EQ(CanvasRect(panel).Width(), 100.0f);
  ASSERT_NE(button.GetLabel(), nullptr);
  // The growth is all in the label's frame; the button around it keeps its rectangle.
  EXPECT_FLOAT_EQ(FrameOf(*button.GetLabel()).ScaleX, 1.25f);
}

TEST_F(TextScaleTest, TextPaintedAsPartOfAPictureKeepsItsSize) {
  Widget root("Root");
  auto& letters = root.Add<Label>("Initials", "青衫");
  letters.Width = letters.Height = 100.0f;
  letters.FontSize = 40.0f;
  letters.FollowsTextSize = false;
  const Rect before = CanvasRect(letters);
  const float width = letters.PreferredSize().Width;
  // FollowsTextSize wins over ScalesBox: with it off, neither the box nor the font reacts,
  // whichever way the label would scale.
  for (bool box : {true, false}) {
    letters.ScalesBox = box;
    TextScale::Set(1.5f);
    EXPECT_EQ(CanvasRect(letters), before);
    EXPECT_FLOAT_EQ(letters.PreferredSize().Width, width);
  }
}

TEST_F(TextScaleTest, HeadingsGrowLessThanBodyText) {
  TextScale::Set(1.5f);
  const struct {
    float size;
    // Sizes up to 32 take the full scale and 56 and above take none. 44 lies halfway between them
    // and gets half of the extra: 1 + 0.5 / 2 = 1.25.
    float scale;
  } cases[] = {{12.0f, 1.5f},  {24.0f, 1.5f}, {32.0f, 1.5f},
               {44.0f, 1.25f}, {56.0f, 1.0f}, {180.0f, 1.0f}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(TextScale::For(c.size), c.scale) << c.size;
  }
  Widget root("Root");
  auto& heading = root.Add<Label>("Heading", "标题");
  heading.FontSize = 56.0f;
  heading.Width = 400.0f;
  heading.Height = 80.0f;
  EXPECT_FLOAT_EQ(CanvasRect(heading).Width(), 400.0f);
  // Scales below one work too, and body text shrinks by the full amount.
  TextScale::Set(0.8f);
  EXPECT_FLOAT_EQ(TextScale::For(24.0f), 0.8f);
}

// NaN compares false with every bound, so it needs its own rule and becomes one; infinity is
// clamped like any other value that is too large.
TEST_F(TextScaleTest, OutOfRangeScalesAreClampedAndNaNIsOne) {
  const struct {
    float in;
    float out;
  } cases[] = {{1.25f, 1.25f},
               {0.1f, TextScale::Min},
               {9.0f, TextScale::Max},
               {std::numeric_limits<float>::quiet_NaN(), 1.0f},
               {std::numeric_limits<float>::infinity(), TextScale::Max}};
  for (const auto& c : cases) {
    TextScale::Set(c.in);
    EXPECT_FLOAT_EQ(TextScale::Get(), c.out) << c.in;
  }
}

}  // namespace
}  // namespace engine::ui
