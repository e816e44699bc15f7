/*
 * Checks the mapping between the 2560x1440 canvas, whose origin is its centre with y upwards, and
 * output pixels counted from the top left. Fit works out one scale and the offsets for an output
 * size, and the conversions both ways use them.
 */
#include "engine/sdl/Letterbox.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::sdl::Letterbox;

// One canvas point and the pixel it must land on in an output of Width x Height.
struct CornerCase {
  int Width;
  int Height;
  float CanvasX;
  float CanvasY;
  float PixelX;
  float PixelY;
};

class LetterboxCorners : public ::testing::TestWithParam<CornerCase> {};

TEST_P(LetterboxCorners, MapsCanvasPointsToPixelsAndBack) {
  const CornerCase c = GetParam();
  const Letterbox box = Letterbox::Fit(c.Width, c.Height);
  EXPECT_NEAR(box.PixelX(c.CanvasX), c.PixelX, 1e-3f);
  EXPECT_NEAR(box.PixelY(c.CanvasY), c.PixelY, 1e-3f);
  // The way back divides by the scale, which enlarges rounding errors when the scale is below 1,
  // hence the wider tolerance.
  EXPECT_NEAR(box.CanvasX(c.PixelX), c.CanvasX, 1e-2f);
  EXPECT_NEAR(box.CanvasY(c.PixelY), c.CanvasY, 1e-2f);
}

// For 2000x720 the height decides: 720 / 1440 = 0.5, the canvas is 1280 pixels wide, and (2000 -
// 1280) / 2 = 360 is left on each side.
INSTANTIATE_TEST_SUITE_P(
    Outputs, LetterboxCorners,
    ::testing::Values(
        // 16:9 fills the output exactly.
        CornerCase{1600, 900, -1280, 720, 0, 0}, CornerCase{1600, 900, 1280, 720, 1600, 0},
        CornerCase{1600, 900, -1280, -720, 0, 900}, CornerCase{1600, 900, 1280, -720, 1600, 900},
        CornerCase{1600, 900, 0, 0, 800, 450},
        // 5:4 is taller: bars above and below, 1280 / 2560 = 0.5 scale, 720 pixels of canvas
        // centred in 1024.
        CornerCase{1280, 1024, -1280, 720, 0, 152}, CornerCase{1280, 1024, 1280, 720, 1280, 152},
        CornerCase{1280, 1024, -1280, -720, 0, 872}, CornerCase{1280, 1024, 1280, -720, 1280, 872},
        CornerCase{1280, 1024, 0, 0, 640, 512},
        // Wider than 16:9: bars left and right.
        CornerCase{2000, 720, -1280, 720, 360, 0}, CornerCase{2000, 720, 1280, -720, 1640, 720}));

TEST(Letterbox, ScaleIsUniform) {
  const Letterbox box = Letterbox::Fit(1280, 1024);
  EXPECT_FLOAT_EQ(box.Scale, 0.5f);
  EXPECT_FLOAT_EQ(box.OffsetX, 0.0f);
  EXPECT_FLOAT_EQ(box.OffsetY, 152.0f);
}

// A scale of 0 / 2560 = 0 would make the inverse divide by zero, so Fit must keep it positive.
TEST(Letterbox, EmptyOutputKeepsTheInverseFinite) {
  const Letterbox box = Letterbox::Fit(0, 0);
  EXPECT_GT(box.Scale, 0.0f);
  EXPECT_TRUE(std::isfinite(box.CanvasX(10.0f)));
  EXPECT_TRUE(std::isfinite(box.CanvasY(10.0f)));
}

}  // namespace
