/*
 * Checks the shuffled pick of RandomList and the loading overlay that InteractUtility puts on the
 * UI canvas. The RandomList tests seed engine::Random first, so their draws repeat from run to
 * run. The overlay tests start loading, set progress or text, step a frame where the result needs
 * one, and read back what the canvas shows. InteractUtility is reached through static calls, so
 * the overlay's state is shared, and the test that begins without a canvas stops loading again
 * before it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/base/Random.h"
#include "engine/ui/Bar.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/InteractUtility.h"
#include "game/ui/common/LoadingOverlay.h"
#include "tests/game/ui/common/CommonUiSupport.h"

namespace tolvarin::test {
namespace {

TEST(RandomList, TakesDistinctElementsOfTheInputAndLeavesItAlone) {
  struct Case {
    std::vector<int> input;
    int num;
    std::size_t expectedSize;
  };
  // A num of zero, a negative one or one beyond the size means the whole list: 0, -2 and 7 all
  // give five elements out of five. Empty input gives empty output.
  const Case cases[] = {
      {{1, 2, 3, 4, 5}, 3, 3},
      {{1, 2, 3, 4, 5}, 0, 5},
      {{1, 2, 3, 4, 5}, 7, 5},
      {{1, 2, 3, 4, 5}, 5, 5},
      {{1, 2, 3, 4, 5}, -2, 5},
      {{}, 3, 0},
      {{}, 0, 0},
  };
  engine::Random::Seed(7);
  for (const Case& c : cases) {
    SCOPED_TRACE("size " + std::to_string(c.input.size()) + " num " + std::to_string(c.num));
    const std::vector<int> before = c.input;
    const std::vector<int> out = InteractUtility::RandomList(c.input, c.num);
    EXPECT_EQ(c.input, before);
    ASSERT_EQ(out.size(), c.expectedSize);
    // The inputs hold no duplicates, so the set shrinks only if one position was picked twice.
    EXPECT_EQ(std::set<int>(out.begin(), out.end()).size(), out.size()) << "distinct";
    for (int v : out)
      EXPECT_NE(std::find(before.begin(), before.end(), v), before.end()) << v;
  }
}

TEST(RandomList, SwapsFromTheLastPositionDownWithOneDrawEach) {
  const std::vector<std::string> input = {"a", "b", "c", "d", "e"};
  engine::Random::Seed(42);
  const std::vector<std::string> shuffled = InteractUtility::RandomList(input, 0);

  engine::Random::Seed(42);
  std::vector<std::string> expected = input;
  // With k at 4 the draw is Range(0, 5) and must land on an index from 0 to 4. The last turn, k =
  // 0, moves nothing but still takes its draw.
  for (int k = 4; k >= 0; --k)
    std::swap(expected[engine::Random::Range(0, k + 1)], expected[k]);
  EXPECT_EQ(shuffled, expected);
}

TEST(RandomList, EveryElementCanComeFirst) {
  engine::Random::Seed(3);
  std::set<int> firsts;
  for (int i = 0; i < 200; ++i)
    firsts.insert(InteractUtility::RandomList(std::vector<int>{0, 1, 2, 3, 4}, 1).front());
  EXPECT_EQ(firsts, (std::set<int>{0, 1, 2, 3, 4}));
}

class LoadingOverlayTest : public CommonUiFixture {
 public:
  float BarValue() {
    auto* bar = dynamic_cast<engine::ui::Bar*>(InteractUtility::Loading()->Find("Bar"));
    // -1 lies outside the 0 to 1 of a bar, so a missing bar fails the comparison instead of
    // passing as an empty one.
    return bar ? bar->Value() : -1.0f;
  }
};

TEST_F(LoadingOverlayTest, CoversTheCanvasWithItsTextAndTheProgressOfTheSteps) {
  InteractUtility::StartLoading();
  LoadingOverlay* overlay = InteractUtility::Loading();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->Parent(), UIMgr::Canvas());
  Step();
  EXPECT_TRUE(Shows("正在载入……"));
  EXPECT_FLOAT_EQ(BarValue(), 0.0f);

  struct Case {
    float given;
    float shown;
  };
  const Case cases[] = {{0.25f, 0.25f},
                        {1.0f, 1.0f},
                        {1.5f, 1.0f},
                        {-0.5f, 0.0f},
                        {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  // Progress is held to the range 0 to 1, so 1.5 shows as 1 and -0.5 as 0. NaN must come out as 0,
  // which a clamp made only of comparisons can miss, since comparisons with NaN are false.
  for (const Case& c : cases) {
    InteractUtility::SetLoadingProgress(c.given);
    EXPECT_FLOAT_EQ(overlay->Progress(), c.shown) << c.given;
    EXPECT_FLOAT_EQ(BarValue(), c.shown) << c.given;
  }
  InteractUtility::SetLoadingText("读取存档……");
  Step();
  EXPECT_TRUE(Shows("读取存档……"));

  // Nothing under it can be pressed.
  RegisterProbe("Probe", {.Background = false});
  ProbeWindow* w = Open("Probe");
  Step();
  ClickCentre(*w->Find("Act"));
  EXPECT_EQ(w->acts, 0);

  InteractUtility::StopLoading();
  EXPECT_EQ(InteractUtility::Loading(), nullptr);
  Step();
  EXPECT_EQ(UIMgr::Canvas()->Find(LoadingOverlay::TemplateName), nullptr);
  // The same click now arrives, which shows that the overlay was what held back the first one.
  ClickCentre(*w->Find("Act"));
  EXPECT_EQ(w->acts, 1);
}

TEST_F(LoadingOverlayTest, StartingAgainKeepsOneOverlayAndItsProgress) {
  InteractUtility::StartLoading();
  InteractUtility::SetLoadingProgress(0.5f);
  InteractUtility::StartLoading();
  Step();
  std::size_t overlays = 0;
  for (std::size_t i = 0; i < UIMgr::Canvas()->ChildCount(); ++i)
    overlays += UIMgr::Canvas()->ChildAt(i)->Name() == LoadingOverlay::TemplateName ? 1 : 0;
  EXPECT_EQ(overlays, 1u);
  EXPECT_FLOAT_EQ(InteractUtility::Loading()->Progress(), 0.5f);
}

TEST(LoadingBeforeTheCanvas, AnOverlayAskedForEarlyAppearsWithWhatWasSetMeanwhile) {
  InteractUtility::StartLoading();
  InteractUtility::SetLoadingProgress(0.125f);
  EXPECT_TRUE(InteractUtility::IsLoading());
  // The request is remembered although there is no canvas yet to hold an overlay.
  EXPECT_EQ(InteractUtility::Loading(), nullptr);
  {
    engine::App app;
    app.RegisterScene("Late", [](engine::Node& root) { root.Add<UIMgr>(); });
    ASSERT_TRUE(app.LoadSceneNow("Late").IsOk());
    // Asking again once UIMgr exists builds the overlay, which takes over the 0.125 set earlier.
    InteractUtility::StartLoading();
    ASSERT_NE(InteractUtility::Loading(), nullptr);
    EXPECT_FLOAT_EQ(InteractUtility::Loading()->Progress(), 0.125f);
    InteractUtility::StopLoading();
    EXPECT_FALSE(InteractUtility::IsLoading());
  }
}

}  // namespace
}  // namespace tolvarin::test
