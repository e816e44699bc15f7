/*
 * Checks text measurement against real font files: a font is found, advances differ by character
 * and grow with the size, and opened fonts are reused. The fixture's tests share one TtfMetrics,
 * so whatever one test caches is still there for the next. The last two tests do without it: one
 * asks only the static choice of face, the other builds its own object over a path that does not
 * exist to check the fallback widths.
 */
#include "engine/sdl/TtfMetrics.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Theme.h"

namespace {

using engine::sdl::Face;
using engine::sdl::TtfMetrics;

class TtfMetricsTest : public ::testing::Test {
 protected:
  // Opening the fonts is slow; the suite shares one set.
  static void SetUpTestSuite() { metrics_ = std::make_unique<TtfMetrics>(); }
  // Without the reset the object would live on until static destruction, after main has returned.
  static void TearDownTestSuite() { metrics_.reset(); }
  static std::unique_ptr<TtfMetrics> metrics_;
};
std::unique_ptr<TtfMetrics> TtfMetricsTest::metrics_;

TEST_F(TtfMetricsTest, FindsAFont) {
  ASSERT_TRUE(metrics_->HasFont()) << "no CJK font; set TOLVARIN_FONT";
  EXPECT_FALSE(metrics_->Files().Sans.Empty());
}

TEST_F(TtfMetricsTest, ChineseIsWiderThanLatin) {
  for (bool bold : {false, true}) {
    const float han = metrics_->Advance(U'武', 32.0f, bold);
    const float latin = metrics_->Advance(U'i', 32.0f, bold);
    EXPECT_GT(latin, 0.0f) << "bold " << bold;
    EXPECT_GT(han, latin) << "bold " << bold;
    // A Chinese character fills about one em.
    EXPECT_NEAR(han, 32.0f, 3.0f) << "bold " << bold;
  }
}

TEST_F(TtfMetricsTest, AdvancesScaleWithTheSize) {
  const float small = metrics_->Advance(U'M', 20.0f, false);
  const float large = metrics_->Advance(U'M', 40.0f, false);
  EXPECT_NEAR(large, 2.0f * small, 1e-3f);
  // Asked again, the cached value is the same.
  EXPECT_FLOAT_EQ(metrics_->Advance(U'M', 20.0f, false), small);
}

TEST_F(TtfMetricsTest, OpensOneFontPerFaceAndSize) {
  TTF_Font* a = metrics_->Font(Face::Sans, 30, false);
  // This has to stop the test: with a null here, the equality below would compare null with null
  // and pass.
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(metrics_->Font(Face::Sans, 30, false), a);
  EXPECT_NE(metrics_->Font(Face::Sans, 31, false), a);
  EXPECT_EQ(metrics_->Font(Face::Sans, 0, false), nullptr);
}

TEST(TtfMetricsFace, TitlesUseTheSerif) {
  using engine::ui::Theme;
  EXPECT_EQ(TtfMetrics::FaceFor(Theme::TitleSize, false), Face::Serif);
  EXPECT_EQ(TtfMetrics::FaceFor(Theme::TitleSize, true), Face::SerifBold);
  EXPECT_EQ(TtfMetrics::FaceFor(Theme::BodySize, false), Face::Sans);
  EXPECT_EQ(TtfMetrics::FaceFor(Theme::BodySize, true), Face::SansBold);
}

TEST(TtfMetricsMissing, WithoutFontsWidthsStillFollowCharacterClass) {
  engine::sdl::FontFiles files;
  files.Sans = engine::sdl::FontFile{"/nonexistent/font.ttf", 0};
  const TtfMetrics none(files);
  EXPECT_FALSE(none.HasFont());
  // With no font to ask, a Chinese character counts as a full em (20) and a Latin letter as half
  // of one (10).
  EXPECT_FLOAT_EQ(none.Advance(U'武', 20.0f, false), 20.0f);
  EXPECT_FLOAT_EQ(none.Advance(U'a', 20.0f, false), 10.0f);
}

}  // namespace
