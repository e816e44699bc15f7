#include "game/ui/AutoHide.h"

namespace tolvarin {

void AutoHide::OnEnabled() {
  // Deactivation stops the wait, so each activation starts a fresh one.
  StartRoutine(HideLater());
}

engine::Routine AutoHide::HideLater() {
  co_await engine::Seconds(hideTime);
  if (engine::Node* element = Parent()) element->SetActive(false);
}

}  // namespace tolvarin
