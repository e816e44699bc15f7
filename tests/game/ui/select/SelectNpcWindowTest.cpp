/*
 * Tests the window that asks the player to pick a person, reached through the presenter as game
 * rules would do it. Ask records the picked name or 取消 in answers, so the order and number of
 * callbacks can be compared directly. A question is answered at most once, by a pick or by a
 * cancel.
 */
#include "game/ui/select/SelectNpcWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/base/GamePresenter.h"
#include "game/ui/UIMgr.h"
#include "tests/game/ui/main/MainScreenFixture.h"

namespace tolvarin::test {
namespace {

class SelectNpcWindowTest : public MainScreenFixture {
 public:
  SelectNpcWindow* Window() { return UIMgr::GetWnd<SelectNpcWindow>(); }
  std::vector<std::string> answers;
  bool Ask(const std::string& title, std::vector<std::string> names) {
    // The callback gets an index, not a name. It keeps its own copy of names because it runs after
    // Ask has returned.
    return GamePresenter::Current().PickPerson(
        title, names, [this, names](std::size_t i) { answers.push_back(names[i]); },
        [this] { answers.push_back("取消"); });
  }
};

TEST_F(SelectNpcWindowTest, APickAnswersOnceAndClosing) {
  const std::string player = Player().Name;
  ASSERT_TRUE(Ask("选择要应用的角色", {player, "路人"}));
  Step(2);
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Window()->isOpen());
  EXPECT_EQ(Window()->TitleText(), "选择要应用的角色");
  Window()->Choose(1);
  Window()->Choose(0);  // already answered
  Step(2);
  EXPECT_EQ(answers, (std::vector<std::string>{"路人"}));
  EXPECT_FALSE(Window()->isOpen());
}

TEST_F(SelectNpcWindowTest, ClosingOrAskingAgainCancels) {
  struct Case {
    const char* what;
    std::function<void(SelectNpcWindowTest&)> act;
    std::vector<std::string> answers;
  };
  const Case cases[] = {
      {"closed", [](SelectNpcWindowTest& t) { t.Window()->Cancel(); }, {"取消"}},
      {"Esc", [](SelectNpcWindowTest&) { UIMgr::CloseTopmost(); }, {"取消"}},
      {"asked again, then picked",
       [](SelectNpcWindowTest& t) {
         // Asking again cancels the open question first, so 取消 comes before the new pick.
         t.Ask("第二次", {"乙"});
         t.Window()->Choose(0);
       },
       {"取消", "乙"}},
      {"out of range", [](SelectNpcWindowTest& t) { t.Window()->Choose(9); }, {}},
  };
  for (const Case& c : cases) {
    answers.clear();
    ASSERT_TRUE(Ask("选择", {"甲"}));
    Step(2);
    c.act(*this);
    Step(3);
    EXPECT_EQ(answers, c.answers) << c.what;
    // A pick out of range answers nothing and leaves the question open. It is cancelled here so
    // that the next case does not receive that cancel as its own answer.
    if (Window()->IsAsking()) Window()->Cancel();
    Step(3);
  }
}

}  // namespace
}  // namespace tolvarin::test
