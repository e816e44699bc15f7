#pragma once

#include <string>

#include "game/ui/BaseWindow.h"

namespace tolvarin {

// The frame of the main screen: a fixed window without a background, its buttons open other
// windows through PanelOpener. It registers itself when it starts, so a frame placed in the
// scene is the one OpenWnd(UIMain) finds.
class UIMain : public BaseWindow {
 public:
  static constexpr const char* WndName = "UIMain";

  UIMain();

 protected:
  void OnStarted() override;
};

}  // namespace tolvarin
