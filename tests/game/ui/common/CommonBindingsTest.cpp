/*
 * Drives the common dialogs from Lua: scripts open confirm windows, progress bars and input boxes,
 * the test presses real buttons, and the scripts then assert what their callbacks received. All
 * scripts of a test share one Lua state, so globals set in one Run are seen by the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/script/LuaState.h"
#include "engine/ui/InputField.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/CommonBindings.h"
#include "game/ui/common/CommonInput.h"
#include "game/ui/common/MyProcess.h"
#include "tests/game/ui/common/CommonUiSupport.h"

namespace tolvarin::test {
namespace {

class CommonBindingsTest : public CommonUiFixture {
 protected:
  void SetUp() override {
    CommonUiFixture::SetUp();
    RegisterCommonBindings(lua);
  }
  // A failed Lua assert arrives as an error status, whose text is put into the test failure.
  void Run(const std::string& code) {
    const engine::Status status = lua.RunString(code, "test");
    ASSERT_TRUE(status.IsOk()) << status.Error();
  }
  // As a member it outlives TearDown, so the Lua callbacks held by dialogs stay valid while the UI
  // is taken down.
  engine::LuaState lua;
};

TEST_F(CommonBindingsTest, ScriptsAskAndHearTheAnswer) {
  Run(R"(
    answers = {}
    MessageHelper.ShowConfirm("要睡觉吗？", function() answers[#answers + 1] = "睡" end, "床",
                              function() answers[#answers + 1] = "不睡" end)
    MessageHelper.ShowConfirm("要钓鱼吗？", function() answers[#answers + 1] = "钓" end)
  )");
  Step();
  EXPECT_TRUE(Shows("要睡觉吗？"));
  Press("取消");
  Step();
  Press("确定");
  Step();
  Run(R"(assert(#answers == 2 and answers[1] == "不睡" and answers[2] == "钓", #answers))");
}

TEST_F(CommonBindingsTest, ScriptsRunProgressBarsAndInputBoxes) {
  Run(R"(
    finished = 0
    assert(InteractUtility.CreateProcess("生成武器中……", 1, function() finished = finished + 1 end))
  )");
  // The bar lasts 1 second, which is 64 steps, and one more is given for the finish.
  Step(65);
  Run("assert(finished == 1, finished)");
  EXPECT_FALSE(UIMgr::GetWnd<MyProcess>()->IsRunning());

  // The first callback returns the new prompt for the typed text. The second returns whether the
  // box may close, so empty text keeps it open.
  Run(R"(
    typed = nil
    assert(InteractUtility.CreateInput("兑换码", "", "兑换码可从官方Q群获得",
      function(text) return "输入了" .. text end,
      function(text) typed = text; return text ~= "" end))
  )");
  Step();
  auto* box = dynamic_cast<CommonInput*>(app.Root().FindDeep(CommonInput::TemplateName));
  ASSERT_NE(box, nullptr);
  Press("确定");
  Step(2);
  EXPECT_NE(app.Root().FindDeep(CommonInput::TemplateName), nullptr) << "empty text keeps it";
  ClickCentre(*box->Field());
  ui.GetInput().TextInput("abc");
  Step();
  EXPECT_TRUE(Shows("输入了abc"));
  Press("确定");
  Step(2);
  EXPECT_EQ(app.Root().FindDeep(CommonInput::TemplateName), nullptr);
  Run(R"(assert(typed == "abc", typed))");
}

}  // namespace
}  // namespace tolvarin::test
