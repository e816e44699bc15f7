/*
 * Checks the short message lines that MessageHelper::ShowInfo puts on the canvas, and the stacking
 * order of what lies on that canvas. ShowInfo reaches a UIInfoPanel, which shows up to fifteen
 * lines and queues the rest; a line stays for its duration plus 0.1 s for each line already
 * active, then shrinks away and makes room for a queued one. The helpers look the panel and its
 * lines up again on each call, and the tests step frames of 1/64 s to let lines grow, expire and
 * be replaced. The last tests cover the ranks by which canvas children are ordered.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/Geometry.h"
#include "game/base/MessageHelper.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/CanvasOrder.h"
#include "game/ui/common/InteractUtility.h"
#include "game/ui/common/LoadingOverlay.h"
#include "game/ui/common/UIInfo.h"
#include "game/ui/common/UIInfoPanel.h"
#include "tests/game/ui/common/CommonUiSupport.h"

namespace tolvarin::test {
namespace {

class UIInfoPanelTest : public CommonUiFixture {
 public:
  // Null as long as the canvas has no panel. LineWith and Showing use the result unchecked, so a
  // message must have brought the panel up before they are called.
  UIInfoPanel* Panel() {
    return dynamic_cast<UIInfoPanel*>(UIMgr::Canvas()->Find(UIInfoPanel::TemplateName));
  }
  UIInfo* LineWith(const std::string& text) {
    for (UIInfo* line : Panel()->Lines()) {
      // Hidden lines stay in Lines(), so the text alone is not enough to tell that a message is
      // visible.
      if (line->IsShowing() && line->Text() == text) return line;
    }
    return nullptr;
  }
  int Showing() {
    int n = 0;
    for (UIInfo* line : Panel()->Lines())
      n += line->IsShowing() ? 1 : 0;
    return n;
  }
};

TEST_F(UIInfoPanelTest, SixteenLinesInOneFrameShowFifteenAndTheLastWaitsWithItsOwnDuration) {
  for (int i = 0; i < 15; ++i)
    MessageHelper::ShowInfo("消息" + std::to_string(i), 1.5f);
  MessageHelper::ShowInfo("第十六条", 4.0f);
  UIInfoPanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Lines().size(), 15u);
  EXPECT_EQ(panel->activeCount, 15);
  EXPECT_EQ(panel->QueuedCount(), 1u);
  for (int i = 0; i < 15; ++i) {
    UIInfo* line = LineWith("消息" + std::to_string(i));
    ASSERT_NE(line, nullptr) << i;
    // Line i finds i lines active before it: the first lasts 1.5 s and the fifteenth 1.5 + 1.4 =
    // 2.9 s.
    EXPECT_NEAR(line->ShowTime(), 1.5f + 0.1f * static_cast<float>(i), 1e-4f) << i;
  }

  // Each line hides after one frame, its duration and the 0.3 s shrink, in the order begun.
  std::map<std::string, int> hiddenAt;
  int startedAt = -1;
  // Ten seconds is enough for all sixteen. The first line hides near frame 1 + 64 * 1.8 = 116, and
  // the waiting one then needs about 64 * 5.7 = 365 frames more, ending near 482.
  for (int frame = 1; frame <= 64 * 10; ++frame) {
    Step();
    for (int i = 0; i < 15; ++i) {
      const std::string text = "消息" + std::to_string(i);
      // Hidden lines are recorded before the check for the waiting line below, so a line that
      // hides in the very frame the waiting one starts is already counted there.
      if (!hiddenAt.count(text) && !LineWith(text)) hiddenAt[text] = frame;
    }
    if (startedAt < 0 && LineWith("第十六条")) {
      startedAt = frame;
      EXPECT_EQ(hiddenAt.size(), 1u) << "the waiting line starts once one has hidden";
      // Fourteen lines are still active when it starts, so it gets 1.4 s on top of its own 4 s,
      // not the 1.5 s of the others.
      EXPECT_NEAR(LineWith("第十六条")->ShowTime(), 0.1f * 14.0f + 4.0f, 1e-4f);
    }
  }
  // Must hold before the map is read with operator[], which would insert a zero frame for a
  // missing text.
  ASSERT_EQ(hiddenAt.size(), 15u);
  for (int i = 0; i < 15; ++i) {
    const float expected =
        1.0f + 64.0f * (1.5f + 0.1f * static_cast<float>(i) + UIInfo::ShrinkSeconds);
    // Neighbouring lines hide 6.4 frames apart, so a tolerance of 2 absorbs rounding to whole
    // frames and still proves the order.
    EXPECT_NEAR(static_cast<float>(hiddenAt["消息" + std::to_string(i)]), expected, 2.0f) << i;
  }
  EXPECT_GT(startedAt, 0);
  EXPECT_EQ(LineWith("第十六条"), nullptr) << "hidden by now as well";
  EXPECT_EQ(panel->activeCount, 0);
  EXPECT_EQ(panel->QueuedCount(), 0u);
}

TEST_F(UIInfoPanelTest, LinesOfferedWhileNotReceivingAreNeitherShownNorKept) {
  MessageHelper::IsReceiveInfo = false;
  MessageHelper::ShowInfo("看不见");
  Step();
  // The panel may or may not exist at this point, and both are fine as long as it holds nothing.
  if (UIInfoPanel* panel = Panel()) {
    EXPECT_EQ(Showing(), 0);
    EXPECT_EQ(panel->QueuedCount(), 0u);
  }
  MessageHelper::IsReceiveInfo = true;
  // Gives a line that had been kept back time to appear after receiving is switched on again.
  Step(10);
  EXPECT_FALSE(Shows("看不见"));
  MessageHelper::ShowInfo("看得见");
  Step();
  EXPECT_TRUE(Shows("看得见"));
  EXPECT_FALSE(Shows("看不见"));
}

TEST_F(UIInfoPanelTest, LinesStackDownwardsInTheUpperRightAndFitTheirText) {
  MessageHelper::ShowInfo("短");
  MessageHelper::ShowInfo("这是一条长得多的消息文字");
  Step(30);  // grown to full size
  const engine::ui::Rect first = engine::ui::CanvasRect(*LineWith("短"));
  const engine::ui::Rect second = engine::ui::CanvasRect(*LineWith("这是一条长得多的消息文字"));
  EXPECT_GT(first.CentreY(), second.CentreY()) << "newer lines go below";
  // Canvas coordinates have their origin in the centre with Y growing upwards, so a positive YMin
  // is the upper half and the right edge is at CanvasWidth / 2.
  EXPECT_GT(second.YMin, 0.0f) << "in the upper half";
  EXPECT_GT(first.XMin, 0.0f) << "on the right, clear of centred dialogs";
  EXPECT_NEAR(first.XMax, second.XMax, 1.0f) << "right-aligned";
  EXPECT_LT(first.XMax, engine::ui::CanvasWidth / 2) << "inside the canvas";
  EXPECT_GT(second.Width(), first.Width());
  EXPECT_LT(first.XMin, first.XMax);
}

TEST_F(UIInfoPanelTest, FifteenLinesFitOnTheCanvas) {
  for (int i = 0; i < MessageHelper::InfoLineCount; ++i)
    MessageHelper::ShowInfo("第" + std::to_string(i) + "条消息：获得了一些东西");
  Step(30);
  for (int i = 0; i < MessageHelper::InfoLineCount; ++i) {
    const engine::ui::Rect line =
        engine::ui::CanvasRect(*LineWith("第" + std::to_string(i) + "条消息：获得了一些东西"));
    // The bottom edge of the canvas is at minus half its height; a line below it would be cut off.
    EXPECT_GE(line.YMin, -engine::ui::CanvasHeight / 2) << "line " << i;
  }
}

TEST_F(UIInfoPanelTest, LinesDoNotTakeTheClicksMeantForWhatLiesBelow) {
  RegisterProbe("Probe", {.Background = false});
  ProbeWindow* w = Open("Probe");
  const std::string text = "一条很长很长很长很长很长很长很长的消息";
  MessageHelper::ShowInfo(text);
  Step(30);
  // The button right under the middle of the line.
  w->Find("Act")->Y = engine::ui::CanvasRect(*LineWith(text)).CentreY();
  ClickCentre(*w->Find("Act"));
  EXPECT_EQ(w->acts, 1);
}

TEST_F(UIInfoPanelTest, ThePanelRisesOverWindowsButStaysUnderTipsAndTheLoadingOverlay) {
  InteractUtility::StartLoading();
  engine::Node& tip = UIMgr::Canvas()->Add<engine::Node>("SmallTip");
  engine::Node& effect = UIMgr::Canvas()->Add<engine::Node>("Effect");
  MessageHelper::ShowInfo("层次");
  const int panel = Panel()->SiblingIndex();
  EXPECT_GT(panel, UIMgr::PopupTrans()->SiblingIndex());
  EXPECT_GT(panel, effect.SiblingIndex());
  EXPECT_LT(panel, tip.SiblingIndex());
  EXPECT_LT(tip.SiblingIndex(), InteractUtility::Loading()->SiblingIndex());
  // The overlay was made before the tip and the effect, yet it must be the last child, so the
  // order comes from ranks and not from the time of creation.
  EXPECT_EQ(InteractUtility::Loading()->SiblingIndex(),
            static_cast<int>(UIMgr::Canvas()->ChildCount()) - 1);

  // Later content made on the canvas goes under the panel once a line is shown again.
  engine::Node& later = UIMgr::Canvas()->Add<engine::Node>("ImageViewer");
  MessageHelper::ShowInfo("再来");
  // The order is restored when a line is shown, so a node added in between does not stay above the
  // panel.
  EXPECT_GT(Panel()->SiblingIndex(), later.SiblingIndex());
}

TEST_F(UIInfoPanelTest, ALayerMadeLaterTakesItsPlaceAmongTheLayers) {
  engine::Node& story = UIMgr::Canvas()->Add<engine::Node>("StoryLayer");
  // Placing by rank moves the new node down among the existing layers, directly above the normal
  // one and below the popups.
  PlaceOnCanvas(story);
  EXPECT_EQ(story.SiblingIndex(), UIMgr::NormalTrans()->SiblingIndex() + 1);
  EXPECT_LT(story.SiblingIndex(), UIMgr::PopupTrans()->SiblingIndex());
}

TEST(CanvasOrder, RanksFollowTheDocumentedOrder) {
  const char* bottomToTop[] = {"FixedLayer",  "NormalLayer", "StoryLayer",
                               "DialogLayer", "PopupLayer",  "Anything",
                               "UIInfoPanel", "SmallTip",    "Loading"};
  // Strictly rising neighbours prove the whole order. "Anything" stands for names without a rank
  // of their own, which go above the popup layer and below the info panel.
  for (std::size_t i = 1; i < std::size(bottomToTop); ++i) {
    EXPECT_LT(CanvasRank(bottomToTop[i - 1]), CanvasRank(bottomToTop[i])) << bottomToTop[i];
  }
}

}  // namespace
}  // namespace tolvarin::test
