/*
 * Renders widget trees to PNG files with Shot and probes the pixels that come back. A tree is
 * built under a root node, Shot writes it at a chosen size, and Picture reads the file. Probe
 * positions follow from the scale, which is 0.5 for a 1280-pixel width and 0.25 for 640, with the
 * canvas centre in the middle of the picture. Tests that loop over cases build a new root each
 * time, so that nothing from the last case is drawn again.
 */
#include "engine/sdl/Shot.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/sdl/SdlHandles.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "tests/engine/sdl/ShotPicture.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Color;
using engine::sdl::test::ExpectColour;
using engine::sdl::test::Picture;
using engine::sdl::test::Pixel;
using engine::ui::Theme;

// Gives each test its own root node and a temporary folder for the pictures.
class ShotTest : public ::testing::Test {
 protected:
  // A panel in the middle of the canvas, a Chinese title near its top, a button near its foot.
  void BuildSmallWindow() {
    auto& panel = root_.Add<engine::ui::Panel>("Window");
    panel.Width = 1200;
    panel.Height = 800;
    auto& title = panel.Add<engine::ui::Label>("Title", "武馆招生");
    // Anchor and pivot at the top hang the title from the panel's upper edge: 400 - 40 = 360 is
    // its top and 360 - 80 = 280 its foot.
    title.AnchorMinY = title.AnchorMaxY = 1.0f;
    title.PivotY = 1.0f;
    title.Y = -40;
    title.Width = 1000;
    title.Height = 80;
    title.FontSize = Theme::BodySize;
    title.Horizontal = engine::ui::HAlign::Center;
    auto& button = panel.Add<engine::ui::Button>("Ok", "确定");
    // Anchor and pivot at the bottom stand the button on the panel's lower edge: from -400 + 60 =
    // -340 up to -240.
    button.AnchorMinY = button.AnchorMaxY = 0.0f;
    button.PivotY = 0.0f;
    button.Y = 60;
    button.Width = 400;
    button.Height = 100;
  }

  tolvarin::test::TempFolder folder_;
  engine::Node root_{"Root"};
};

TEST_F(ShotTest, WritesTheTreeAsAPictureOfTheRequestedSize) {
  BuildSmallWindow();
  const auto path = folder_.Path() / "window.png";
  ASSERT_TRUE(engine::sdl::Shot(root_, path, 1280, 720).IsOk());
  ASSERT_TRUE(std::filesystem::exists(path));
  const Picture pic(path);
  ASSERT_TRUE(pic.Loaded());
  EXPECT_EQ(pic.Width(), 1280);
  EXPECT_EQ(pic.Height(), 720);

  // Canvas to pixels is a scale of 0.5 here: the panel spans x 340..940, y 160..560.
  ExpectColour(pic.At(640, 360), Theme::Paper(), "panel centre");
  // The title's line (canvas y 360..280 -> pixels 180..220) holds dark ink glyphs.
  EXPECT_LT(pic.DarkestSum(540, 175, 740, 225), 3 * 120) << "the title was not drawn";
  // Panel paper between the title and the button has no ink.
  EXPECT_GT(pic.DarkestSum(600, 300, 680, 420), 3 * 200);
  // The button's pill (canvas y -340..-240 -> pixels 530..480), away from its text.
  ExpectColour(pic.At(560, 505), Theme::ButtonFill(), "button fill");
  // Outside the panel: the background, not the panel.
  const Pixel outside = pic.At(100, 360);
  // One differing channel is enough to tell the background from the panel.
  EXPECT_FALSE(outside.R == pic.At(640, 360).R && outside.G == pic.At(640, 360).G &&
               outside.B == pic.At(640, 360).B);
}

TEST_F(ShotTest, LetterboxesOutputsOfAnotherShape) {
  auto& panel = root_.Add<engine::ui::Panel>("Full");
  // Anchors at 0 and 1 stretch the panel over its whole parent, so it fills the canvas without a
  // width or height.
  panel.AnchorMinX = panel.AnchorMinY = 0.0f;
  panel.AnchorMaxX = panel.AnchorMaxY = 1.0f;
  panel.Fill = Theme::Jade();
  panel.Shadow = false;
  panel.Border = false;
  panel.Radius = 0.0f;
  const auto path = folder_.Path() / "tall.png";
  ASSERT_TRUE(engine::sdl::Shot(root_, path, 1280, 1024).IsOk());
  const Picture pic(path);
  ASSERT_TRUE(pic.Loaded());
  // The canvas occupies rows 152..871.
  ExpectColour(pic.At(640, 160), Theme::Jade(), "inside the canvas");
  // Rows 160 and 860 lie close to the first and last canvas rows, so a canvas that is shifted or
  // too short would miss one of them.
  ExpectColour(pic.At(640, 860), Theme::Jade(), "inside the canvas");
  // Row 40 is in the bar above the canvas, where the panel's colour must not appear.
  const Pixel bar = pic.At(640, 40);
  EXPECT_FALSE(bar.G == pic.At(640, 160).G && bar.R == pic.At(640, 160).R) << "bar drawn over";
}

