/*
 * Draws a single panel into a PNG and probes pixels for its border, gradient and rounded corners.
 * Each test sets up the panel through Make, changes the properties it is about, and calls Draw,
 * which returns the picture read back from disk.
 */
#include <gtest/gtest.h>

#include "engine/sdl/Shot.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "tests/engine/sdl/ShotPicture.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::sdl::test::ExpectColour;
using engine::sdl::test::Picture;
using engine::sdl::test::Pixel;
using engine::ui::Theme;

// Adds the channels into one number, so that two pixels can be compared in a single check.
int Sum(const Pixel& p) {
  return p.R + p.G + p.B;
}

// One panel at the canvas centre, drawn at half scale (1280x720): canvas units / 2 = pixels.
class PanelLookTest : public ::testing::Test {
 protected:
  // The shadow is off so that pixels beside the panel show only the background.
  engine::ui::Panel& Make(float w, float h) {
    auto& panel = root_.Add<engine::ui::Panel>("Panel");
    panel.Width = w;
    panel.Height = h;
    panel.Shadow = false;
    panel.Fill = Theme::Jade();
    return panel;
  }
  Picture Draw() {
    const auto path = folder_.Path() / "panel.png";
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_TRUE(engine::sdl::Shot(root_, path, 1280, 720).IsOk());
    return Picture(path);
  }

  tolvarin::test::TempFolder folder_;
  engine::Node root_{"Root"};
};

TEST_F(PanelLookTest, BorderTakesItsColourAndWidthInside) {
  auto& panel = Make(800, 400);  // pixels x 440..840, y 260..460
  panel.Radius = 0.0f;
  panel.BorderColor = Theme::Vermilion();
  panel.BorderWidth = 40.0f;  // 20 pixels
  const Picture pic = Draw();
  ASSERT_TRUE(pic.Loaded());
  // The border covers x 440..460 and y 260..280, so these two probes sit in the middle of its left
  // and top bands. The third, at x 470, is 10 pixels past it.
  ExpectColour(pic.At(450, 360), Theme::Vermilion(), "inside the left edge");
  ExpectColour(pic.At(640, 270), Theme::Vermilion(), "inside the top edge");
  ExpectColour(pic.At(470, 360), Theme::Jade(), "past the border");
  ExpectColour(pic.At(640, 360), Theme::Jade(), "centre");
}

TEST_F(PanelLookTest, WithoutBorderTheEdgeIsFill) {
  auto& panel = Make(800, 400);
  panel.Radius = 0.0f;
  panel.Border = false;
  // Set although the border is off, so that a border drawn by mistake would show in red and not
  // pass for fill.
  panel.BorderColor = Theme::Vermilion();
  const Picture pic = Draw();
  ExpectColour(pic.At(442, 360), Theme::Jade(), "left edge");
}

TEST_F(PanelLookTest, GradientRunsFromFillAtTheTopToFillBottom) {
  auto& panel = Make(800, 400);
  panel.Radius = 0.0f;
  panel.Border = false;
  panel.Gradient = true;
  panel.Fill = Theme::Paper();
  panel.FillBottom = Theme::Ink();
  const Picture pic = Draw();
  // The first and last rows probed lie about one pixel inside the panel. Over 200 rows a channel
  // changes by at most 255 / 200, about 1.3 per row, which stays within ExpectColour's tolerance
  // of 3.
  ExpectColour(pic.At(640, 261), Theme::Paper(), "top");
  ExpectColour(pic.At(640, 459), Theme::Ink(), "bottom");
  ExpectColour(pic.At(640, 360), Theme::Mix(Theme::Paper(), Theme::Ink(), 0.5f), "middle");
}

TEST_F(PanelLookTest, HalfTheSideAsRadiusMakesACircle) {
  auto& panel = Make(400, 400);  // pixels 540..740, 260..460
  panel.Radius = 200.0f;
  panel.Border = false;
  const Picture pic = Draw();
  // The background is a vertical gradient: compare with it on the same row.
  const Pixel corner = pic.At(545, 265);  // inside the square, outside the circle
  // The probe is 95 pixels from the centre both ways, about 134 along the diagonal and so beyond
  // the radius of 100. Column 100 is well left of the panel and shows the bare background.
  EXPECT_EQ(Sum(corner), Sum(pic.At(100, 265)));
  ExpectColour(pic.At(640, 265), Theme::Jade(), "top of the circle");
  ExpectColour(pic.At(545, 360), Theme::Jade(), "left of the circle");
  // On the diagonal, just inside and just outside the radius of 100 pixels.
  ExpectColour(pic.At(640 - 66, 360 - 66), Theme::Jade(), "inside on the diagonal");
  // 75 pixels each way is about 106 from the centre, just outside, while the 66 above is about 93,
  // just inside.
  EXPECT_EQ(Sum(pic.At(640 - 75, 360 - 75)), Sum(pic.At(100, 360 - 75)))
      << "outside on the diagonal";
}

}  // namespace
