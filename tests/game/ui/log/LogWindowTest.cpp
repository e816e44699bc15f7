/*
 * Checks the log window against a stepped clock: messages take a fixed set of lines in turn, a
 * line is shown, faded and hidden, and a reused line starts afresh. The fixture adds a three-line
 * window by hand so that slots and places can be written out as numbers, while the last test opens
 * the window built from its template. Time is counted in steps, 64 to the second.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/ui/log/LogGrid.h"
#include "game/ui/log/LogWindow.h"
#include "tests/game/ui/UiTestSupport.h"

namespace tolvarin::test {
namespace {

class LogWindowTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    window = &UIMgr::FixedTrans()->Add<LogWindow>(3);
    // The step lets the window start, which is when it registers itself with UIMgr.
    Step();
  }
  std::string TextOf(std::size_t line) { return window->Line(line)->TextLabel().Text(); }
  int PlaceOf(std::size_t line) { return window->Line(line)->SiblingIndex(); }

  LogWindow* window = nullptr;
};

TEST_F(LogWindowTest, RegistersItselfWhenItStarts) {
  EXPECT_EQ(UIMgr::GetWnd<LogWindow>(), window);
  EXPECT_EQ(UIMgr::OpenWnd(UIPanelEnum::LogWindow), window);
}

TEST_F(LogWindowTest, LinesAreReusedInTurnAndTheNewestIsAtTheBottom) {
  ASSERT_EQ(window->LineCount(), 3u);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_FALSE(window->Line(i)->ActiveSelf());

  window->AddLog("一");
  window->AddLog("二");
  window->AddLog("三");
  // Three messages take the index through 1 and 2 and back to 0, so slot 0 is the next to be
  // reused.
  EXPECT_EQ(window->CurrentIndex(), 0);
  EXPECT_EQ(TextOf(0), "一");
  EXPECT_EQ(TextOf(2), "三");
  EXPECT_EQ(PlaceOf(2), 2);

  // The fourth line takes the oldest slot, which moves to the bottom of the list.
  window->AddLog("四");
  EXPECT_EQ(window->CurrentIndex(), 1);
  EXPECT_EQ(TextOf(0), "四");
  EXPECT_EQ(PlaceOf(0), 2);
  EXPECT_EQ(PlaceOf(1), 0);
  EXPECT_EQ(PlaceOf(2), 1);
  EXPECT_TRUE(window->Line(0)->ActiveSelf());
}

TEST_F(LogWindowTest, ALineStaysFiveSecondsThenFadesForOneAndHides) {
  window->AddLog("获得木头");
  LogGrid& line = *window->Line(0);
  Step(5 * 64);
  EXPECT_TRUE(line.ActiveSelf());
  EXPECT_FLOAT_EQ(line.Opacity, 1.0f);
  Step(32);  // half-way through the fade: ease in-out is at one half there
  EXPECT_NEAR(line.Opacity, 0.5f, 1e-4f);
  Step(32);
  Step();
  EXPECT_FALSE(line.ActiveSelf());
}

TEST_F(LogWindowTest, ShowingALineAgainRestartsItsTime) {
  window->AddLog("一");
  window->AddLog("二");
  window->AddLog("三");
  Step(5 * 64 + 32);
  LogGrid& line = *window->Line(0);
  ASSERT_LT(line.Opacity, 1.0f);
  window->AddLog("四");
  EXPECT_FLOAT_EQ(line.Opacity, 1.0f);
  Step(5 * 64);
  EXPECT_TRUE(line.ActiveSelf());
  EXPECT_FLOAT_EQ(line.Opacity, 1.0f);
  EXPECT_FALSE(window->Line(1)->ActiveSelf());
}

TEST_F(UiFixture, LogWindowComesFromItsTemplate) {
  auto* window = dynamic_cast<LogWindow*>(UIMgr::OpenWnd(UIPanelEnum::LogWindow));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->LineCount(), static_cast<std::size_t>(LogWindow::DefaultLines));
}

}  // namespace
}  // namespace tolvarin::test
