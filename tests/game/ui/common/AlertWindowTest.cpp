/*
 * Checks that alerts queue up behind one another in a single AlertWindow and are also kept in the
 * MessageHelper record. Two alerts are raised together; dismissing the first must bring up the
 * second, and dismissing that must close the window.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/base/MessageHelper.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/AlertWindow.h"
#include "tests/game/ui/common/CommonUiSupport.h"

namespace tolvarin::test {
namespace {

class AlertWindowTest : public CommonUiFixture {
 public:
  AlertWindow* Window() { return UIMgr::GetWnd<AlertWindow>(); }
};

TEST_F(AlertWindowTest, AlertsWaitTheirTurnWhateverDismissesThem) {
  // An alert asks nothing, so a click beside it and Enter dismiss it just as its buttons do.
  const DialogWay ways[] = {
      {"确定", [](CommonUiFixture& t) { t.Press("确定"); }},
      {"关闭", [](CommonUiFixture& t) { t.Press("关闭"); }},
      {"beside", [](CommonUiFixture& t) { t.ClickBeside(); }},
      {"Enter", [](CommonUiFixture& t) { t.PressKey("Return"); }},
  };
  // Each round has to end closed with an empty queue, because the next one uses the same window.
  for (const DialogWay& way : ways) {
    SCOPED_TRACE(way.name);
    MessageHelper::ShowAlert("木头数量不足！");
    MessageHelper::ShowAlert("请输入正确数值！");
    Step();
    AlertWindow* w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Text(), "木头数量不足！");
    EXPECT_TRUE(Shows("木头数量不足！"));
    EXPECT_FALSE(Shows("请输入正确数值！"));

    way.answer(*this);
    Step();
    EXPECT_TRUE(w->isOpen());
    EXPECT_EQ(w->Text(), "请输入正确数值！");
    EXPECT_TRUE(Shows("请输入正确数值！"));

    way.answer(*this);
    Step();
    EXPECT_FALSE(w->isOpen());
    EXPECT_FALSE(w->IsShowing());
    EXPECT_EQ(w->WaitingCount(), 0u);
  }
}

TEST_F(AlertWindowTest, AlertsAreStillRecordedForTools) {
  MessageHelper::ShowAlert("经验不足，无法升级！");
  // The record is filled within the call, before any frame is stepped.
  ASSERT_EQ(MessageHelper::PendingAlerts().size(), 1u);
  EXPECT_EQ(MessageHelper::PendingAlerts().back(), "经验不足，无法升级！");
}

}  // namespace
}  // namespace tolvarin::test
