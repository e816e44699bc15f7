#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/ui/Bar.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/MonoMetrics.h"

namespace engine::ui {
namespace {

TEST(BarTest, ValueIsClampedAndNonFiniteReadsAsZero) {
  struct Case {
    float In;
    float Out;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<Case> cases = {{0.25f, 0.25f}, {-1, 0},   {1.5f, 1},         {1, 1},
                                   {inf, 0},       {-inf, 0}, {std::nanf(""), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.In);
    Bar bar;
    bar.SetValue(0.5f);
    bar.SetValue(c.In);
    EXPECT_FLOAT_EQ(bar.Value(), c.Out);
  }
}

TEST(LabelTest, PreferredSizeFollowsTheTextAndTheWidth) {
  const MonoMetrics mono;
  Node root("canvas");  // a node without a parent is the canvas itself
  Label& label = root.Add<Label>("l", "<b>你好</b>ab");
  label.FontSize = 20;
  label.Wrap = false;
  Label::Size s = label.PreferredSize(mono);
  EXPECT_FLOAT_EQ(s.Width, 20 + 20 + 10 + 10);
  EXPECT_FLOAT_EQ(s.Height, mono.LineHeight(20));
  EXPECT_EQ(label.PlainText(), "你好ab");

  // Wrapped at the width the label has: four wide characters of 20 in 50 take two lines.
  label.SetText("天下无双");
  label.Wrap = true;
  label.Width = 50;
  s = label.PreferredSize(mono);
  EXPECT_FLOAT_EQ(s.Height, 2 * mono.LineHeight(20));

  label.FitToText(true, true);
  EXPECT_FLOAT_EQ(label.Width, 80);
  EXPECT_FLOAT_EQ(label.Height, mono.LineHeight(20));
}

TEST(LabelTest, PlainTextKeepsWhatLooksLikeATag) {
  const MonoMetrics mono;
  Node root("canvas");
  Label& label = root.Add<Label>("l", "<b>你</b>");
  label.FontSize = 20;
  label.Wrap = false;
  EXPECT_FLOAT_EQ(label.PreferredSize(mono).Width, 20);
  label.Plain = true;
  EXPECT_EQ(label.PlainText(), "<b>你</b>");
  // Seven narrow characters and one wide one, all drawn.
  EXPECT_FLOAT_EQ(label.PreferredSize(mono).Width, 7 * 10 + 20);
  EXPECT_FLOAT_EQ(label.Layout(mono).Width, 7 * 10 + 20);
  label.Plain = false;  // the kept layout follows the switch
  EXPECT_FLOAT_EQ(label.Layout(mono).Width, 20);
}

TEST(LabelTest, BestFitShrinksTheFontToFit) {
  const MonoMetrics mono;
  Node root("canvas");
  Label& label = root.Add<Label>("l", "一二三四五六七八九十");
  label.Width = 200;
  label.Height = 30;
  label.Wrap = false;
  label.BestFit = true;
  label.MinFontSize = 10;
  label.MaxFontSize = 40;
  const TextLayout layout = label.Layout(mono);
  EXPECT_LE(layout.Width, 200);
  EXPECT_FLOAT_EQ(layout.Size, 20);  // ten characters of 20 fill 200 (a line is 28 high)
}

// The layout is kept between frames: each change that moves glyphs must lay out again.
TEST(LabelTest, KeptLayoutFollowsEveryChange) {
  // Wide glyphs only: both metrics then give the same widths unless one is told otherwise.
  class DoubleWide final : public FontMetrics {
   public:
    float Advance(char32_t, float size, bool) const override { return 2 * size; }
  };
  struct Case {
    const char* What;
    void (*Change)(Label&);
    float Width;  // of the layout after the change, with the same metrics
    float FirstX;
  };
  const std::vector<Case> cases = {
      {"text", [](Label& l) { l.SetText("一二三"); }, 60, 0},
      {"font size", [](Label& l) { l.FontSize = 10; }, 20, 0},
      {"alignment", [](Label& l) { l.Horizontal = HAlign::Right; }, 40, 60},
      {"rectangle", [](Label& l) { l.Width = 30; }, 20, 0},  // wraps to two lines
      {"wrap",
       [](Label& l) {
         l.Width = 30;
         l.Wrap = false;
       },
       40, 0},
      {"best fit",
       [](Label& l) {
         l.BestFit = true;
         l.MinFontSize = 5;
         l.MaxFontSize = 30;
       },
       60, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const MonoMetrics mono;
    Node root("canvas");
    Label& label = root.Add<Label>("l", "一二");
    label.FontSize = 20;
    label.Width = 100;
    label.Height = 100;
    EXPECT_FLOAT_EQ(label.Layout(mono).Width, 40);
    c.Change(label);
    const TextLayout& after = label.Layout(mono);
    EXPECT_FLOAT_EQ(after.Width, c.Width);
    ASSERT_FALSE(after.Glyphs.empty());
    EXPECT_FLOAT_EQ(after.Glyphs[0].X, c.FirstX);
  }

  // Other metrics lay out again even when nothing about the label changed.
  const MonoMetrics mono;
  const DoubleWide wide;
  Node root("canvas");
  Label& label = root.Add<Label>("l", "一二");
  label.FontSize = 20;
  label.Width = 200;
  EXPECT_FLOAT_EQ(label.Layout(mono).Width, 40);
  EXPECT_FLOAT_EQ(label.Layout(wide).Width, 80);
  EXPECT_FLOAT_EQ(label.Layout(mono).Width, 40);
}

}  // namespace
}  // namespace engine::ui
