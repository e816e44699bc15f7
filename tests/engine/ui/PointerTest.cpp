/*
 * Drives the UI with simulated pointer and key input and checks which widget gets click, hover,
 * long press, drag and drop events. Input calls such as PointerDown and PointerMove are delivered
 * by the next Step(), which also moves time on by 1/64 s a frame, so hold times are counted in
 * steps. The tests mostly count handler calls in local variables or log them as strings, so that
 * the order can be compared as well. Handlers capture those locals by reference, which is why
 * tests that loop over cases destroy their widgets before the next round.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::test {
namespace {

using PointerTest = UiFixture;

TEST_F(PointerTest, ClickReachesOnlyTheTopmostOfOverlappingButtons) {
  int below = 0;
  int above = 0;
  // Covers x -100 to 100, while the upper button covers -50 to 150: 0 lies in both and -90 only in
  // this one.
  Place<Button>(Root(), 0, 0, 200, 100, "below", "下").AddListener([&] { ++below; });
  Place<Button>(Root(), 50, 0, 200, 100, "above", "上").AddListener([&] { ++above; });
  Click(0, 0);  // inside both: the later sibling is drawn on top
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
  Click(-90, 0);  // only the lower one is there
  EXPECT_EQ(below, 1);
  EXPECT_EQ(above, 1);
}

TEST_F(PointerTest, CoveringImageBlocksUnlessItTakesNoHits) {
  int clicks = 0;
  Place<Button>(Root(), 0, 0, 200, 100, "button", "确定").AddListener([&] { ++clicks; });
  // A later sibling than the button and larger than it, so it is the first thing a click at the
  // centre meets. It has no click handler, yet by default it still stops the click.
  Image& mask = Place<Image>(Root(), 0, 0, 2560, 1440, "mask");
  Click(0, 0);
  EXPECT_EQ(clicks, 0);
  mask.RaycastTarget = false;
  Click(0, 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, LabelInsideButtonPassesTheClickToIt) {
  int clicks = 0;
  Button& b = Place<Button>(Root(), 0, 0, 200, 100, "button", "确定");
  b.AddListener([&] { ++clicks; });
  // Makes the label itself the topmost hit. It handles no clicks, so the click has to travel up to
  // the button that owns it; contrast the mask above, which is a sibling and passes nothing on.
  b.GetLabel()->RaycastTarget = true;
  Click(0, 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ClickNeedsDownAndUpOnTheSameWidget) {
  int a = 0;
  int b = 0;
  Place<Button>(Root(), -200, 0, 100, 100, "a", "甲").AddListener([&] { ++a; });
  Place<Button>(Root(), 200, 0, 100, 100, "b", "乙").AddListener([&] { ++b; });
  // Press and release arrive in one frame but over different buttons, so neither of them counts as
  // clicked.
  input.PointerDown(-200, 0);
  input.PointerUp(200, 0);
  Step();
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
}

TEST_F(PointerTest, NonInteractableButtonIsNotClickedAndStillBlocks) {
  int lower = 0;
  int upper = 0;
  Place<Button>(Root(), 0, 0, 200, 100, "lower", "下").AddListener([&] { ++lower; });
  Button& top = Place<Button>(Root(), 0, 0, 200, 100, "upper", "上");
  top.AddListener([&] { ++upper; });
  // A disabled button stays a hit target: it swallows the click without running its listeners, so
  // the button right beneath it gets nothing either.
  top.Interactable = false;
  Click(0, 0);
  EXPECT_EQ(upper, 0);
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(top.CurrentState(), Button::State::Disabled);
}

TEST_F(PointerTest, EnterAndExitFollowThePointer) {
  std::vector<std::string> events;
  for (const char* name : {"a", "b"}) {
    Button& b = Place<Button>(Root(), name[0] == 'a' ? -200.0f : 200.0f, 0, 100, 100, name, name);
    // The name is captured by value because the loop variable changes; events is shared by both
    // buttons so that it holds one common order.
    b.Handlers.Enter = [&events, name](const PointerEvent&) {
      events.push_back(std::string(name) + ":enter");
    };
    b.Handlers.Exit = [&events, name](const PointerEvent&) {
      events.push_back(std::string(name) + ":exit");
    };
  }
  input.PointerMove(-200, 0);
  Step();
  input.PointerMove(-190, 10);  // still inside a: nothing new
  Step();
  input.PointerMove(200, 0);
  Step();
  // The gap between the buttons: a ends at -150 and b starts at 150, so b gets its exit and
  // nothing is entered.
  input.PointerMove(0, 0);
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"a:enter", "a:exit", "b:enter", "b:exit"}));
}

TEST_F(PointerTest, HoverAndPressStatesForTheRenderer) {
  Button& b = Place<Button>(Root(), 0, 0, 100, 100, "b", "按");
  input.PointerMove(0, 0);
  Step();
  EXPECT_EQ(b.CurrentState(), Button::State::Hovered);
  input.PointerDown(0, 0);
  Step();
  EXPECT_EQ(b.CurrentState(), Button::State::Pressed);
  // The pointer has not left the button, so a release goes back to Hovered and not to the resting
  // state.
  input.PointerUp(0, 0);
  Step();
  EXPECT_EQ(b.CurrentState(), Button::State::Hovered);
}

TEST_F(PointerTest, ExitWhenTheWidgetMovesAwayFromAStillPointer) {
  int exits = 0;
  Button& b = Place<Button>(Root(), 0, 0, 100, 100, "b", "按");
  b.Handlers.Exit = [&](const PointerEvent&) { ++exits; };
  input.PointerMove(0, 0);
  Step();
  // The button now covers 450 to 550 with no pointer event sent, so Step itself has to look again
  // at what lies under the pointer.
  b.X = 500;
  Step();
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(b.Hovered());
}

struct LongPressCase {
  // Frames stepped after the one that delivers the press.
  int HoldFrames;
  // Long presses expected, which also decides the click: none fired leaves the release free to
  // click.
  int Expected;
};

// The 200 frame case holds for several times the threshold and still expects one call, so a long
// press does not repeat while the pointer stays down.
TEST_F(PointerTest, LongPressFiresOnceAtHalfASecond) {
  // 26 frames of 1/64 s is about 0.41 s; 39 frames about 0.61 s; 200 frames over 3 s.
  for (const LongPressCase c :
       {LongPressCase{26, 0}, LongPressCase{39, 1}, LongPressCase{200, 1}}) {
    SCOPED_TRACE(c.HoldFrames);
    int longPresses = 0;
    int clicks = 0;
    Widget& w = Place<Widget>(Root(), 0, 0, 100, 100, "item");
    w.RaycastTarget = true;
    w.Handlers.LongPress = [&](const PointerEvent&) { ++longPresses; };
    w.Handlers.Click = [&](const PointerEvent&) { ++clicks; };
    input.PointerDown(0, 0);
    Step();  // the press is delivered at this frame's time
    Step(c.HoldFrames);
    input.PointerUp(0, 0);
    Step();
    EXPECT_EQ(longPresses, c.Expected);
    // A widget that takes long presses gets no click after one fired.
    EXPECT_EQ(clicks, c.Expected == 0 ? 1 : 0);
    w.DestroyImmediate();
  }
}

TEST_F(PointerTest, LongPressExactlyAtTheThreshold) {
  int longPresses = 0;
  Widget& w = Place<Widget>(Root(), 0, 0, 100, 100, "item");
  w.RaycastTarget = true;
  w.Handlers.LongPress = [&](const PointerEvent&) { ++longPresses; };
  input.PointerDown(0, 0);
  Step();
  // 31/64 s is about 0.484 s, one frame short. 1/64 is exact in binary, so the next step lands on
  // 0.5 without rounding, and the handler must fire at the threshold itself and not just after it.
  Step(31);
  EXPECT_EQ(longPresses, 0);
  Step();  // 32/64 s = 0.5 s held
  EXPECT_EQ(longPresses, 1);
}

struct CancelCase {
  std::string Name;
  // Run while the press is held. It does nothing for "release" and "exit", which the loop tells by
  // name and carries out through the input instead.
  std::function<void(UiFixture&, Widget&)> Interrupt;
};

TEST_F(PointerTest, LongPressCancelledByReleaseExitOrDeactivation) {
  const std::vector<CancelCase> cases = {
      {"release", [](UiFixture&, Widget&) {}},
      {"exit", [](UiFixture&, Widget&) {}},
      {"deactivation", [](UiFixture&, Widget& w) { w.SetActive(false); }},
      {"parent deactivation", [](UiFixture&, Widget& w) { w.Parent()->SetActive(false); }},
      {"made non-interactable", [](UiFixture&, Widget& w) { w.Interactable = false; }},
  };
  for (const CancelCase& c : cases) {
    SCOPED_TRACE(c.Name);
    int longPresses = 0;
    int clicks = 0;
    Node& holder = Root().Add<Node>("holder");
    Button& b = Place<Button>(holder, 0, 0, 100, 100, "b", "按");
    b.Handlers.LongPress = [&](const PointerEvent&) { ++longPresses; };
    b.AddListener([&] { ++clicks; });
    input.PointerDown(0, 0);
    Step(10);
    if (c.Name == "release") input.PointerUp(0, 0);
    if (c.Name == "exit") input.PointerMove(400, 400);
    c.Interrupt(*this, b);
    // These 60 frames alone are about 0.94 s, so a press that had not been cancelled would fire
    // its long press here.
    Step(60);
    EXPECT_EQ(longPresses, 0);
    if (c.Name != "release") {
      // Undoes the interruption before the release, so that the only thing left to stop a click is
      // that the press was broken earlier.
      b.Interactable = true;
      holder.SetActive(true);
      b.SetActive(true);
      input.PointerUp(0, 0);  // released over the button again: no click for a broken press
      Step();
      // A pointer that left and then came back for the release is not held to a click count here;
      // the long press must still stay away.
      if (c.Name != "exit") {
        EXPECT_EQ(clicks, 0);
      }
      EXPECT_FALSE(b.Pressed());
    }
    holder.DestroyImmediate();
  }
}

TEST_F(PointerTest, ButtonWithoutLongPressHandlerStillClicksAfterAHold) {
  int clicks = 0;
  Place<Button>(Root(), 0, 0, 100, 100, "b", "按").AddListener([&] { ++clicks; });
  input.PointerDown(0, 0);
  // About 0.78 s, past the long press threshold. With no LongPress handler set, the hold must not
  // cost the button its click.
  Step(50);
  input.PointerUp(0, 0);
  Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, DragBeginsAfterTheThresholdAndDropsOnTheTopmostTarget) {
  std::vector<std::string> events;
  Widget& source = Place<Widget>(Root(), -300, 0, 100, 100, "source");
  source.RaycastTarget = true;
  source.Handlers.BeginDrag = [&](const PointerEvent& e) {
    events.push_back("begin " + std::to_string(static_cast<int>(e.X)));
  };
  source.Handlers.Drag = [&](const PointerEvent& e) {
    events.push_back("drag " + std::to_string(static_cast<int>(e.X)));
  };
  // Hit is what lies under the pointer at the end and may be null, when the drag ends over
  // nothing.
  source.Handlers.EndDrag = [&](const PointerEvent& e) {
    events.push_back("end on " + (e.Hit ? e.Hit->Name() : std::string("nothing")));
  };
  Widget& slotA = Place<Widget>(Root(), 300, 0, 200, 200, "slotA");
  slotA.RaycastTarget = true;
  slotA.Handlers.Drop = [&](const PointerEvent& e) {
    events.push_back("drop A from " + e.Dragged->Name());
  };
  Widget& slotB = Place<Widget>(Root(), 300, 0, 100, 100, "slotB");  // on top of A
  slotB.RaycastTarget = true;
  slotB.Handlers.Drop = [&](const PointerEvent& e) {
    events.push_back("drop B from " + e.Dragged->Name());
  };

  input.PointerDown(-300, 0);
  input.PointerMove(-291, 0);  // 9 units: not yet a drag
  Step();
  EXPECT_TRUE(events.empty());
  // The same press goes on: 10 units from where it began is enough to start the drag. The move
  // that crosses the threshold gives both a begin and a drag at -290.
  input.PointerMove(-290, 0);
  input.PointerMove(0, 0);
  input.PointerMove(300, 0);
  // 300 is inside both slots and B, the later sibling, takes the drop. The drop comes before the
  // end event, so the source hears last.
  input.PointerUp(300, 0);
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"begin -290", "drag -290", "drag 0", "drag 300",
                                              "drop B from source", "end on slotB"}));

  events.clear();
  input.PointerDown(-300, 0);
  // One jump of 680 units crosses the threshold at once, so begin and drag both report 380. B ends
  // at 350 and A at 400.
  input.PointerMove(380, 0);  // in A only
  input.PointerUp(380, 0);
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"begin 380", "drag 380", "drop A from source",
                                              "end on slotA"}));
}

TEST_F(PointerTest, DragPathCarriesAnItemToASlot) {
  std::string dropped;
  Widget& item = Place<Widget>(Root(), -400, 0, 80, 80, "item");
  item.RaycastTarget = true;
  item.Handlers.Drag = [&](const PointerEvent& e) {
    item.X = e.X;  // the item follows the pointer but must not hide the slot from the drop
    item.Y = e.Y;
  };
  // The item stops being a hit target as soon as its drag starts and still gets every later Drag
  // and the EndDrag: they follow the press, not what is under the pointer.
  item.Handlers.BeginDrag = [&](const PointerEvent&) { item.RaycastTarget = false; };
  item.Handlers.EndDrag = [&](const PointerEvent&) { item.RaycastTarget = true; };
  Widget& slot = Place<Widget>(Root(), 400, 0, 100, 100, "slot");
  slot.RaycastTarget = true;
  slot.Handlers.Drop = [&](const PointerEvent& e) { dropped = e.Dragged->Name(); };
  input.DragPath(-400, 0, 400, 0);
  Step();
  EXPECT_EQ(dropped, "item");
  EXPECT_FLOAT_EQ(item.X, 400);
  EXPECT_TRUE(item.RaycastTarget);
}

TEST_F(PointerTest, DragOverAButtonInAScrollViewScrollsAndDoesNotClick) {
  int clicks = 0;
  ScrollView& view = Place<ScrollView>(Root(), 0, 0, 400, 400, "view");
  view.Content().Width = 400;
  view.Content().Height = 2000;
  // Anchored and pivoted at the content's top left, the row fills the first 400 units and so
  // covers the whole view before scrolling.
  Button& b = view.Content().Add<Button>("row", "行");
  b.AnchorMinX = b.AnchorMaxX = 0;
  b.AnchorMinY = b.AnchorMaxY = 1;
  b.PivotX = 0;
  b.PivotY = 1;
  b.Width = 400;
  b.Height = 400;
  b.AddListener([&] { ++clicks; });
  input.PointerDown(0, 0);
  input.PointerMove(0, 50);
  input.PointerMove(0, 150);
  // After scrolling up by 150 the row covers y -50 to 350, so the release is still over it; the
  // click is withheld because the drag went to the view. The offset counts the full 150 from the
  // press, including the distance before the drag began.
  input.PointerUp(0, 150);
  Step();
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(view.OffsetY(), 150);
  EXPECT_FALSE(b.Pressed());
}

TEST_F(PointerTest, DestroyingTheWindowFromAClickIsSafe) {
  Node& window = Root().Add<Node>("window");
  int second = 0;
  Button& b = Place<Button>(window, 0, 0, 100, 100, "close", "关闭");
  // Deletes the button while its own listeners are being run. Whoever runs them must stop there
  // and not touch the button again, so the second listener is never reached.
  b.AddListener([&] { window.DestroyImmediate(); });
  b.AddListener([&] { ++second; });
  Click(0, 0);
  EXPECT_EQ(Root().ChildCount(), 0u);
  EXPECT_EQ(second, 0);
  Click(0, 0);  // nothing there any more
}

TEST_F(PointerTest, KeysGoToHooksWhenNothingTakesThem) {
  std::vector<std::string> keys;
  input.SetEscapeHandler([&] {
    keys.push_back("esc");
    // True means the key is used up, so Escape does not reach the key handler below.
    return true;
  });
  input.SetEnterHandler([&] {
    keys.push_back("enter");
    return false;  // not used: falls through to the key hook
  });
  input.SetKeyHandler([&](const KeyEvent& e) {
    keys.push_back("key " + e.Name);
    return true;
  });
  input.KeyDown("Escape");
  input.KeyDown("Return");
  // Has no handler of its own and goes straight to the key handler.
  input.KeyDown("F11");
  Step();
  EXPECT_EQ(keys, (std::vector<std::string>{"esc", "enter", "key Return", "key F11"}));
}

}  // namespace
}  // namespace engine::ui::test
