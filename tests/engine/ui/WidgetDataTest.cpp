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

}  // namespace
}  // namespace engine::ui
