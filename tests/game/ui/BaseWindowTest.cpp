/*
 * Checks the life of a window: opening, the close that waits for the next frame, the one-shot
 * callbacks, the background behind it and the pulse of a popup. A test registers a probe window
 * under a name, opens it through the fixture, moves time on by steps and clicks, and reads the
 * probe's state and counters. Frame order matters: after Close, a window in a visible layer stays
 * active until the next step, so a check made before that step still sees it open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/app/Tweens.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiQuery.h"
#include "tests/game/ui/UiTestSupport.h"

namespace tolvarin::test {
namespace {

class BaseWindowTest : public UiFixture {};

// Close just records a request. The window, its background, the callback and the hook all wait for
// the next step, so code that runs later in the same frame still finds an open window and has to
// ask IsClosing.
TEST_F(BaseWindowTest, CloseIsCarriedOutOneFrameLater) {
  RegisterProbe("Probe");
  int closed = 0;
  ProbeWindow* w = Open("Probe", nullptr, [&] { ++closed; });
  ASSERT_NE(w, nullptr);
  Step();
  ASSERT_NE(w->Background(), nullptr);

  w->Close();
  EXPECT_TRUE(w->ActiveSelf());
  EXPECT_TRUE(w->isOpen());
  EXPECT_TRUE(w->IsClosing());
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(w->closes, 0);

  Step();
  EXPECT_FALSE(w->ActiveSelf());
  EXPECT_FALSE(w->isOpen());
  EXPECT_FALSE(w->IsClosing());
  EXPECT_FALSE(w->Background()->ActiveSelf());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(w->closes, 1);
  // The callback is emptied once it has run, which makes it one-shot.
  EXPECT_FALSE(w->OnCloseAction);

  // The callback was one-shot: a second cycle runs only the hook.
  w->Open();
  w->Close();
  Step();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(w->closes, 2);
}

// The button takes the same deferred path as Close: the window is still open after the click and
// goes on the following step.
TEST_F(BaseWindowTest, CloseButtonClosesOnTheNextFrame) {
  RegisterProbe("Probe", {.Closable = true});
  ProbeWindow* w = Open("Probe");
  Step();
  auto* close = engine::ui::FindButtonByText(app.Root(), "关闭");
  ASSERT_NE(close, nullptr);
  ClickCentre(*close);
  EXPECT_TRUE(w->ActiveSelf());
  EXPECT_TRUE(w->isOpen());
  Step();
  EXPECT_FALSE(w->ActiveSelf());
  EXPECT_EQ(w->closes, 1);
}

// Open withdraws a close that is still pending. The five steps show that it does not arrive late,
// and the zero counts that neither callback nor hook ran for it.
TEST_F(BaseWindowTest, OpenDuringPendingCloseCancelsIt) {
  RegisterProbe("Probe");
  int closed = 0;
  ProbeWindow* w = Open("Probe", nullptr, [&] { ++closed; });
  Step();
  w->Close();
  w->Open();
  EXPECT_FALSE(w->IsClosing());
  Step(5);
  EXPECT_TRUE(w->ActiveSelf());
  EXPECT_TRUE(w->isOpen());
  EXPECT_TRUE(w->Background()->ActiveSelf());
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(w->closes, 0);

  // The close callback still waits for the next real close.
  w->Close();
  Step();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(w->ActiveSelf());
}

// What the callback opens has to survive the close that called it. The two opens are the first one
// and the one made inside the callback.
TEST_F(BaseWindowTest, CloseCallbackThatReopensKeepsTheWindowOpen) {
  RegisterProbe("Probe");
  ProbeWindow* w = Open("Probe");
  w->OnCloseAction = [w] { w->Open(); };
  Step();
  w->Close();
  Step();
  EXPECT_TRUE(w->ActiveSelf());
  EXPECT_TRUE(w->isOpen());
  EXPECT_EQ(w->opens, 2);
}

TEST_F(BaseWindowTest, OpenRunsTheCallbackBeforeTheHookAndOnlyOnce) {
  RegisterProbe("Probe");
  std::vector<std::string> journal;
  ProbeWindow* w = Open("Probe");
  // Journal and callbacks are set after the first Open, so the log starts with the second. The two
  // logged opens give one callback entry and two hook entries, each callback standing before its
  // hook.
  w->journal = &journal;
  w->OnOpenAction = [&] { journal.push_back("OnOpenAction"); };
  w->OnCloseAction = [&] { journal.push_back("OnCloseAction"); };
  w->Open();
  w->Open();
  w->Close();
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"OnOpenAction", "Probe.OnOpen", "Probe.OnOpen",
                                               "OnCloseAction", "Probe.OnClose"}));
}

// No step follows Close here: with the layer inactive the window closes within the call, callback
// and hook included. A second Close on the closed window runs neither again.
TEST_F(BaseWindowTest, CloseInAHiddenLayerHappensAtOnce) {
  RegisterProbe("Probe");
  int closed = 0;
  ProbeWindow* w = Open("Probe", nullptr, [&] { ++closed; });
  Step();
  UIMgr::NormalTrans()->SetActive(false);
  w->Close();
  EXPECT_FALSE(w->isOpen());
  EXPECT_FALSE(w->ActiveSelf());
  EXPECT_EQ(closed, 1);
  w->Close();  // already closed: nothing more runs
  EXPECT_EQ(w->closes, 1);
}

// Without an argument the call reverses the current state; with false it closes. Closing needs a
// step before it shows, opening takes effect at once.
TEST_F(BaseWindowTest, OpenOrCloseToggles) {
  RegisterProbe("Probe");
  ProbeWindow* w = Open("Probe");
  Step();
  w->OpenOrClose();
  Step();
  EXPECT_FALSE(w->isOpen());
  w->OpenOrClose();
  EXPECT_TRUE(w->isOpen());
  EXPECT_TRUE(w->ActiveSelf());
  w->OpenOrClose(false);
  Step();
  EXPECT_FALSE(w->isOpen());
}

// Window and background are siblings in one layer, so their order decides what is drawn on top.
// The fade moves Opacity from 0 to 1, while the fill keeps its own alpha of 0.15.
TEST_F(BaseWindowTest, BackgroundFadesInAndSitsDirectlyBelowItsWindow) {
  RegisterProbe("First");
  RegisterProbe("Second");
  ProbeWindow* first = Open("First");
  Step();
  ProbeWindow* second = Open("Second");
  Step();
  auto* bg = first->Background();
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->Parent(), first->Parent());
  EXPECT_LT(bg->Opacity, 1.0f);
  Step(14);  // past the 0.2 s fade
  EXPECT_FLOAT_EQ(bg->Opacity, 1.0f);
  EXPECT_FLOAT_EQ(bg->Fill.A, 0.15f);
  EXPECT_EQ(engine::ui::CanvasRect(*bg), engine::ui::CanvasBounds());

  // Reopening the older window brings it and its background to the top of the layer.
  first->Open();
  engine::Node* layer = first->Parent();
  const int count = static_cast<int>(layer->ChildCount());
  // With two windows and their backgrounds as the layer's four children, the reopened window gets
  // index 3 and its background 2, above the second window.
  EXPECT_EQ(first->SiblingIndex(), count - 1);
  EXPECT_EQ(bg->SiblingIndex(), count - 2);
  EXPECT_LT(second->SiblingIndex(), bg->SiblingIndex());
  EXPECT_FLOAT_EQ(bg->Opacity, 0.0f);  // fading in again

  // The fade-in has just started again; left alone it would reach 1 within these 14 steps. Staying
  // at 0 shows that RemoveBackground ended it.
  first->RemoveBackground();
  Step(14);
  EXPECT_FLOAT_EQ(bg->Opacity, 0.0f);
}

// The click is aimed at the lower window's button but lands on the background above it, so acts
// stays 0. After the close the same click gets through.
TEST_F(BaseWindowTest, BackgroundCoversWhatLiesBelow) {
  RegisterProbe("Below", {.Background = false});
  RegisterProbe("Above");
  ProbeWindow* below = Open("Below");
  Step();
  ProbeWindow* above = Open("Above");
  above->X = 900.0f;  // leaves the centre of the lower window uncovered by the window itself
  Step(14);
  ClickCentre(*below->Find("Act"));
  EXPECT_EQ(below->acts, 0);
  EXPECT_TRUE(above->isOpen());

  above->Close();
  Step();
  ClickCentre(*below->Find("Act"));
  EXPECT_EQ(below->acts, 1);
}

// Pulses and Closes are the expected reactions to a click beside the window. The pulse comes with
// the Popup type and closing with ClickBackClose, independently of each other, so a popup with the
// setting does both.
struct BackgroundClickCase {
  const char* Name;
  ProbeSetup Setup;
  bool Pulses;
  bool Closes;
};

class BackgroundClickTest : public UiFixture,
                            public ::testing::WithParamInterface<BackgroundClickCase> {};

TEST_P(BackgroundClickTest, ClickOnTheBackground) {
  const BackgroundClickCase& c = GetParam();
  RegisterProbe("Probe", c.Setup);
  ProbeWindow* w = Open("Probe");
  Step(14);
  ClickCorner();
  EXPECT_EQ(w->isTweening(), c.Pulses);
  Step(20);
  EXPECT_EQ(w->ActiveSelf(), !c.Closes);
  // The scale has to be back at 1 in the closing cases too, so a pulse leaves no stretched window
  // behind.
  EXPECT_FLOAT_EQ(w->ScaleX, 1.0f);
  EXPECT_FALSE(w->isTweening());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackgroundClickTest,
    ::testing::Values(
        BackgroundClickCase{"NormalStays", {.Type = WindowType::Normal}, false, false},
        BackgroundClickCase{"PopupPulses", {.Type = WindowType::Popup}, true, false},
        BackgroundClickCase{
            "PopupClickClose", {.Type = WindowType::Popup, .ClickBackClose = true}, true, true},
        BackgroundClickCase{
            "NormalClickClose", {.Type = WindowType::Normal, .ClickBackClose = true}, false, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// Measures the length and peak of one pulse, then repeats it with clicks in between. A restarted
// pulse would take more frames than the first, and a stacked one would add a second tween or push
// the scale past 1.1.
TEST_F(BaseWindowTest, PopupPulseIgnoresClicksWhileItRuns) {
  RegisterProbe("Popup", {.Type = WindowType::Popup});
  ProbeWindow* w = Open("Popup");
  Step(14);

  // One undisturbed pulse, frame by frame.
  ClickCorner();
  int single = 1;
  float peak = 1.0f;
  // The limit of 100 ends the loop if the pulse never does; the check after it then fails instead
  // of hanging.
  while (w->isTweening() && single < 100) {
    peak = std::max(peak, w->ScaleX);
    Step();
    ++single;
  }
  ASSERT_FALSE(w->isTweening());
  EXPECT_GT(peak, 1.05f);
  EXPECT_LE(peak, 1.1f + 1e-4f);

  // The same pulse with clicks landing while it runs: they neither restart nor stack it.
  ClickCorner();
  int disturbed = 1;
  peak = 1.0f;
  std::size_t mostTweens = 0;
  while (w->isTweening() && disturbed < 100) {
    peak = std::max(peak, w->ScaleX);
    mostTweens = std::max(mostTweens, engine::Tweens::ActiveCount(*w));
    // A click takes the place of a step in these rounds, so the two frame counts stay comparable.
    if (disturbed == 2 || disturbed == 4) {
      ClickCorner();
    } else {
      Step();
    }
    ++disturbed;
  }
  EXPECT_EQ(disturbed, single);
  EXPECT_EQ(mostTweens, 1u);
  EXPECT_EQ(engine::Tweens::ActiveCount(*w), 0u);
  EXPECT_LE(peak, 1.1f + 1e-4f);
  EXPECT_FLOAT_EQ(w->ScaleX, 1.0f);
  EXPECT_TRUE(w->isOpen());
  EXPECT_FALSE(w->IsClosing());
}

// Background() gives null for such a window, so callers have to test it. The single child shows
// that the layer holds no hidden background either.
TEST_F(BaseWindowTest, WindowWithoutBackgroundHasNone) {
  RegisterProbe("Bare", {.Background = false});
  ProbeWindow* w = Open("Bare");
  Step();
  EXPECT_EQ(w->Background(), nullptr);
  EXPECT_EQ(w->Parent()->ChildCount(), 1u);
}

}  // namespace
}  // namespace tolvarin::test
