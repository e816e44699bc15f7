/*
 * Checks how messages offered through static calls are queued, dropped or logged. A test pushes
 * text in and reads it back from the pending lists, so no window is needed. The queues and the
 * receive switch are shared by the whole process, so the fixture resets them before and after a
 * test; otherwise lines left by one test would be counted by the next.
 */
#include "game/base/MessageHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"

namespace tolvarin {
namespace {

class MessageHelperTest : public ::testing::Test {
 protected:
  void SetUp() override { MessageHelper::Reset(); }
  void TearDown() override { MessageHelper::Reset(); }
};

TEST_F(MessageHelperTest, InfoLinesQueueInOrderWithTheirDurations) {
  MessageHelper::ShowInfo("金钱增加了3000");
  MessageHelper::ShowInfo("体力+20", 3.0f);
  const auto& lines = MessageHelper::PendingInfo();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].Text, "金钱增加了3000");
  // No duration was passed for the first line, so this pins the default of 1.5 seconds.
  EXPECT_FLOAT_EQ(lines[0].Seconds, 1.5f);
  EXPECT_EQ(lines[1].Text, "体力+20");
  EXPECT_FLOAT_EQ(lines[1].Seconds, 3.0f);
}

TEST_F(MessageHelperTest, LinesOfferedWhileNotReceivingAreDroppedNotHeldBack) {
  // The switch counts at the moment a line is offered, not when the queue is read. Turning it back
  // on therefore does not bring the first text back, and the queue ends with one line, not two.
  MessageHelper::IsReceiveInfo = false;
  MessageHelper::ShowInfo("看不见");
  EXPECT_TRUE(MessageHelper::PendingInfo().empty());
  MessageHelper::IsReceiveInfo = true;
  MessageHelper::ShowInfo("看得见");
  ASSERT_EQ(MessageHelper::PendingInfo().size(), 1u);
  EXPECT_EQ(MessageHelper::PendingInfo().front().Text, "看得见");
}

TEST_F(MessageHelperTest, LogChannelKeepsLinesButNeverShowsThem) {
  MessageHelper::ShowLog("存档[自动存档]已保存。");
  EXPECT_TRUE(MessageHelper::PendingInfo().empty());
  ASSERT_EQ(MessageHelper::LogLines().size(), 1u);
  EXPECT_EQ(MessageHelper::LogLines().back(), "存档[自动存档]已保存。");
}

TEST_F(MessageHelperTest, LogChannelIgnoresTheReceiveSwitch) {
  // The switch governs on-screen lines; the log has to go on recording while they are turned off.
  MessageHelper::IsReceiveInfo = false;
  MessageHelper::ShowLog("line");
  EXPECT_EQ(MessageHelper::LogLines().size(), 1u);
}

TEST_F(MessageHelperTest, QueuesAreBoundedDroppingTheOldest) {
  struct Case {
    const char* what;
    std::size_t bound;
    // Captureless lambdas convert to these plain pointers, so one loop can drive three queues
    // whose element types differ.
    void (*push)(const std::string&);
    std::string (*oldest)();
    std::size_t (*size)();
  };
  const Case cases[] = {
      {"info", MessageHelper::MaxPendingInfo,
       [](const std::string& t) { MessageHelper::ShowInfo(t); },
       [] { return MessageHelper::PendingInfo().front().Text; },
       [] { return MessageHelper::PendingInfo().size(); }},
      {"log", MessageHelper::MaxLogLines, [](const std::string& t) { MessageHelper::ShowLog(t); },
       [] { return MessageHelper::LogLines().front(); },
       [] { return MessageHelper::LogLines().size(); }},
      {"alert", MessageHelper::MaxPendingDialogs,
       [](const std::string& t) { MessageHelper::ShowAlert(t); },
       [] { return MessageHelper::PendingAlerts().front(); },
       [] { return MessageHelper::PendingAlerts().size(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MessageHelper::Reset();
    // Pushes three more than the bound, so 0, 1 and 2 fall out. With a bound of 10, the texts 0 to
    // 12 go in and 3 to 12 stay, which makes 3 the oldest.
    for (std::size_t i = 0; i < c.bound + 3; ++i)
      c.push(std::to_string(i));
    EXPECT_EQ(c.size(), c.bound);
    EXPECT_EQ(c.oldest(), "3");
  }
}

TEST_F(MessageHelperTest, ConfirmIsRecordedAndNotAnswered) {
  // The queued callbacks refer to these two locals, so they may run only inside this body.
  // TearDown empties the queue afterwards.
  int ok = 0, cancel = 0;
  MessageHelper::ShowConfirm(
      "确定要出售吗？", [&] { ++ok; }, "出售", [&] { ++cancel; });
  ASSERT_EQ(MessageHelper::PendingConfirms().size(), 1u);
  const auto& c = MessageHelper::PendingConfirms().front();
  EXPECT_EQ(c.Text, "确定要出售吗？");
  EXPECT_EQ(c.Title, "出售");
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(cancel, 0);
  c.OnOk();
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(cancel, 0);
}

TEST_F(MessageHelperTest, AlertsAreRecordedAndNotShownAsLines) {
  MessageHelper::ShowAlert("木头数量不足！");
  ASSERT_EQ(MessageHelper::PendingAlerts().size(), 1u);
  EXPECT_EQ(MessageHelper::PendingAlerts().front(), "木头数量不足！");
  EXPECT_TRUE(MessageHelper::PendingInfo().empty());
}

TEST_F(MessageHelperTest, DetailMessagesReachTheDeveloperLogUntilTheirWindowExists) {
  // Clears lines logged earlier, which could otherwise match. The loop below wants title and body
  // in the same log line.
  engine::Log::ClearRecent();
  MessageHelper::ShowDetailMessage("一本讲拳法的书。", "拳法入门");
  bool logged = false;
  for (const std::string& line : engine::Log::Recent()) {
    logged = logged || (line.find("拳法入门") != std::string::npos &&
                        line.find("一本讲拳法的书。") != std::string::npos);
  }
  EXPECT_TRUE(logged);
  EXPECT_TRUE(MessageHelper::PendingInfo().empty());
  EXPECT_TRUE(MessageHelper::PendingAlerts().empty());
}

TEST_F(MessageHelperTest, ResetRestoresAFreshScene) {
  MessageHelper::IsReceiveInfo = false;
  MessageHelper::ShowLog("a");
  MessageHelper::ShowAlert("b");
  MessageHelper::ShowConfirm("c", [] {});
  MessageHelper::Reset();
  EXPECT_TRUE(MessageHelper::IsReceiveInfo);
  EXPECT_TRUE(MessageHelper::LogLines().empty());
  EXPECT_TRUE(MessageHelper::PendingAlerts().empty());
  EXPECT_TRUE(MessageHelper::PendingConfirms().empty());
}

}  // namespace
}  // namespace tolvarin
