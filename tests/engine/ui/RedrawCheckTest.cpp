/*
 * Checks when a host has to draw again and when it has to run frames at all. RedrawCheck::Changed
 * compares what would be shown now with what was last drawn, and Drawn, called after it, makes
 * that the new baseline. The fixture's Frame() does this round the way a host would: step, ask,
 * and draw only if needed. The tests also ask the app whether it needs frames or at what time it
 * next wants to wake.
 */
#include "engine/ui/RedrawCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/app/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Panel.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::test {
namespace {

// A widget of the game's own: what it paints comes from a member of its own.
class Seal : public Widget {
 public:
  // A plain member with no setter, so changing it notifies nobody; the difference can only show in
  // what Paint sends.
  engine::Color Ink{0.7f, 0.2f, 0.2f, 1.0f};
  void Paint(Painter& p) const override { p.FillRect(p.Frame().CanvasRect(), Ink); }
};

// A small screen: a window panel with a title, a button, a picture and a seal, and a hidden
// panel beside it.
class RedrawCheckTest : public UiFixture {
 protected:
  void SetUp() override {
    window = &Place<Panel>(Root(), 0, 0, 1200, 800, "Window");
    title = &Place<Label>(*window, 0, 300, 1000, 80, "Title", "武馆");
    button = &Place<Button>(*window, 0, -300, 400, 100, "Ok", "确定");
    picture = &Place<Image>(*window, -400, 0, 200, 200, "Picture", "Pictures/Hall");
    seal = &Place<Seal>(*window, 400, 0, 100, 100);
    // Placed after the window and so drawn above it once shown, which the reordering case depends
    // on.
    hidden = &Place<Panel>(Root(), 0, 0, 600, 400, "Hidden");
    hiddenLabel = &Place<Label>(*hidden, 0, 0, 500, 80, "Text", "藏");
    hidden->SetActive(false);
    Step();
    ASSERT_TRUE(Changed()) << "nothing was drawn yet";
    // The first drawing becomes the baseline, so each test starts from a screen that is up to
    // date.
    check.Drawn();
  }
  bool Changed() { return check.Changed(Root()); }
  // Draws when needed, as a host would, and says whether it drew.
  bool Frame() {
    // Step comes first so that input, tweens and layout have taken effect before the comparison.
    Step();
    if (!Changed()) return false;
    check.Drawn();
    return true;
  }

  RedrawCheck check;
  Panel* window = nullptr;
  Label* title = nullptr;
  Button* button = nullptr;
  Image* picture = nullptr;
  Seal* seal = nullptr;
  Panel* hidden = nullptr;
  Label* hiddenLabel = nullptr;
};

TEST_F(RedrawCheckTest, AnIdleScreenNeedsNoRedrawAndNoFrames) {
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(Frame()) << "frame " << i;
    EXPECT_FALSE(app.NeedsFrames()) << "frame " << i;
  }
}

