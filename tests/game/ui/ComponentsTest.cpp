/*
 * Checks three small components that are attached to a UI element: one opens a window on a click,
 * one hides its element after a delay and one removes it. A test builds an element in the fixed
 * layer, adds the component and moves the app clock on with StepTo, checking shortly before and
 * after the moment of change. Removed elements are watched through a NodeRef, which turns false
 * when the node is gone, since a plain reference could not be asked.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiQuery.h"
#include "game/ui/AutoDestory.h"
#include "game/ui/AutoHide.h"
#include "game/ui/PanelOpener.h"
#include "tests/game/ui/UiTestSupport.h"

namespace tolvarin::test {
namespace {

class ComponentsTest : public UiFixture {
 protected:
  engine::ui::Widget& Element(const std::string& name, float x = 0.0f) {
    auto& e = UIMgr::FixedTrans()->Add<engine::ui::Panel>(name);
    e.X = x;
    e.Width = 200.0f;
    e.Height = 100.0f;
    return e;
  }
  // Steps until the frame time reaches `seconds`.
  void StepTo(double seconds) {
    // The time is absolute on the app clock, not a span, and a time already reached runs no step.
    // The clock can end up to a frame late, so checks keep some distance from the moment they
    // probe.
    while (app.Time() < seconds)
      Step();
  }
};

struct OpenerCase {
  const char* Name;
  UIPanelEnum Panel;
  const char* PanelName;
  const char* Opened;
};

class PanelOpenerTest : public ComponentsTest, public ::testing::WithParamInterface<OpenerCase> {};

// Both windows are registered, so either could open; the case says which must. With an id and a
// name that disagree, the name wins.
TEST_P(PanelOpenerTest, ClickOpensTheNamedWindowElseTheId) {
  const OpenerCase& c = GetParam();
  RegisterProbe("MapWindow", {.Background = false});
  RegisterProbe("BookWindow", {.Background = false});
  auto& button = UIMgr::FixedTrans()->Add<engine::ui::Button>("MapButton", "地图");
  button.X = 600.0f;
  button.Width = 160.0f;
  button.Height = 60.0f;
  button.Add<PanelOpener>(c.Panel, c.PanelName);
  Step();
  ClickCentre(button);
  EXPECT_TRUE(UIMgr::IsWndOpen(c.Opened));
  // The opener uses the button it sits on and adds a single listener, so one click opens once.
  EXPECT_EQ(button.ListenerCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelOpenerTest,
    ::testing::Values(OpenerCase{"ById", UIPanelEnum::MapWindow, "", "MapWindow"},
                      OpenerCase{"NameWins", UIPanelEnum::MapWindow, "BookWindow", "BookWindow"}),
    [](const auto& info) { return std::string(info.param.Name); });

// An element that is no button gets a child button covering the same rectangle, so a click at the
// element's centre reaches it.
TEST_F(ComponentsTest, PanelOpenerOnAPlainElementAddsAButton) {
  RegisterProbe("MapWindow", {.Background = false});
  auto& element = Element("MapIcon", 600.0f);
  element.Add<PanelOpener>(UIPanelEnum::MapWindow);
  Step();
  auto* added = dynamic_cast<engine::ui::Button*>(element.Find("OpenerButton"));
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(engine::ui::CanvasRect(*added), engine::ui::CanvasRect(element));
  ClickCentre(element);
  EXPECT_TRUE(UIMgr::IsWndOpen("MapWindow"));
}

TEST_F(ComponentsTest, AutoHideHidesAfterEachActivation) {
  auto& element = Element("Toast");
  element.Add<AutoHide>(0.25f);
  StepTo(0.2);
  EXPECT_TRUE(element.ActiveSelf());
  StepTo(0.3);
  EXPECT_FALSE(element.ActiveSelf());

  // The delay starts again with the new activation, so the second pair of times is counted from
  // here.
  const double shownAt = app.Time();
  element.SetActive(true);
  StepTo(shownAt + 0.2);
  EXPECT_TRUE(element.ActiveSelf());
  StepTo(shownAt + 0.3);
  EXPECT_FALSE(element.ActiveSelf());
}

// Row k goes at about 0.25 + k × 0.25 seconds: 0.25, 0.5 and 0.75. The checks at 0.375, 0.625 and
// 0.875 lie halfway between, where one more row must be gone and the next still there.
TEST_F(ComponentsTest, AutoDestoryRemovesAColumnOneAfterAnother) {
  engine::NodeRef rows[3];
  for (int k = 0; k < 3; ++k) {
    auto& row = Element("Row" + std::to_string(k));
    auto& d = row.Add<AutoDestory>();
    d.isStay = true;
    d.autoTime = 0.25f;
    d.stayTime = 0.25f;
    rows[k] = row.Ref();
  }
  StepTo(0.375);
  EXPECT_FALSE(rows[0]);
  EXPECT_TRUE(rows[1]);
  EXPECT_TRUE(rows[2]);
  StepTo(0.625);
  EXPECT_FALSE(rows[1]);
  EXPECT_TRUE(rows[2]);
  StepTo(0.875);
  EXPECT_FALSE(rows[2]);
}

// Removed means the node is gone; Closed means it still exists but is inactive. With IsMask the
// element is kept: a window is closed, a plain element stays as it was.
struct DestoryCase {
  const char* Name;
  bool IsAuto;
  bool IsMask;
  bool OnWindow;
  bool Removed;
  bool Closed;
};

class AutoDestoryTest : public ComponentsTest, public ::testing::WithParamInterface<DestoryCase> {};

TEST_P(AutoDestoryTest, AfterAutoTime) {
  const DestoryCase& c = GetParam();
  engine::Node* element = nullptr;
  if (c.OnWindow) {
    RegisterProbe("Probe", {.Background = false});
    element = Open("Probe");
  } else {
    element = &Element("Plain");
  }
  auto& d = element->Add<AutoDestory>();
  d.isAuto = c.IsAuto;
  d.isDestroyMask = c.IsMask;
  d.autoTime = 0.25f;
  const engine::NodeRef ref = element->Ref();
  StepTo(0.2);
  ASSERT_TRUE(ref);
  EXPECT_TRUE(ref->ActiveSelf());
  // The delay ends at 0.25, and a window closes a frame after the request; 0.4 leaves time for
  // both.
  StepTo(0.4);
  EXPECT_EQ(!ref, c.Removed);
  // A removed element has no active state left to ask.
  if (ref) {
    EXPECT_EQ(!ref->ActiveSelf(), c.Closed);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoDestoryTest,
    ::testing::Values(DestoryCase{"Removed", true, false, false, true, false},
                      DestoryCase{"NotAuto", false, false, false, false, false},
                      DestoryCase{"MaskClosesWindow", true, true, true, false, true},
                      DestoryCase{"MaskKeepsPlain", true, true, false, false, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ComponentsTest, DestroyMeRemovesTheElementAtTheFrameEnd) {
  auto& element = Element("Tip");
  auto& d = element.Add<AutoDestory>();
  // With the timer off, DestroyMe is the one thing left that can remove the element.
  d.isAuto = false;
  const engine::NodeRef ref = element.Ref();
  Step();
  d.DestroyMe();
  Step();
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace tolvarin::test
