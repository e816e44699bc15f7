/*
 * Checks when a toggle flips, when it tells its listeners and how a group limits its members. The
 * fixture builds three grouped tabs whose listeners write into one shared log, so a test can
 * compare both the final states and the order of the calls. Clicks travel through the fixture's
 * input and one app step, while SetIsOn changes the state from code. Tests clear the log between
 * phases so that the next expectation sees later calls alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::test {
namespace {

class ToggleTest : public UiFixture {
 protected:
  std::vector<std::string> log;
  ToggleGroup* group = nullptr;
  std::vector<Toggle*> tabs;

  // Three tabs side by side in a group; tab 0 starts on.
  void MakeTabs(bool allowSwitchOff = false) {
    group = &Root().Add<ToggleGroup>("tabs");
    group->AllowSwitchOff = allowSwitchOff;
    for (int i = 0; i < 3; ++i) {
      // Centres at -300, 0 and 300 with a width of 200 leave gaps between the tabs, so a click on
      // one centre cannot land on another tab.
      Toggle& t = Place<Toggle>(Root(), -300.0f + 300.0f * i, 0, 200, 80, "tab" + std::to_string(i),
                                "页" + std::to_string(i), i == 0);
      // Logs "2+" when tab 2 goes on and "2-" when it goes off. The listener is attached before
      // SetGroup, so a change caused by joining would be logged too.
      t.AddChangeListener(
          [this, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
      t.SetGroup(group);
      tabs.push_back(&t);
    }
  }
  std::vector<bool> States() const {
    std::vector<bool> s;
    for (Toggle* t : tabs)
      s.push_back(t->IsOn());
    return s;
  }
};

TEST_F(ToggleTest, ClickFlipsAndNotifies) {
  Toggle& t = Place<Toggle>(Root(), 0, 0, 100, 100, "t", "音乐");
  t.AddChangeListener([&](bool on) { log.push_back(on ? "on" : "off"); });
  ClickCentre(t);
  ClickCentre(t);
  EXPECT_EQ(log, (std::vector<std::string>{"on", "off"}));
}

TEST_F(ToggleTest, CodeChangesNotifyUnlessAskedNotTo) {
  Toggle& t = Root().Add<Toggle>("t");
  t.AddChangeListener([&](bool on) { log.push_back(on ? "on" : "off"); });
  t.SetIsOn(true);
  t.SetIsOn(true);  // no change, no call
  // The silent change still counts as a change: the next SetIsOn(true) starts from off and is
  // reported, giving a second "on" with no "off" between them.
  t.SetIsOnWithoutNotify(false);
  EXPECT_FALSE(t.IsOn());
  t.SetIsOn(true);
  EXPECT_EQ(log, (std::vector<std::string>{"on", "on"}));
}

TEST_F(ToggleTest, GroupKeepsExactlyOneOn) {
  MakeTabs();
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
  log.clear();
  ClickCentre(*tabs[2]);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  // The order matters: the tab that loses its place reports before the new one does.
  EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));
  EXPECT_EQ(group->ActiveToggle(), tabs[2]);

  log.clear();
  ClickCentre(*tabs[2]);    // the one that is on cannot be clicked off
  tabs[2]->SetIsOn(false);  // nor turned off from code
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(log.empty());

  tabs[1]->SetIsOn(true);  // from code: the others go off, with notification
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(log, (std::vector<std::string>{"2-", "1+"}));

  log.clear();
  tabs[0]->SetIsOnWithoutNotify(true);  // silent for all of them
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(log.empty());
}

TEST_F(ToggleTest, GroupThatAllowsSwitchOff) {
  MakeTabs(true);
  // Tab 0 started on, so this click leaves the group with nothing on, which AllowSwitchOff
  // permits.
  ClickCentre(*tabs[0]);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
  tabs[1]->SetIsOn(true);
  group->SetAllTogglesOff();
  EXPECT_EQ(group->ActiveToggle(), nullptr);
}

TEST_F(ToggleTest, JoiningAGroupWithNothingOnTurnsTheFirstOn) {
  ToggleGroup& g = Root().Add<ToggleGroup>("g");
  Toggle& a = Root().Add<Toggle>("a");
  Toggle& b = Root().Add<Toggle>("b");
  // The first member is turned on because the group had nothing on; b then finds a on and stays
  // off.
  a.SetGroup(&g);
  b.SetGroup(&g);
  EXPECT_TRUE(a.IsOn());
  EXPECT_FALSE(b.IsOn());
  Toggle& c = Root().Add<Toggle>("c", "", true);
  c.SetGroup(&g);  // joins on: the others go off
  EXPECT_FALSE(a.IsOn());
  EXPECT_TRUE(c.IsOn());
  // c leaves while it is the one that is on. Nothing takes its place among a and b, so
  // ActiveToggle is null at the end.
  c.SetGroup(nullptr);
  EXPECT_EQ(g.Toggles().size(), 2u);
  c.DestroyImmediate();  // a destroyed member is forgotten safely
  EXPECT_EQ(g.ActiveToggle(), nullptr);
}

}  // namespace
}  // namespace engine::ui::test
