#pragma once

#include "engine/app/Node.h"
#include "engine/app/RoutineHandle.h"

namespace tolvarin {

// Put under a button: its opacity fades to onHoverAlpha while hovered and back to 1 when the
// pointer leaves (linearly over fadeTime, frame by frame, from wherever it is); a press sets
// onClickAlpha at once, a release 1. Each change cancels the fade that runs. Deactivated, it
// is back at 1: the pointer that made it fade is not over it any more.
class SuperBtnAlpha : public engine::Node {
 public:
  SuperBtnAlpha() : Node("SuperBtnAlpha") {}

  float fadeTime = 0.2f;
  float onHoverAlpha = 0.7f;
  float onClickAlpha = 0.5f;

 protected:
  void OnCreated() override;
  void OnDisabled() override;

 private:
  void FadeTo(float alpha);
  void SetNow(float alpha);

  engine::RoutineHandle fade_;
};

}  // namespace tolvarin
