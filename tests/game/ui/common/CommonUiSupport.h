#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/UiQuery.h"
#include "game/core/EventManager.h"
#include "game/core/MessageHelper.h"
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
  bool Shows(const std::string& text) {
    const auto texts = engine::ui::VisibleTexts(app.Root());
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return t.find(text) != std::string::npos; });
  }
};

}  // namespace tolvarin::test
