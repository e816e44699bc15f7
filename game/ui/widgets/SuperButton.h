#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Node.h"
#include "game/ui/widgets/ButtonSoundType.h"

namespace engine::ui {
class Widget;
}

namespace tolvarin {

class AudioChannel;

// Put under a button: click and hover sounds by soundType, a long press, and growing while
// hovered (AnimType 1).
// - A click plays the pressed clip; entering plays the hover clip (the close clip for Close1,
//   none for Close2), except on the first enter after the pointer was released on the button.
//   Nothing plays without a sound manager, without a pressed clip or with None.
// - Holding the press for timeLongPress seconds runs OnLongPress once; releasing, leaving or
//   the button's deactivation cancel the hold. The click on release still happens.
class SuperButton : public engine::Node {
 public:
  SuperButton() : Node("SuperButton") {}

  ButtonSoundType soundType = ButtonSoundType::Normal;
  float timeLongPress = 0.5f;
  std::vector<std::function<void()>> OnLongPress;
  int AnimType = 0;
  float AnimScale = 1.2f;

  bool IsHolding() const { return holding_; }

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnUpdate(float dt) override;
  void OnDisabled() override;

 private:
  engine::ui::Widget* Element() const;
  void Entered();
  void Exited();
  void Pressed();
  void Released();
  void Clicked();
  void CancelHold();
  void SetHoverScale(bool hovered);
  void FireLongPress();

  const AudioChannel* player_ = nullptr;
  std::string pressedClip_;
  std::string rolloverClip_;
  bool justReleased_ = false;
  bool holding_ = false;
  bool fired_ = false;
  double holdStart_ = 0.0;
};

}  // namespace tolvarin
