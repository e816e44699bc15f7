/*
 * Exercises the option panel that UtilityHelper::CreateTalk opens from a list of labels and a list
 * of actions matched by position. The tests open a talk, step a frame so that the panel is there,
 * press options by their text and check which actions ran. Whether the window has closed is looked
 * at one frame after the click.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"
#include "game/base/UtilityHelper.h"
#include "game/ui/widgets/TalkCommonPanel.h"
#include "tests/game/ui/widgets/WidgetTestSupport.h"

namespace tolvarin::test {
namespace {

class TalkPanelTest : public WidgetFixture {
 protected:
  // The assertion leaves only this helper, not the calling test: a missing label is recorded as a
  // failure, with its text, and the test carries on.
  void ClickText(const std::string& text) {
    engine::ui::Button* b = engine::ui::FindButtonByText(app.Root(), text);
    ASSERT_NE(b, nullptr) << text;
    ClickCentre(*b);
  }
  // Searches from the root, so a clickable button outside the panel would turn up in the list too.
  std::vector<std::string> Options() {
    std::vector<std::string> labels;
    for (const auto& c : engine::ui::ClickableButtons(app.Root()))
      labels.push_back(c.Label);
    return labels;
  }
};

TEST_F(TalkPanelTest, EachOptionClosesThePanelAndRunsItsOwnAction) {
  std::vector<std::string> ran;
  UtilityHelper::CreateTalk({"问路", "闲聊", "告辞"},
                            {[&] { ran.push_back("问路"); }, [&] { ran.push_back("闲聊"); }});
  Step();
  ASSERT_TRUE(UIMgr::IsWndOpen(TalkCommonPanel::WndName));
  EXPECT_EQ(Options(), (std::vector<std::string>{"问路", "闲聊", "告辞"}));

  ClickText("闲聊");
  EXPECT_EQ(ran, std::vector<std::string>{"闲聊"});
  Step();
  EXPECT_FALSE(UIMgr::IsWndOpen(TalkCommonPanel::WndName));

  // An option beyond the actions only closes.
  UtilityHelper::CreateTalk({"问路", "闲聊", "告辞"}, {});
  Step();
  ClickText("告辞");
  Step();
  // Still the single entry from the first talk: the third label had no action in either talk.
  EXPECT_EQ(ran, std::vector<std::string>{"闲聊"});
  EXPECT_FALSE(UIMgr::IsWndOpen(TalkCommonPanel::WndName));
}

TEST_F(TalkPanelTest, AnActionMayStartTheNextTalk) {
  int paid = 0;
  // The second talk opens from inside the first one's click and uses the same window name, so
  // closing the first must not take the second with it.
  UtilityHelper::CreateTalk({"继续"}, {[&] {
                              UtilityHelper::CreateTalk({"付钱", "算了"}, {[&] { ++paid; }});
                            }});
  Step();
  ClickText("继续");
  // Two frames, so that a late close of the first panel would show up here.
  Step(2);
  ASSERT_TRUE(UIMgr::IsWndOpen(TalkCommonPanel::WndName));
  EXPECT_EQ(Options(), (std::vector<std::string>{"付钱", "算了"}));
  ClickText("付钱");
  EXPECT_EQ(paid, 1);
}

TEST_F(TalkPanelTest, AnEmptyTalkOpensNothing) {
  // The labels decide: an action without any label does not create a window, not even a closed
  // one.
  UtilityHelper::CreateTalk({}, {[] {}});
  Step();
  EXPECT_EQ(UIMgr::GetWnd(TalkCommonPanel::WndName), nullptr);
}

}  // namespace
}  // namespace tolvarin::test
