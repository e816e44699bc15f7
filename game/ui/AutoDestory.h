#pragma once

#include "engine/app/Node.h"
#include "engine/app/Routine.h"

namespace tolvarin {

// Put under an element: removes it a while after it started. With isStay the delay grows with
// the element's place among its siblings, so a column of them goes one after another. With
// isDestroyMask the element is not removed: a window is closed at that moment instead.
class AutoDestory : public engine::Node {
 public:
  AutoDestory() : Node("AutoDestory") {}

  bool isAuto = true;
  bool isStay = false;
  float stayTime = 0.05f;
  float autoTime = 1.0f;
  bool isDestroyMask = false;

  // Removes the element now.
  void DestroyMe();

 protected:
  void OnStarted() override;

 private:
  engine::Routine RemoveAfter(float seconds);
  void Remove();
};

}  // namespace tolvarin
