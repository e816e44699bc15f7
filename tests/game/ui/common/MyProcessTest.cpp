/*
 * Drives the progress bar window that InteractUtility::CreateProcess opens, stepping frames of
 * 1/64 s and watching its text, its queue and the actions it runs. A request made while the bar is
 * busy waits; when the bar fills, its action runs in that frame, and the next frame either starts
 * the next request or closes the window. Closing early drops the current action but not the
 * waiting ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/UIMgr.h"
#include "game/ui/common/InteractUtility.h"
#include "game/ui/common/MyProcess.h"
#include "tests/game/ui/common/CommonUiSupport.h"

namespace tolvarin::test {
namespace {

class MyProcessTest : public CommonUiFixture {};

TEST_F(MyProcessTest, AFiveSecondBarShowsZeroFirstAndRunsItsActionOnce) {
  int done = 0;
  MyProcess* bar = InteractUtility::CreateProcess("整理各种书籍中……", 5.0f, [&] { ++done; });
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->PercentText(), "0%");
  EXPECT_EQ(bar->Tip(), "整理各种书籍中……");
  EXPECT_TRUE(bar->isOpen());

  struct Mark {
    int frame;
    const char* percent;
  };
  // 64 frames a second: 0.5 s is 10 %, 2.5 s is 50 %.
  const Mark marks[] = {{1, "0%"}, {32, "10%"}, {160, "50%"}, {319, "100%"}};
  // Marks are absolute frames, so Step gets the difference: 1, 31, 128 and 159 frames. At frame
  // 319 the bar is at 319/320, about 99.7 %, which is rounded to "100%" while the action is still
  // one frame away.
  int frame = 0;
  for (const Mark& mark : marks) {
    Step(mark.frame - frame);
    frame = mark.frame;
    EXPECT_EQ(bar->PercentText(), mark.percent) << "frame " << frame;
    EXPECT_EQ(done, 0) << "frame " << frame;
    EXPECT_TRUE(Shows(mark.percent));
  }
  Step();  // 320 frames: 5 s
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(bar->IsRunning());
  Step();
  EXPECT_FALSE(bar->isOpen());
  // Longer than another full run of 320 frames, so an action that repeated would be caught.
  Step(400);
  EXPECT_EQ(done, 1);
}

TEST_F(MyProcessTest, RequestsWaitTheirTurnAndEachRunsOnlyItsOwnAction) {
  std::vector<std::string> ran;
  InteractUtility::CreateProcess(
      "下杆中", 1.0f, [&] { ran.push_back("first"); }, "Fish");
  InteractUtility::CreateProcess("收杆中", 2.0f, [&] { ran.push_back("second"); });
  InteractUtility::CreateProcess("生成武器中……", 1.0f);
  MyProcess* bar = UIMgr::GetWnd<MyProcess>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Tip(), "下杆中");
  EXPECT_EQ(bar->ShownAnim(), "Fish");
  EXPECT_EQ(bar->WaitingCount(), 2u);

  Step(64);
  EXPECT_EQ(ran, std::vector<std::string>{"first"});
  // The frame after the first bar fills starts the second request from 0%. The second names no
  // animation, so "Fish" must not linger.
  Step();
  EXPECT_TRUE(bar->isOpen());
  EXPECT_EQ(bar->Tip(), "收杆中");
  EXPECT_EQ(bar->PercentText(), "0%");
  EXPECT_EQ(bar->ShownAnim(), "");

  Step(128);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  Step();
  EXPECT_EQ(bar->Tip(), "生成武器中……");

  // The last request has no action: it finishes without running an earlier one.
  Step(70);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(bar->isOpen());
  EXPECT_EQ(bar->WaitingCount(), 0u);
}

TEST_F(MyProcessTest, AnActionThatAsksForAnotherBarGetsItAtOnce) {
  int second = 0;
  InteractUtility::CreateProcess(
      "一", 0.5f, [&] { InteractUtility::CreateProcess("二", 0.5f, [&] { ++second; }); });
  MyProcess* bar = UIMgr::GetWnd<MyProcess>();
  Step(32);
  EXPECT_EQ(bar->Tip(), "二");
  // The action asked for the second bar while the first was finishing. These five frames pass the
  // point where the first would have closed the window; with the 32 after them they cover the
  // second bar's 0.5 s.
  Step(5);
  EXPECT_TRUE(bar->isOpen()) << "the close of the first bar was cancelled";
  Step(32);
  EXPECT_EQ(second, 1);
}

TEST_F(MyProcessTest, ABarClosedBeforeItIsFullDropsItsActionAndTheNextOneRuns) {
  std::vector<std::string> ran;
  InteractUtility::CreateProcess("一", 1.0f, [&] { ran.push_back("first"); });
  InteractUtility::CreateProcess("二", 1.0f, [&] { ran.push_back("second"); });
  Step(10);
  // Only 10 of the 64 frames have passed, so the first action must never run, and the next frame
  // moves on to the second request.
  UIMgr::CloseWnd(MyProcess::WndName);
  Step();
  MyProcess* bar = UIMgr::GetWnd<MyProcess>();
  EXPECT_TRUE(bar->isOpen());
  EXPECT_EQ(bar->Tip(), "二");
  Step(70);
  EXPECT_EQ(ran, std::vector<std::string>{"second"});
  // And a later request is not stuck behind the dropped one.
  InteractUtility::CreateProcess("三", 0.5f, [&] { ran.push_back("third"); });
  Step(40);
  EXPECT_EQ(ran, (std::vector<std::string>{"second", "third"}));
}

TEST_F(MyProcessTest, ItsBackgroundKeepsThePlayerFromPressingAnything) {
  RegisterProbe("Probe");
  ProbeWindow* under = Open("Probe");
  Step();
  // Ten seconds is 640 frames, so the bar is still up when the click comes one frame later.
  InteractUtility::CreateProcess("擦黑板……", 10.0f);
  Step();
  ClickCentre(*under->Find("Act"));
  EXPECT_EQ(under->acts, 0);
}

TEST(MyProcessWithoutWindows, NothingRunsWithoutAWindowManager) {
  int done = 0;
  // Even a duration of zero must not run the action here: the call returns null and the request is
  // simply lost.
  EXPECT_EQ(InteractUtility::CreateProcess("整理各种书籍中……", 0.0f, [&] { ++done; }), nullptr);
  EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace tolvarin::test