// Holder and inner panel do not overlap, so the holder's opacity and clipping are judged only by
// what they do to its child. The plain case shows that a child outside its parent is drawn unless
// clipping is on.
TEST_F(ShotTest, OpacityAndClippingHideWhatTheyShould) {
  struct Case {
    const char* Name;
    float Opacity;
    bool ClippedAway;
    bool Drawn;
  };
  const Case cases[] = {
      {"plain", 1.0f, false, true},
      {"transparent parent", 0.0f, false, false},
      {"clipped by its parent", 1.0f, true, false},
  };
  for (const Case& c : cases) {
    engine::Node root("Root");
    auto& holder = root.Add<engine::ui::Panel>("Holder");
    holder.Width = 200;
    holder.Height = 200;
    // The holder spans canvas x -900..-700, while the inner panel ends up at -800 + 800 = 0 and
    // spans -150..150.
    holder.X = -800;
    holder.Fill = Theme::Paper();
    holder.Shadow = false;
    holder.Opacity = c.Opacity;
    holder.Clip = c.ClippedAway;
    auto& inner = holder.Add<engine::ui::Panel>("Inner");
    inner.X = 800;  // back at the canvas centre, far outside the holder
    inner.Width = 300;
    inner.Height = 300;
    inner.Fill = Theme::Vermilion();
    inner.Shadow = false;
    const auto path = folder_.Path() / "case.png";
    ASSERT_TRUE(engine::sdl::Shot(root, path, 640, 360).IsOk()) << c.Name;
    const Picture pic(path);
    ASSERT_TRUE(pic.Loaded()) << c.Name;
    const Pixel centre = pic.At(320, 180);
    const Color v = Theme::Vermilion();
    // Worked out as a flag and not asserted directly, because two of the three cases expect the
    // red to be absent.
    const bool red = std::abs(centre.R - int(v.R * 255 + 0.5f)) <= 3 &&
                     std::abs(centre.G - int(v.G * 255 + 0.5f)) <= 3;
    EXPECT_EQ(red, c.Drawn) << c.Name;
  }
}

// The fill grows from the left for a horizontal bar and from the bottom for a vertical one.
TEST_F(ShotTest, BarsFillTheirShareFromTheStart) {
  struct Case {
    bool Vertical;
    float Value;
  };
  const Case cases[] = {{false, 0.25f}, {false, 0.75f}, {true, 0.25f}, {true, 0.75f}};
  for (const Case& c : cases) {
    engine::Node root("Root");
    auto& bar = root.Add<engine::ui::Bar>("Bar");
    bar.Width = 1600;  // pixels 320..1120 across, 320..1120 up at a scale of 0.5 over 2560
    bar.Height = 1600;
    bar.Vertical = c.Vertical;
    bar.SetValue(c.Value);
    const auto path = folder_.Path() / "bar.png";
    ASSERT_TRUE(engine::sdl::Shot(root, path, 1280, 720).IsOk());
    const Picture pic(path);
    ASSERT_TRUE(pic.Loaded());
    // Probe 10 % of the length on either side of the fill's end, well away from round ends.
    auto probe = [&](float share) {
      // The bar is 1600 * 0.5 = 800 pixels long about the centre, so it starts at x 240 or at y
      // 760, below the picture's last row. The shares probed run from 0.15 to 0.85, which for a
      // vertical bar gives rows 640 to 80, all inside the picture.
      return c.Vertical ? pic.At(640, int(760.0f - 800.0f * share))
                        : pic.At(int(240.0f + 800.0f * share), 360);
    };
    const std::string what =
        std::string(c.Vertical ? "vertical " : "horizontal ") + std::to_string(c.Value);
    // For a horizontal bar at 0.25 the fill ends at x 440, and the two probes are at 360 and 520.
    // The joined text is a temporary that lives until its statement ends, long enough for the
    // check to use it.
    ExpectColour(probe(c.Value - 0.1f), bar.FillColor, (what + " filled").c_str());
    ExpectColour(probe(c.Value + 0.1f), bar.BackColor, (what + " track").c_str());
  }
}

