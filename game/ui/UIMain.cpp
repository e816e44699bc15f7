#include "game/ui/UIMain.h"

#include "game/ui/UIMgr.h"

namespace tolvarin {

UIMain::UIMain() : BaseWindow(WndName) {
  windowType = WindowType::Fixed;
  _isHaveBackground = false;
  AnchorMinX = AnchorMinY = 0.0f;
  AnchorMaxX = AnchorMaxY = 1.0f;
}

void UIMain::OnStarted() {
  BaseWindow::OnStarted();
  UIMgr::AddToDict(UIPanelEnum::UIMain, *this);
}

}  // namespace tolvarin
