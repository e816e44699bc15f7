#pragma once

#include <string>

#include "engine/app/Node.h"
#include "engine/app/NodeRef.h"
#include "engine/app/Routine.h"
#include "engine/app/RoutineHandle.h"

namespace tolvarin {

// Put under an element: hovering it shows tipStr in a tip ("Prefabs/SmallTip" on the main
// canvas) that follows the pointer - on the next frame with isInstant, otherwise after
// waitTime seconds of hovering. Leaving the element, its deactivation or its removal take the
// tip away. An element that is not a button is made to take pointer hits.
class UIShowSmallTips : public engine::Node {
 public:
  UIShowSmallTips() : Node("UIShowSmallTips") {}
  explicit UIShowSmallTips(std::string tip, bool instant = false)
      : Node("UIShowSmallTips"), tipStr(std::move(tip)), isInstant(instant) {}

  std::string tipStr;
  bool isInstant = false;
  float waitTime = 0.7f;

  // The tip on show, or null.
  engine::Node* Tip() const { return tip_.Get(); }

 protected:
  void OnCreated() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void Entered();
  void Hide();
  void Show();
  engine::Routine ShowLater();

  engine::NodeRef tip_;
  engine::RoutineHandle waiting_;
};

}  // namespace tolvarin
