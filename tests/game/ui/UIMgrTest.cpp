/*
 * Exercises the window manager: opening by name, id or script, reusing one instance per name,
 * placing windows in layers, and closing them by Esc, button or program. Most tests register a
 * probe template, open it through the manager, step the app and then read the probe's counters and
 * state. Frames matter, because starting, closing and input take effect while the app steps, so
 * checks usually follow a Step. The last tests need no scene and cover the calls without a manager
 * and the mapping between panel ids and names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/script/LuaState.h"
#include "engine/ui/UiQuery.h"
#include "game/session/ScriptBindings.h"
#include "game/ui/UIMain.h"
#include "game/ui/UIPanelEnum.h"
#include "game/ui/UiBindings.h"
#include "tests/game/ui/UiTestSupport.h"

namespace tolvarin::test {
namespace {

class UIMgrTest : public UiFixture {};

// "close A" must be missing from the journal: the second open replaces the close callback before
// any close happens, while "open A" has already run.
TEST_F(UIMgrTest, SecondOpenReusesTheInstanceAndReplacesBothCallbacks) {
  RegisterProbe("Probe");
  std::vector<std::string> calls;
  ProbeWindow* first = Open(
      "Probe", [&] { calls.push_back("open A"); }, [&] { calls.push_back("close A"); });
  Step();
  ProbeWindow* second = Open(
      "Probe", [&] { calls.push_back("open B"); }, [&] { calls.push_back("close B"); });
  EXPECT_EQ(first, second);
  EXPECT_EQ(builds["Probe"], 1);
  second->Close();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"open A", "open B", "close B"}));

  // Reopened after a close: still the same instance, still built once.
  EXPECT_EQ(Open("Probe"), first);
  EXPECT_EQ(builds["Probe"], 1);
  EXPECT_TRUE(first->isOpen());
}

// Open passes empty callbacks by default, and these overwrite the stored ones instead of leaving
// them in place, so the counter stays at 0.
TEST_F(UIMgrTest, OpenWithoutCallbacksClearsThePendingOnes) {
  RegisterProbe("Probe");
  int closed = 0;
  ProbeWindow* w = Open("Probe", nullptr, [&] { ++closed; });
  Open("Probe");
  w->Close();
  Step();
  EXPECT_EQ(closed, 0);
  EXPECT_FALSE(w->OnOpenAction);
}

// The id, its name and the string form must all lead to the same instance. An id that has no
// window to open gives null.
TEST_F(UIMgrTest, OpenByIdUsesTheIdsName) {
  RegisterProbe("InventoryWindow");
  BaseWindow* w = UIMgr::OpenWnd(UIPanelEnum::InventoryWindow);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Name(), "InventoryWindow");
  EXPECT_EQ(UIMgr::GetWnd("InventoryWindow"), w);
  EXPECT_EQ(UIMgr::OpenWnd("InventoryWindow"), w);
  EXPECT_EQ(UIMgr::OpenWnd(static_cast<UIPanelEnum>(22)), nullptr);
}

TEST_F(UIMgrTest, MissingTemplateIsAnErrorNamingIt) {
  // Clears what earlier steps logged, so the line found below can only come from this open.
  engine::Log::ClearRecent();
  EXPECT_EQ(UIMgr::OpenWnd("NoSuchWindow"), nullptr);
  EXPECT_TRUE(LoggedLineWith("Prefabs/NoSuchWindow"));
  EXPECT_EQ(UIMgr::GetWnd("NoSuchWindow"), nullptr);

  engine::Log::ClearRecent();
  EXPECT_EQ(Templates::Create("Prefabs/Nowhere", app.Root()), nullptr);
  EXPECT_TRUE(LoggedLineWith("Prefabs/Nowhere"));
}

TEST_F(UIMgrTest, TemplateThatIsNotAWindowIsRefused) {
  // Registered by hand because RegisterProbe builds only probe windows; listing the path lets
  // TearDown unregister it, so it does not leak into other tests.
  registered.push_back("Prefabs/JustAPanel");
  Templates::Register("Prefabs/JustAPanel",
                      [] { return std::make_unique<engine::ui::Panel>("JustAPanel"); });
  engine::Log::ClearRecent();
  EXPECT_EQ(UIMgr::OpenWnd("JustAPanel"), nullptr);
  EXPECT_TRUE(LoggedLineWith("Prefabs/JustAPanel"));
  // The panel that was built and turned down must not stay behind in the layer.
  EXPECT_EQ(UIMgr::NormalTrans()->ChildCount(), 0u);
}

// Templates are kept globally and this test has no fixture to clean up, so it unregisters its path
// itself at the end.
TEST(TemplatesTest, KeepLeavesTheFirstFactoryAndRegisterReplacesIt) {
  const std::string path = "Prefabs/KeepProbe";
  Templates::Keep(path, [] { return std::make_unique<engine::Node>("First"); });
  Templates::Keep(path, [] { return std::make_unique<engine::Node>("Second"); });
  EXPECT_EQ(Templates::Instantiate(path)->Name(), "First");
  Templates::Register(path, [] { return std::make_unique<engine::Node>("Third"); });
  EXPECT_EQ(Templates::Instantiate(path)->Name(), "Third");
  Templates::Unregister(path);
  EXPECT_FALSE(Templates::Has(path));
}

TEST_F(UIMgrTest, WindowDestroyedElsewhereIsMadeAgain) {
  RegisterProbe("Probe");
  ProbeWindow* w = Open("Probe");
  // Goes round the manager, which is not told of a close. After the step w must not be used; the
  // manager has to notice the loss and build a second window instead of handing out the dead one.
  w->Destroy();
  Step();
  ProbeWindow* again = Open("Probe");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(builds["Probe"], 2);
  EXPECT_TRUE(again->isOpen());
}

TEST_F(UIMgrTest, GetWndChecksTheType) {
  RegisterProbe(ProbeWindow::WndName);
  EXPECT_EQ(UIMgr::GetWnd<ProbeWindow>(), nullptr);  // never opened
  ProbeWindow* w = Open(ProbeWindow::WndName);
  EXPECT_EQ(UIMgr::GetWnd<ProbeWindow>(), w);

  // A window of another class registered under that name is not handed out as a probe.
  auto& other = UIMgr::NormalTrans()->Add<OtherWindow>();
  // Windows added straight to a layer are unknown to the manager until they are put in its
  // dictionary.
  UIMgr::AddToDict(OtherWindow::WndName, other);
  EXPECT_EQ(UIMgr::GetWnd<OtherWindow>(), &other);
  auto& impostor = UIMgr::NormalTrans()->Add<OtherWindow>();
  impostor.SetName("Impostor");
  UIMgr::AddToDict("Impostor", impostor);
  // The lookup by plain name gives the base type, so the cast is what keeps the wrong class out.
  EXPECT_EQ(dynamic_cast<ProbeWindow*>(UIMgr::GetWnd("Impostor")), nullptr);
}

// A second registration under a taken name is ignored, not swapped in, so pointers already handed
// out for that name stay the registered ones.
TEST_F(UIMgrTest, AddToDictKeepsTheFirstRegistration) {
  auto& placed = UIMgr::FixedTrans()->Add<ProbeWindow>("UIMain");
  UIMgr::AddToDict(UIPanelEnum::UIMain, placed);
  auto& later = UIMgr::FixedTrans()->Add<ProbeWindow>("UIMain2");
  UIMgr::AddToDict(UIPanelEnum::UIMain, later);
  EXPECT_EQ(UIMgr::GetWnd("UIMain"), &placed);

  // Opening the registered name uses the placed window; no template is needed.
  engine::Log::ClearRecent();
  EXPECT_EQ(UIMgr::OpenWnd(UIPanelEnum::UIMain), &placed);
  // Looking for a template would have logged its missing path, so the silence shows that the
  // placed window was used directly.
  EXPECT_FALSE(LoggedLineWith("Prefabs/UIMain"));
}

TEST_F(UIMgrTest, PlacedMainFrameRegistersItselfWhenItStarts) {
  auto& frame = UIMgr::FixedTrans()->Add<UIMain>();
  // Adding the node is not enough: registration happens when it starts, during the first step.
  EXPECT_EQ(UIMgr::GetWnd<UIMain>(), nullptr);
  Step();
  EXPECT_EQ(UIMgr::GetWnd<UIMain>(), &frame);
  EXPECT_TRUE(frame.isOpen());
  EXPECT_EQ(frame.Background(), nullptr);
  EXPECT_EQ(UIMgr::OpenWnd(UIPanelEnum::UIMain), &frame);
}

// The child order of the canvas is checked too, since a later child lies above an earlier one:
// fixed at the bottom, then normal, then popup.
TEST_F(UIMgrTest, WindowsGoToTheLayerOfTheirType) {
  RegisterProbe("F", {.Type = WindowType::Fixed});
  RegisterProbe("N", {.Type = WindowType::Normal});
  RegisterProbe("P", {.Type = WindowType::Popup});
  EXPECT_EQ(Open("F")->Parent(), UIMgr::FixedTrans());
  EXPECT_EQ(Open("N")->Parent(), UIMgr::NormalTrans());
  EXPECT_EQ(Open("P")->Parent(), UIMgr::PopupTrans());

  engine::Node* canvas = UIMgr::Canvas();
  ASSERT_EQ(canvas->ChildCount(), 3u);
  EXPECT_EQ(canvas->ChildAt(0), UIMgr::FixedTrans());
  EXPECT_EQ(canvas->ChildAt(1), UIMgr::NormalTrans());
  EXPECT_EQ(canvas->ChildAt(2), UIMgr::PopupTrans());
}

TEST_F(UIMgrTest, PopupIsAboveNormalIsAboveFixed) {
  // Opened top layer first, so only the layers can put them in order.
  RegisterProbe("P", {.Type = WindowType::Popup, .Background = false});
  // Backgrounds are off so that only the windows themselves compete for the click.
  RegisterProbe("N", {.Type = WindowType::Normal, .Background = false});
  RegisterProbe("F", {.Type = WindowType::Fixed, .Background = false});
  ProbeWindow* p = Open("P");
  ProbeWindow* n = Open("N");
  ProbeWindow* f = Open("F");
  Step();

  // The three windows share size and position, so the centre of F's button is also the centre of
  // the others. The click goes to whichever is on top: P first, then N once P is closed, and F
  // last.
  ClickCentre(*f->Find("Act"));
  EXPECT_EQ((std::vector<int>{p->acts, n->acts, f->acts}), (std::vector<int>{1, 0, 0}));
  p->Close();
  Step();
  ClickCentre(*f->Find("Act"));
  EXPECT_EQ((std::vector<int>{p->acts, n->acts, f->acts}), (std::vector<int>{1, 1, 0}));
  n->Close();
  Step();
  ClickCentre(*f->Find("Act"));
  EXPECT_EQ((std::vector<int>{p->acts, n->acts, f->acts}), (std::vector<int>{1, 1, 1}));
}

// Sticky lies in the popup layer above both others but has no close button, so Esc passes over it
// and takes Upper, the later opened of the two in the normal layer.
TEST_F(UIMgrTest, EscapeClosesTheTopmostClosableWindowOnly) {
  RegisterProbe("Lower", {.Closable = true});
  RegisterProbe("Upper", {.Closable = true});
  RegisterProbe("Sticky", {.Type = WindowType::Popup});
  ProbeWindow* lower = Open("Lower");
  ProbeWindow* upper = Open("Upper");
  ProbeWindow* sticky = Open("Sticky");
  Step();

  PressEscape();
  // Closing takes more than the frame of the key press: the window is marked as closing first and
  // counts as closed after the next step.
  EXPECT_TRUE(upper->IsClosing());
  EXPECT_FALSE(lower->IsClosing());
  Step();
  EXPECT_FALSE(upper->isOpen());
  EXPECT_TRUE(lower->isOpen());

  PressEscape();
  Step();
  EXPECT_FALSE(lower->isOpen());
  EXPECT_TRUE(sticky->isOpen());

  // Nothing closable left: Esc changes nothing.
  PressEscape();
  Step();
  EXPECT_TRUE(sticky->isOpen());
  EXPECT_FALSE(UIMgr::CloseTopmost());
}

TEST_F(UIMgrTest, ABusyWindowRefusesEscAndItsCloseButtonButNotTheProgram) {
  RegisterProbe("Lower", {.Closable = true});
  RegisterProbe("Busy", {.Closable = true});
  ProbeWindow* lower = Open("Lower");
  ProbeWindow* busy = Open("Busy");
  busy->busy = "正在采药中！";
  Step();

  PressEscape();
  Step();
  engine::Node* close = busy->Find("CloseButton");
  ASSERT_NE(close, nullptr);
  ClickCentre(*close);
  // One refusal for Esc and one for the close button, as both ask AllowClose first.
  EXPECT_EQ(busy->refusals, 2);
  EXPECT_TRUE(busy->isOpen());
  // The refused Esc is not passed on to the window below.
  EXPECT_TRUE(lower->isOpen());

  // Close called from code does not ask AllowClose, so it works while busy is still set.
  busy->Close();
  Step();
  EXPECT_FALSE(busy->isOpen());
  // With the reason gone, the same window reopened must obey Esc again, which shows that the
  // earlier refusals left nothing behind.
  busy->busy.clear();
  Open("Busy");
  Step();
  PressEscape();
  Step();
  EXPECT_FALSE(busy->isOpen());
  EXPECT_TRUE(lower->isOpen());
}

TEST_F(UIMgrTest, EscapeTwiceInOneFrameClosesTwoWindows) {
  RegisterProbe("Lower", {.Closable = true});
  RegisterProbe("Upper", {.Closable = true});
  ProbeWindow* lower = Open("Lower");
  ProbeWindow* upper = Open("Upper");
  Step();
  // Both presses are queued before any step, so the second must skip Upper, which is already on
  // its way out, and reach Lower instead of being spent on the same window.
  ui.GetInput().KeyDown("Escape");
  ui.GetInput().KeyDown("Escape");
  Step(2);
  EXPECT_FALSE(upper->isOpen());
  EXPECT_FALSE(lower->isOpen());
}

TEST_F(UIMgrTest, EscapeReachesTheManagerOfANewScene) {
  // Replaces the scene and with it the manager. UseInput is not called again, so the new manager
  // must pick up the input that was joined in SetUp.
  ASSERT_TRUE(app.LoadSceneNow("UiTest").IsOk());
  RegisterProbe("Probe", {.Closable = true});
  ProbeWindow* w = Open("Probe");
  Step();
  PressEscape();
  Step();
  EXPECT_FALSE(w->isOpen());

  // Without the hook the key is left alone.
  UIMgr::UseInput(nullptr);
  // Opens the same instance directly; with no input joined, the key press below must leave it
  // open.
  w->Open();
  PressEscape();
  Step();
  EXPECT_TRUE(w->isOpen());
}

// Id 7 stands for MapWindow here, so scripts can use a number or a name. A failed open raises a
// Lua error where C++ gets null, hence the pcall.
TEST_F(UIMgrTest, ScriptsOpenAndCloseWindows) {
  RegisterProbe("Probe");
  RegisterProbe("MapWindow");
  engine::LuaState lua;
  RegisterUiBindings(lua);
  ASSERT_TRUE(lua.RunString(R"(
    assert(UIMgr.OpenWnd("Probe") == true)
    assert(UIMgr.OpenWnd(7) == true)
    assert(not pcall(UIMgr.OpenWnd, "Missing"))  -- a window that does not exist is an error
    assert(UIMgr.IsWndOpen("Probe"))
    UIMgr.CloseWnd("Probe")
    UIMgr.CloseWnd(7)
  )",
                            "ui")
                  .IsOk());
  // The script only starts the closing; it is finished by this step.
  Step();
  EXPECT_FALSE(UIMgr::IsWndOpen("Probe"));
  EXPECT_FALSE(UIMgr::IsWndOpen("MapWindow"));
}

// A plain TEST loads no scene, so no manager exists. The calls must return null or false, and
// CloseWnd must simply return.
TEST(UIMgrWithoutInstance, OperationsAreRefusedQuietly) {
  EXPECT_EQ(UIMgr::OpenWnd("Anything"), nullptr);
  EXPECT_EQ(UIMgr::GetWnd("Anything"), nullptr);
  EXPECT_EQ(UIMgr::Canvas(), nullptr);
  EXPECT_FALSE(UIMgr::CloseTopmost());
  UIMgr::CloseWnd("Anything");
}

// One panel id with the name expected for it.
struct PanelNameCase {
  int Id;
  const char* Name;  // empty: the value names no window
};

// Covers ids on both sides of the gaps, such as 20 and 21 or 24 and 25, and values outside the
// named range at 61 and −1.
TEST(UIPanelEnumTest, NamesAndGaps) {
  const PanelNameCase cases[] = {
      {0, "ConfirmWindow"},
      {3, "UIMain"},
      {20, "MakeWindow"},
      {21, ""},
      {24, ""},
      {25, "FishWindow"},
      {27, "CasinoWindow"},
      {28, ""},
      {30, "ViewItem"},
      {34, "ViewNpc"},
      {35, ""},
      {40, "DetailWindow"},
      {42, "ComputerWindow"},
      {43, ""},
      {50, "MyProcess"},
      {52, "SelectNpcWindow"},
      {53, ""},
      {60, "StartChooseWindow"},
      {61, ""},
      {-1, ""},
  };
  for (const auto& c : cases) {
    const auto panel = static_cast<UIPanelEnum>(c.Id);
    EXPECT_EQ(PanelName(panel), c.Name) << c.Id;
    // The way back must give the same id. Several ids share the empty name, so it cannot be mapped
    // back and must yield no value.
    const auto back = PanelFromName(c.Name);
    if (*c.Name) {
      ASSERT_TRUE(back.has_value()) << c.Name;
      EXPECT_EQ(*back, panel);
    } else {
      EXPECT_FALSE(back.has_value());
    }
  }
}

}  // namespace
}  // namespace tolvarin::test