TEST_F(ShotTest, DisabledButtonsAreFaded) {
  const auto draw = [&](bool interactable) {
    engine::Node root("Root");
    auto& backing = root.Add<engine::ui::Panel>("Backing");
    backing.Width = 2000;
    backing.Height = 1000;
    // A plain dark backing gives the faded button a known colour to blend with, unlike the
    // background gradient.
    backing.Fill = Theme::Ink();
    backing.Shadow = false;
    // The empty text leaves the button's centre, where the probe is taken, free of glyphs.
    auto& b = root.Add<engine::ui::Button>("B", "");
    b.Width = 1200;
    b.Height = 400;
    b.Interactable = interactable;
    const auto path = folder_.Path() / "button.png";
    EXPECT_TRUE(engine::sdl::Shot(root, path, 1280, 720).IsOk());
    return Picture(path).At(640, 360);
  };
  ExpectColour(draw(true), Theme::ButtonFill(), "enabled");
  // The expected colour is the button's fill laid over the backing at the disabled opacity.
  const Color faded = Theme::Mix(Theme::Ink(), Theme::ButtonFill(), Theme::DisabledOpacity);
  ExpectColour(draw(false), faded, "disabled");
}

// A picture that cannot be found does not make the shot fail: the rest of the tree is still
// written.
TEST_F(ShotTest, MissingPictureIsSkipped) {
  auto& image = root_.Add<engine::ui::Image>("Missing", "Pictures/NoSuchThing");
  image.Width = 400;
  image.Height = 400;
  const auto path = folder_.Path() / "missing.png";
  EXPECT_TRUE(engine::sdl::Shot(root_, path, 320, 180).IsOk());
  EXPECT_TRUE(std::filesystem::exists(path));
}

// A widget the renderer has never heard of: what it paints reaches the picture all the same.
class Crossbar : public engine::ui::Widget {
 public:
  // Uses only the Painter's basic calls, in canvas coordinates with y upwards. Order matters where
  // shapes meet, since later ones cover earlier ones: the half fill first, then the level line,
  // then the diagonal from lower left to upper right.
  void Paint(engine::ui::Painter& p) const override {
    const engine::ui::Rect r = p.Frame().CanvasRect();
    p.FillRect(engine::ui::Rect{r.XMin, r.YMin, r.CentreX(), r.YMax}, Theme::Jade());
    p.Line(r.XMin, r.CentreY(), r.XMax, r.CentreY(), 40.0f, Theme::Vermilion());
    p.Line(r.XMin, r.YMin, r.XMax, r.YMax, 40.0f, Theme::Gold());
  }
};

TEST_F(ShotTest, AWidgetOfItsOwnPaintsThroughTheRenderer) {
  auto& bar = root_.Add<Crossbar>();
  bar.Width = 1600;  // pixels 120..520 across and 40..320 down at a scale of 0.25
  bar.Height = 1120;
  const auto path = folder_.Path() / "crossbar.png";
  ASSERT_TRUE(engine::sdl::Shot(root_, path, 640, 360).IsOk());
  const Picture pic(path);
  ASSERT_TRUE(pic.Loaded());
  ExpectColour(pic.At(200, 100), Theme::Jade(), "left half filled");
  ExpectColour(pic.At(480, 180), Theme::Vermilion(), "straight line across the middle");
  // Column 470 is 350 of 400 pixels across, or 0.875, so the diagonal has climbed 0.875 * 280 =
  // 245 pixels from row 320 to row 75.
  ExpectColour(pic.At(470, 75), Theme::Gold(), "slanted line towards the top right");
  const Pixel empty = pic.At(480, 280);
  const Color sky = Theme::PaperDeep();
  // This point is right of the half fill and below both lines, so the background shows. The
  // tolerance is wide because the background is a gradient and not one flat colour.
  EXPECT_NEAR(empty.G, int(sky.G * 255.0f + 0.5f), 20) << "nothing painted at the lower right";
}

// One zero side is enough to be refused, and the refusal must leave no file behind.
TEST_F(ShotTest, RefusesAnEmptySize) {
  const auto path = folder_.Path() / "empty.png";
  const engine::Status s = engine::sdl::Shot(root_, path, 0, 100);
  EXPECT_FALSE(s.IsOk());
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
