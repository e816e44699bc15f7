/*
 * Once started, waits in a routine and then destroys or closes the parent node, which is looked up
 * again after the wait.
 */
#include "game/ui/AutoDestory.h"

#include "game/ui/BaseWindow.h"

namespace tolvarin {

void AutoDestory::OnStarted() {
  engine::Node* element = Parent();
  if (!element) return;
  if (isStay) {
    // isStay takes precedence over isAuto. With the default times, sibling index 4 waits 1.0 +
    // 0.05 * 4 = 1.2 seconds.
    StartRoutine(RemoveAfter(autoTime + stayTime * static_cast<float>(element->SiblingIndex())));
  } else if (isAuto) {
    StartRoutine(RemoveAfter(autoTime));
  }
}

engine::Routine AutoDestory::RemoveAfter(float seconds) {
  co_await engine::Seconds(seconds);
  Remove();
}

void AutoDestory::Remove() {
  engine::Node* element = Parent();
  if (!element) return;
  if (isDestroyMask) {
    if (auto* window = dynamic_cast<BaseWindow*>(element)) window->Close();
    return;
  }
  element->Destroy();
}

void AutoDestory::DestroyMe() {
  if (engine::Node* element = Parent()) element->Destroy();
}

}  // namespace tolvarin
