#pragma once

#include "engine/app/NodeRef.h"
#include "game/ui/BaseWindow.h"

namespace tolvarin {

// The bounty board: refreshes when due on opening, then shows every bounty and the hours until
// the next refresh. The simple form lists only the accepted and completed bounties and never
// refreshes (the mission window opens it).
class XuanShangWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "XuanShangWindow";
  static constexpr const char* SimpleName = "XuanShangWindowSimple";

  explicit XuanShangWindow(bool simple = false);

  void UpdateUI();

 protected:
  void OnOpen() override;
  void OnUpdate(float dt) override;

 private:
  bool simple_;
  float sinceRedraw_ = 0;
  engine::NodeRef title_;
  engine::NodeRef list_;
};

}  // namespace tolvarin
