#pragma once

#include "engine/app/Color.h"
#include "engine/app/Node.h"

namespace tolvarin {

// Put under a toggle: its label takes onColor while the toggle is on and offColor while off,
// from the start and on every change.
class UISimpleTab : public engine::Node {
 public:
  UISimpleTab();

  engine::Color onColor;
  engine::Color offColor;

 protected:
  void OnStarted() override;

 private:
  void Apply(bool on);
};

}  // namespace tolvarin