TEST_F(RedrawCheckTest, AnyChangeToWhatIsShownAsksForOneRedraw) {
  struct Case {
    const char* Name;
    std::function<void()> Change;
  };
  // The cases run in this order on one screen and nothing is put back. The seal is changed before
  // it is destroyed, the hidden panel is shown before it changes places, and the window is hidden
  // last because most of the others alter something inside it.
  const Case cases[] = {
      {"label text", [&] { title->SetText("武馆招生"); }},
      {"label colour, a plain field", [&] { title->TextColor = Theme::Vermilion(); }},
      {"position", [&] { window->X += 1.0f; }},
      {"opacity", [&] { seal->Opacity = 0.5f; }},
      {"button text", [&] { button->SetText("好"); }},
      {"disabled", [&] { button->Interactable = false; }},
      {"picture", [&] { picture->Path = "Pictures/Yard"; }},
      {"picture bytes", [&] { picture->SetEncoded("\x89PNG...."); }},
      {"a widget's own member", [&] { seal->Ink = Theme::Jade(); }},
      {"added", [&] { Place<Seal>(*window, 0, 0, 10, 10); }},
      {"gone", [&] { seal->Destroy(); }},
      {"shown", [&] { hidden->SetActive(true); }},
      {"below instead of above", [&] { hidden->SetSiblingIndex(0); }},
      {"hidden", [&] { window->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Change();
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Frame()) << "one redraw is enough";
  }
}

TEST_F(RedrawCheckTest, ChangesToWhatIsNotShownNeedNoRedraw) {
  hiddenLabel->SetText("仍然藏着");
  hidden->Width = 900;
  EXPECT_FALSE(Frame());
  // Fading the window out is itself a visible change and costs one redraw; after that its title
  // can change unseen.
  window->Opacity = 0.0f;
  EXPECT_TRUE(Frame());
  title->SetText("看不见");
  EXPECT_FALSE(Frame());
  // A name is not painted, so it cannot ask for a redraw.
  window->SetName("Renamed");
  EXPECT_FALSE(Frame());
}

TEST_F(RedrawCheckTest, HoverAndPressRedrawTheButton) {
  const Rect r = CanvasRect(*button);
  input.PointerMove(r.CentreX(), r.CentreY());
  EXPECT_TRUE(Frame());
  EXPECT_FALSE(Frame());
  input.PointerDown(r.CentreX(), r.CentreY());
  EXPECT_TRUE(Frame());
  input.PointerMove(r.CentreX() + 1.0f, r.CentreY());  // still pressed, no new look
  EXPECT_FALSE(Frame());
  input.PointerUp(r.CentreX(), r.CentreY());
  EXPECT_TRUE(Frame());
}

TEST_F(RedrawCheckTest, ATweenKeepsFramesComingUntilItEnds) {
  Tweens::Move(*seal, 400, 200, 0.1f);
  int drawn = 0;
  // The limit of 20 makes a tween that never finishes fail the test and not hang it. 0.1 s is 6.4
  // frames, hence at least six drawings.
  for (int i = 0; i < 20 && app.NeedsFrames(); ++i)
    drawn += Frame() ? 1 : 0;
  EXPECT_FALSE(app.NeedsFrames());
  EXPECT_GE(drawn, 6);  // 0.1 s at 64 frames a second
  EXPECT_FLOAT_EQ(seal->Y, 200.0f);
  // Nothing is left over: the frame that reached the end position was drawn inside the loop.
  EXPECT_FALSE(Frame());
}

Routine WaitFrames(int& resumed) {
  // Never ends by itself, so the caller has to stop it; `resumed` must live as long as the routine
  // runs.
  while (true) {
    co_await NextFrame();
    ++resumed;
  }
}

Routine WaitSeconds(float seconds, int& resumed) {
  co_await Seconds(seconds);
  ++resumed;
}

TEST_F(RedrawCheckTest, RoutinesWaitingForFramesNeedThemAndTimedOnesSayWhen) {
  int perFrame = 0;
  RoutineHandle each = window->StartRoutine(WaitFrames(perFrame));
  EXPECT_TRUE(app.NeedsFrames());
  Step();
  EXPECT_EQ(perFrame, 1);
  // With its only waiting routine stopped, the app needs neither frames nor a wake time.
  each.Stop();
  EXPECT_FALSE(app.NeedsFrames());
  EXPECT_FALSE(app.NextWake().has_value());

  int timed = 0;
  window->StartRoutine(WaitSeconds(2.0f, timed));
  window->StartRoutine(WaitSeconds(0.5f, timed));
  EXPECT_FALSE(app.NeedsFrames()) << "a seconds wait needs no frames until it is due";
  ASSERT_TRUE(app.NextWake().has_value());
  // NextWake is a point in app time, not a delay, and the earliest wait wins: 0.5 s and not the 2
  // s started before it.
  EXPECT_DOUBLE_EQ(*app.NextWake(), app.Time() + 0.5);

  bool ready = false;
  // The flag is a parameter and not a capture: the outer lambda is gone once this statement ends,
  // while parameters are kept in the coroutine's own frame.
  window->StartRoutine(
      [](bool& flag) -> Routine { co_await Until([&flag] { return flag; }); }(ready));
  EXPECT_TRUE(app.NeedsFrames()) << "a condition is checked every frame";
  ready = true;
  Step();
  // The two timed waits are still pending, but they ask for a wake time and not for frames.
  EXPECT_FALSE(app.NeedsFrames());
}

TEST_F(RedrawCheckTest, WhatLiesOutsideTheTreeCountsToo) {
  // SetUp drew without this last argument, so the value 7 alone makes a difference although the
  // tree is the same.
  EXPECT_TRUE(check.Changed(Root(), nullptr, nullptr, 7)) << "another output size or background";
  check.Drawn();
  EXPECT_FALSE(check.Changed(Root(), nullptr, nullptr, 7));
  // Not a child of Root(); it counts only because it is handed to Changed.
  Node overlay("Overlay");
  Place<Label>(overlay, 0, 0, 500, 80, "Status", "载入中");
  EXPECT_TRUE(check.Changed(Root(), &overlay, nullptr, 7));
  check.Drawn();
  // Forces a redraw although nothing differs from what was just drawn.
  check.Invalidate();
  EXPECT_TRUE(check.Changed(Root(), &overlay, nullptr, 7));
}

}  // namespace
}  // namespace engine::ui::test
