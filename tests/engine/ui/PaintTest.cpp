/*
 * Checks what PaintTree sends to a painter: which widgets paint, in what order, and with which
 * rectangle, opacity and clip. A test builds a small tree under Root(), calls the fixture's
 * Paint() and reads two logs: the names that markers push into `painted`, and the calls that
 * RecordingPainter keeps. Paint() empties both logs first, so the assertions after it see one pass
 * only. Positions run from the parent's centre to the widget's own centre.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Bar.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Theme.h"
#include "tests/engine/ui/RecordingPainter.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::test {
namespace {

// A widget of the kind a game adds (a floating number, a portrait): it paints itself through
// the painter alone.
class Marker : public Widget {
 public:
  Marker(std::string name, std::vector<std::string>& painted)
      : Widget(std::move(name)), painted_(painted) {}

  engine::Color Colour{0.2f, 0.4f, 0.6f, 1.0f};

  void Paint(Painter& p) const override {
    painted_.push_back(Name());
    p.FillRect(p.Frame().CanvasRect(), Colour);
  }

 private:
  // The test's log, held by reference: this lets the const Paint() append to it, and the vector
  // must outlive the marker.
  std::vector<std::string>& painted_;
};

class PaintTest : public UiFixture {
 protected:
  Marker& Mark(Node& parent, const std::string& name, float x = 0, float y = 0, float size = 100) {
    return Place<Marker>(parent, x, y, size, size, name, painted);
  }
  void Paint() {
    painted.clear();
    painter.Calls.clear();
    PaintTree(Root(), painter);
  }

  std::vector<std::string> painted;
  RecordingPainter painter;
};

TEST_F(PaintTest, WidgetsPaintThemselvesInDrawOrderAtTheirFrames) {
  // a is 400 wide about x = -500 and so covers -700 to -300; a1 is 50 right of that centre, at
  // -450, and covers -500 to -400.
  Marker& a = Mark(Root(), "a", -500, 0, 400);
  Mark(a, "a1", 50, 0);
  Mark(a, "a2", -50, 0);
  Mark(Root(), "b", 500, 0);
  Paint();
  EXPECT_EQ(painted, (std::vector<std::string>{"a", "a1", "a2", "b"}));
  ASSERT_EQ(painter.Calls.size(), 4u);
  EXPECT_EQ(painter.Calls[0].Area, (Rect{-700, -200, -300, 200}));
  EXPECT_EQ(painter.Calls[1].Area, (Rect{-500, -50, -400, 50}));  // inside its parent
  EXPECT_FLOAT_EQ(painter.Calls[1].Color.B, 0.6f);
}

TEST_F(PaintTest, WhatIsNotShownIsNotPaintedAndOpacityMultiplies) {
  struct Case {
    const char* Name;
    bool ParentActive;
    bool SelfActive;
    bool Destroyed;
    float ParentOpacity;
    float SelfOpacity;
    float Painted;  // the opacity it is painted at; 0: not painted
  };
  const Case cases[] = {
      {"shown", true, true, false, 1.0f, 1.0f, 1.0f},
      {"halves multiply", true, true, false, 0.5f, 0.5f, 0.25f},
      {"inactive", true, false, false, 1.0f, 1.0f, 0.0f},
      {"inactive parent", false, true, false, 1.0f, 1.0f, 0.0f},
      {"being destroyed", true, true, true, 1.0f, 1.0f, 0.0f},
      {"transparent parent", true, true, false, 0.0f, 1.0f, 0.0f},
      {"opacity above one counts as one", true, true, false, 3.0f, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Widget& parent = Place<Widget>(Root(), 0, 0, 400, 400);
    Marker& m = Mark(parent, "m");
    parent.SetActive(c.ParentActive);
    m.SetActive(c.SelfActive);
    parent.Opacity = c.ParentOpacity;
    m.Opacity = c.SelfOpacity;
    // No Step runs between Destroy and Paint, so the marker has to be gone from the very next
    // paint.
    if (c.Destroyed) m.Destroy();
    Paint();
    if (c.Painted == 0.0f) {
      EXPECT_TRUE(painted.empty());
    } else {
      ASSERT_EQ(painter.Calls.size(), 1u);
      EXPECT_FLOAT_EQ(painter.Calls[0].Opacity, c.Painted);
      EXPECT_FLOAT_EQ(painter.Calls[0].Color.A, c.Painted);
    }
    // Clears the tree for the next case; a marker left behind would add its own calls and break
    // the count of one.
    parent.DestroyImmediate();
  }
}

TEST_F(PaintTest, ClippingWidgetsCutTheirSubtreesOnly) {
  Widget& outer = Place<Widget>(Root(), 0, 0, 400, 400);
  outer.Clip = true;
  // inner covers x 0 to 400 and outer ends at 200, so only 0 to 200 is left where both clips
  // apply.
  Widget& inner = Place<Widget>(outer, 200, 0, 400, 100);
  inner.Clip = true;
  Mark(inner, "deep");
  Mark(outer, "beside");
  Mark(Root(), "after");
  Paint();
  EXPECT_EQ(painter.Whats(), (std::vector<std::string>{"push-clip", "push-clip", "rect", "pop-clip",
                                                       "rect", "pop-clip", "rect"}));
  const auto rects = painter.Of("rect");
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_EQ(rects[0].Clip, (Rect{0, -50, 200, 50}));  // both clips at once
  EXPECT_EQ(rects[1].Clip, (Rect{-200, -200, 200, 200}));
  EXPECT_FALSE(rects[2].Clip.has_value());
}

TEST_F(PaintTest, AButtonLiftsItsWholeSubtreeWhenHoveredAndDimsItWhenDisabled) {
  // The caption is ASCII because RecordingPainter writes other characters as '?', and the lookups
  // for "text:OK" depend on it.
  Button& button = Place<Button>(Root(), 0, 0, 400, 100, "ok", "OK");
  Mark(button, "badge", 0, 0, 40);
  Paint();
  const Rect rest = painter.Of("rect")[0].Area;
  const float restAlpha = painter.Of("text:OK")[0].Color.A;

  input.PointerMove(0, 0);
  Step();
  ASSERT_EQ(button.CurrentState(), Button::State::Hovered);
  Paint();
  const Rect lifted = painter.Of("rect")[0].Area;
  EXPECT_FLOAT_EQ(lifted.Width(), rest.Width() * Theme::HoverScale);
  // The badge shares the button's centre, so scaling about that centre leaves CentreY alone and
  // the difference is the lift.
  EXPECT_FLOAT_EQ(lifted.CentreY(), rest.CentreY() + Theme::HoverLift);
  EXPECT_FLOAT_EQ(painter.Of("text:OK")[0].Frame.ScaleX, Theme::HoverScale);

  // The pointer still rests on the button and no Step follows: the disabled look must replace the
  // hover look as soon as the flag is read in Paint.
  button.Interactable = false;
  Paint();
  EXPECT_EQ(painter.Of("rect")[0].Area, rest);
  EXPECT_FLOAT_EQ(painter.Of("rect")[0].Opacity, Theme::DisabledOpacity);
  EXPECT_FLOAT_EQ(painter.Of("text:OK")[0].Color.A, restAlpha * Theme::DisabledOpacity);
}

TEST_F(PaintTest, BarsAndPicturesPlaceWhatTheyPaint) {
  Bar& bar = Place<Bar>(Root(), 0, 500, 800, 40);
  // A quarter of 800 is 200, so the second rounded rectangle runs from the bar's left edge at -400
  // to -200.
  bar.SetValue(0.25f);
  Image& image = Place<Image>(Root(), 0, 0, 200, 200, "pic", "Pictures/Wide");
  image.PreserveAspect = true;
  Paint();
  const auto bars = painter.Of("rounded");
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[1].Area, (Rect{-400, 480, -200, 520}));  // a quarter, from the left
  const auto pictures = painter.Of("picture:Pictures/Wide");
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].Area, (Rect{-100, -50, 100, 50}));  // 64x32 kept at 2:1, centred

  painter.PictureSizes.reset();  // a missing picture paints nothing
  Paint();
  EXPECT_TRUE(painter.Of("picture:").empty());
}

}  // namespace
}  // namespace engine::ui::test
