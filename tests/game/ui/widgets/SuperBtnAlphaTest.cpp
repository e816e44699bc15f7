#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/ui/widgets/SuperBtnAlpha.h"
#include "tests/game/ui/widgets/WidgetTestSupport.h"

namespace tolvarin::test {
namespace {

// Frames of 1/64 s: a 0.2 s fade moves 1/12.8 of the way each frame, the frame of the event
// included, and lands on its target in the 13th.
class SuperBtnAlphaTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    button = &Place<engine::ui::Button>(300.0f, 0.0f, "Btn", "确定");
    button->Add<SuperBtnAlpha>();
    Step();
  }
  static float Along(float from, float to, int frames) {
    return from + (to - from) * (static_cast<float>(frames) / 12.8f);
  }

  engine::ui::Button* button = nullptr;
};

TEST_F(SuperBtnAlphaTest, HoverFadesToSevenTenthsFrameByFrame) {
  MoveOnto(*button);
  EXPECT_FLOAT_EQ(button->Opacity, Along(1.0f, 0.7f, 1));
  Step(5);
  EXPECT_FLOAT_EQ(button->Opacity, Along(1.0f, 0.7f, 6));
  Step(6);
  EXPECT_FLOAT_EQ(button->Opacity, Along(1.0f, 0.7f, 12));
  Step();
  EXPECT_FLOAT_EQ(button->Opacity, 0.7f);
  Step(10);
  EXPECT_FLOAT_EQ(button->Opacity, 0.7f);
}

TEST_F(SuperBtnAlphaTest, LeavingFadesBackFromWhereItIs) {
  MoveOnto(*button);
  Step(3);  // four frames of the hover fade
  const float reached = Along(1.0f, 0.7f, 4);
  ASSERT_FLOAT_EQ(button->Opacity, reached);
  MoveAway();
  EXPECT_FLOAT_EQ(button->Opacity, Along(reached, 1.0f, 1));
  Step(12);
  EXPECT_FLOAT_EQ(button->Opacity, 1.0f);
}

TEST_F(SuperBtnAlphaTest, PressAndReleaseSetAtOnceAndStopTheFade) {
  MoveOnto(*button);
  Step(2);
  Press();
  EXPECT_FLOAT_EQ(button->Opacity, 0.5f);
  Step(20);
  EXPECT_FLOAT_EQ(button->Opacity, 0.5f);  // the hover fade did not go on
  Release();
  EXPECT_FLOAT_EQ(button->Opacity, 1.0f);
  Step(20);
  EXPECT_FLOAT_EQ(button->Opacity, 1.0f);
}

TEST_F(SuperBtnAlphaTest, DeactivationLeavesItOpaque) {
  MoveOnto(*button);
  Step(13);
  ASSERT_FLOAT_EQ(button->Opacity, 0.7f);
  button->SetActive(false);
  Step();
  EXPECT_FLOAT_EQ(button->Opacity, 1.0f);
}

}  // namespace
}  // namespace tolvarin::test
