#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiQuery.h"
#include "game/base/EventManager.h"
#include "game/base/MessageHelper.h"
#include "game/ui/common/DialogKeys.h"
#include "game/ui/common/InteractUtility.h"
#include "tests/game/ui/UiTestSupport.h"

namespace tolvarin::test {

// The window manager alone, with the common templates it registers, a clean message helper
// and Enter joined to the dialogs.
class CommonUiFixture : public UiFixture {
 protected:
  void SetUp() override {
    MessageHelper::Reset();
    EventManager::ClearEventListener();
    UiFixture::SetUp();
    UseDialogKeys(&ui.GetInput());
  }
  void TearDown() override {
    UseDialogKeys(nullptr);
    InteractUtility::StopLoading();
    UiFixture::TearDown();
    MessageHelper::Reset();
  }

 public:
  // A real press and release on the topmost visible button with that text.
  void Press(const std::string& text) {
    engine::ui::Button* button = engine::ui::FindButtonByText(app.Root(), text);
    ASSERT_NE(button, nullptr) << "no button " << text;
    ASSERT_EQ(engine::ui::CoveringNode(app.Root(), *button), nullptr) << text << " is covered";
    ClickCentre(*button);
  }
  void PressKey(const std::string& name) {
    ui.GetInput().KeyDown(name);
    Step();
  }
  // A click on the canvas far from the centred dialogs.
  void ClickBeside() { ClickCorner(); }
  bool Shows(const std::string& text) { return ShowsTextUnder(app.Root(), text); }
};

// One way for the player to answer a dialog.
struct DialogWay {
  const char* name;
  void (*answer)(CommonUiFixture& fixture);
};

// Every way of turning down a dialog that has a cancel button.
inline const std::vector<DialogWay>& CancelWays() {
  static const std::vector<DialogWay> ways = {
      {"取消", [](CommonUiFixture& t) { t.Press("取消"); }},
      {"关闭", [](CommonUiFixture& t) { t.Press("关闭"); }},
      {"Esc", [](CommonUiFixture& t) { t.PressKey("Escape"); }},
  };
  return ways;
}

}  // namespace tolvarin::test
