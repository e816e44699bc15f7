/*
 * Covers the text input box made by InteractUtility::CreateInput: typing reports each change,
 * confirming hands over the text, and cancelling removes the box. The fixture's callbacks record
 * what they receive in changes and confirms, which the tests compare with what was typed and
 * pressed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/CommonInput.h"
#include "game/ui/common/InteractUtility.h"
#include "tests/game/ui/common/CommonUiSupport.h"

namespace tolvarin::test {
namespace {

class CommonInputTest : public CommonUiFixture {
 public:
  // Opens a box whose confirm callback closes it for anything but "0"; the box does not close by
  // itself on confirming.
  CommonInput* OpenSellBox() {
    return InteractUtility::CreateInput(
        "出售窗口", "1", "你确定要出售木头*1吗？",
        [this](engine::ui::Label& title, const std::string& text) {
          changes.push_back(text);
          title.SetText("你确定要出售木头*" + text + "吗？");
        },
        [this](CommonInput& box, const std::string& text) {
          confirms.push_back(text);
          if (text != "0") box.Close();
        });
  }
  void Type(const std::string& text) {
    ui.GetInput().TextInput(text);
    Step();
  }
  // Looks for the node in the tree, since a closed box is destroyed rather than hidden.
  bool BoxExists() { return app.Root().FindDeep(CommonInput::TemplateName) != nullptr; }

  std::vector<std::string> changes;
  std::vector<std::string> confirms;
};

TEST_F(CommonInputTest, TypingRewritesThePromptAndConfirmLeavesClosingToTheCaller) {
  CommonInput* box = OpenSellBox();
  ASSERT_NE(box, nullptr);
  Step();
  EXPECT_EQ(box->PanelTitle(), "出售窗口");
  EXPECT_TRUE(Shows("出售窗口"));
  EXPECT_TRUE(Shows("你确定要出售木头*1吗？"));
  EXPECT_EQ(box->Field()->Text(), "1");
  EXPECT_TRUE(changes.empty()) << "the initial text is no change";
  EXPECT_EQ(box->Parent(), UIMgr::PopupTrans());

  ClickCentre(*box->Field());
  // Removing the "1" is a change of its own, so "" is reported before "0".
  ui.GetInput().KeyDown("Backspace");
  Type("0");
  EXPECT_EQ(changes, (std::vector<std::string>{"", "0"}));
  EXPECT_TRUE(Shows("你确定要出售木头*0吗？"));

  // The caller refuses "0" and keeps the box.
  Press("确定");
  Step(2);
  EXPECT_EQ(confirms, std::vector<std::string>{"0"});
  ASSERT_TRUE(BoxExists());

  ClickCentre(*box->Field());
  ui.GetInput().KeyDown("Backspace");
  Type("12");
  Press("确定");
  // Checked before stepping: the callback runs within the press, while the box goes in the frames
  // after it.
  EXPECT_EQ(confirms, (std::vector<std::string>{"0", "12"}));
  Step(2);
  EXPECT_FALSE(BoxExists());
}

TEST_F(CommonInputTest, EveryWayOfCancellingDestroysTheBoxWithoutConfirming) {
  for (const DialogWay& way : CancelWays()) {
    SCOPED_TRACE(way.name);
    ASSERT_NE(OpenSellBox(), nullptr);
    Step();
    // Counted while the box is open, to show that the background is a second child of the layer
    // and must be removed too.
    const std::size_t layerChildren = UIMgr::PopupTrans()->ChildCount();
    EXPECT_EQ(layerChildren, 2u) << "the box and its background";
    way.answer(*this);
    Step(2);
    EXPECT_FALSE(BoxExists());
    EXPECT_EQ(UIMgr::PopupTrans()->ChildCount(), 0u) << "the background goes with the box";
    EXPECT_TRUE(confirms.empty());
  }
}

TEST_F(CommonInputTest, EachUseIsAFreshBox) {
  CommonInput* first = OpenSellBox();
  Step();
  first->Cancel();
  Step();
  // Empty callbacks and other texts: nothing of the cancelled box may carry over.
  CommonInput* second = InteractUtility::CreateInput("兑换码", "", "兑换码可从官方Q群获得", {}, {});
  ASSERT_NE(second, nullptr);
  Step();
  EXPECT_EQ(second->Field()->Text(), "");
  EXPECT_TRUE(Shows("兑换码可从官方Q群获得"));
  EXPECT_FALSE(Shows("出售窗口"));
  // Without callbacks typing and confirming are harmless.
  ClickCentre(*second->Field());
  Type("abc");
  Press("确定");
  // With no confirm callback there is nobody to close the box, so it stays.
  EXPECT_TRUE(BoxExists());
}

}  // namespace
}  // namespace tolvarin::test
