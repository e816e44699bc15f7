#pragma once

#include "engine/app/NodeRef.h"
#include "game/ui/BaseWindow.h"

namespace tolvarin {

// The idle board: up to eight running cards and the empty slot, timed by the wall clock.
class GuaJiWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "GuaJiWindow";
  static constexpr int MaxCount = 8;

  GuaJiWindow();

  void UpdateUI();

 protected:
  void OnOpen() override;
  void OnClose() override;
  void OnFixedUpdate() override;

 private:
  engine::NodeRef list_;
};

}  // namespace tolvarin
