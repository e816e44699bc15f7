/*
 * Turns the Left and Right keys into single steps of the portrait carousel. UseCarouselKeys
 * remembers the attached input and installs the handler, which looks the window up at each key
 * press and so holds no pointer to it.
 */
#include "game/ui/title/CarouselKeys.h"

#include "engine/ui/Input.h"
#include "engine/ui/PointerEvent.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/UIMgr.h"
#include "game/ui/title/StartChooseWindow.h"

namespace tolvarin {
namespace {

engine::ui::Input* keysInput = nullptr;

bool DialogOpen() {
  engine::ui::Widget* popup = UIMgr::PopupTrans();
  if (!popup) return false;
  for (std::size_t i = 0; i < popup->ChildCount(); ++i) {
    auto* window = dynamic_cast<BaseWindow*>(popup->ChildAt(i));
    // A window that is closed, hidden or about to be destroyed does not block the keys.
    if (window && window->isOpen() && window->ActiveInHierarchy() && !window->IsPendingDestroy()) {
      return true;
    }
  }
  return false;
}

}  // namespace

void UseCarouselKeys(engine::ui::Input* input) {
  // Detaching calls the remembered input, so that input must still exist at this point.
  if (!input && keysInput) keysInput->SetKeyHandler({});
  keysInput = input;
  if (keysInput)
    keysInput->SetKeyHandler(
        [](const engine::ui::KeyEvent& key) { return StepCarouselByKey(key); });
}

bool StepCarouselByKey(const engine::ui::KeyEvent& key) {
  const int direction = key.Name == "Left" ? -1 : key.Name == "Right" ? 1 : 0;
  if (direction == 0) return false;
  auto* window = dynamic_cast<StartChooseWindow*>(UIMgr::GetWnd(StartChooseWindow::WndName));
  if (!window || !window->isOpen() || window->IsClosing() || !window->ActiveInHierarchy() ||
      DialogOpen()) {
    return false;
  }
  window->Step(direction);
  return true;
}

}  // namespace tolvarin
