/*
 * Checks the queue of confirm questions shown in one reused ConfirmWindow. Actions made by Record
 * append a word to ran, so the tests can see which answer ran and in what order. An answer runs
 * its action at once, but the next question appears, or the window closes, in a later step, which
 * is why steps stand between the presses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/MessageHelper.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/ConfirmWindow.h"
#include "tests/game/ui/common/CommonUiSupport.h"

namespace tolvarin::test {
namespace {

class ConfirmWindowTest : public CommonUiFixture {
 protected:
  ConfirmWindow* Window() { return UIMgr::GetWnd<ConfirmWindow>(); }
  std::vector<std::string> ran;
  // The word is captured by value, so the action can run long after the call that made it.
  std::function<void()> Record(std::string what) {
    return [this, what] { ran.push_back(what); };
  }
};

TEST_F(ConfirmWindowTest, RequestsAreAnsweredInTurnWithTheirOwnTextsAndActions) {
  MessageHelper::ShowConfirm("你确定要存档到[档1]吗？", Record("ok1"), "存档", Record("cancel1"));
  MessageHelper::ShowConfirm("要钓鱼吗？", Record("ok2"));
  Step();
  ConfirmWindow* w = Window();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Message(), "你确定要存档到[档1]吗？");
  EXPECT_EQ(w->Title(), "存档");
  // The question on show is not counted as waiting.
  EXPECT_EQ(w->WaitingCount(), 1u);
  EXPECT_TRUE(Shows("你确定要存档到[档1]吗？"));

  Press("确定");
  EXPECT_EQ(ran, std::vector<std::string>{"ok1"});
  // The answered request closes; the next one appears in the same window.
  Step();
  EXPECT_TRUE(w->isOpen());
  EXPECT_TRUE(w->ActiveSelf());
  EXPECT_EQ(w->Message(), "要钓鱼吗？");
  // A request without a title falls back to the default instead of keeping 存档 from the one before.
  EXPECT_EQ(w->Title(), ConfirmWindow::DefaultTitle);
  EXPECT_TRUE(Shows("确认窗口"));

  Press("确定");
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"ok1", "ok2"}));
  EXPECT_FALSE(w->isOpen());
  EXPECT_FALSE(w->ActiveSelf());
  EXPECT_EQ(UIMgr::GetWnd<ConfirmWindow>(), w) << "the window is kept for reuse";
}

TEST_F(ConfirmWindowTest, PressesWhileAnAnsweredRequestClosesRunNothing) {
  MessageHelper::ShowConfirm("一", Record("ok1"));
  MessageHelper::ShowConfirm("二", Record("ok2"));
  Step();
  Window()->Confirm();
  // No step has passed since the first answer. If these calls reached the second question, "ok2"
  // would run before the player had seen it.
  Window()->Confirm();
  Window()->Cancel();
  EXPECT_EQ(ran, std::vector<std::string>{"ok1"});
}

TEST_F(ConfirmWindowTest, EveryWayOfDecliningRunsOnlyThatRequestsCancel) {
  for (const DialogWay& way : CancelWays()) {
    SCOPED_TRACE(way.name);
    // Emptied for each way, so the single "cancel" expected below belongs to this round.
    ran.clear();
    MessageHelper::ShowConfirm("有取消", Record("ok"), "", Record("cancel"));
    Step();
    way.answer(*this);
    Step(2);
    EXPECT_EQ(ran, std::vector<std::string>{"cancel"});
    EXPECT_FALSE(Window()->isOpen());

    // No cancel action of its own: declining runs nothing, not the earlier one's.
    MessageHelper::ShowConfirm("无取消", Record("ok"));
    Step();
    way.answer(*this);
    Step(2);
    EXPECT_EQ(ran, std::vector<std::string>{"cancel"});
    EXPECT_FALSE(Window()->isOpen());
  }
}

TEST_F(ConfirmWindowTest, AQuestionAskedByAnAnswerWaitsBehindTheOnesAlreadyWaiting) {
  MessageHelper::ShowConfirm("床", [this] {
    ran.push_back("sleep");
    // Asked from inside the answer to 床 while 钓鱼 is already waiting, so it joins the end of the
    // queue: sleep, fish, again.
    MessageHelper::ShowConfirm("再睡一会？", Record("again"));
  });
  MessageHelper::ShowConfirm("钓鱼", Record("fish"));
  Step();
  Press("确定");
  EXPECT_EQ(ran, std::vector<std::string>{"sleep"});
  Step();
  EXPECT_EQ(Window()->Message(), "钓鱼");
  Press("确定");
  Step();
  EXPECT_EQ(Window()->Message(), "再睡一会？");
  Press("确定");
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"sleep", "fish", "again"}));
  EXPECT_FALSE(Window()->isOpen());
}

TEST_F(ConfirmWindowTest, EnterConfirmsTheDialogOnTop) {
  MessageHelper::ShowConfirm("回车", Record("ok"), "", Record("cancel"));
  Step();
  PressKey("Return");
  Step();
  EXPECT_EQ(ran, std::vector<std::string>{"ok"});
  EXPECT_FALSE(Window()->isOpen());
  // With nothing to answer Enter is left to others.
  EXPECT_FALSE(AnswerTopDialog());
}

TEST_F(ConfirmWindowTest, AClickBesideTheDialogNeitherAnswersNorClosesIt) {
  MessageHelper::ShowConfirm("确定吗？", Record("ok"), "", Record("cancel"));
  Step();
  // Unlike an alert, a question needs a real answer. The ten steps leave time for a delayed close
  // to show.
  ClickCorner();
  Step(10);
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(Window()->isOpen());
  EXPECT_TRUE(Window()->IsAsking());
}

TEST_F(ConfirmWindowTest, TheRecordKeepsTextsButNotTheCallbacksTheDialogHolds) {
  MessageHelper::ShowConfirm("出售？", Record("ok"), "出售");
  ASSERT_EQ(MessageHelper::PendingConfirms().size(), 1u);
  const MessageHelper::Confirm& c = MessageHelper::PendingConfirms().back();
  EXPECT_EQ(c.Text, "出售？");
  EXPECT_EQ(c.Title, "出售");
  // No step is needed: the dialog takes the callbacks within ShowConfirm, and the record holds
  // just the texts, so an action cannot be run twice from there.
  EXPECT_FALSE(c.OnOk);
  EXPECT_FALSE(c.OnCancel);
}

}  // namespace
}  // namespace tolvarin::test
