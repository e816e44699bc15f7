#pragma once

#include <cstddef>
#include <vector>

#include "engine/app/NodeRef.h"
#include "game/ui/BaseWindow.h"

namespace tolvarin {

class XuanShangGrid;

// The bounty board: refreshes when due on opening, then shows every bounty and the hours until
// the next refresh. The simple form lists only the accepted and completed bounties and never
// refreshes (the mission window opens it).
class XuanShangWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "XuanShangWindow";
  static constexpr const char* SimpleName = "XuanShangWindowSimple";

  explicit XuanShangWindow(bool simple = false);

  void UpdateUI();
  // The entries on show, in board order.
  std::vector<XuanShangGrid*> Grids() const;

 protected:
  void OnOpen() override;
  void OnUpdate(float dt) override;

 private:
  // After a refresh the entries appear one by one; the board itself is whole at once.
  static constexpr float RevealSeconds = 0.05f;

  bool simple_;
  float sinceRedraw_ = 0;
  float sinceReveal_ = 0;
  size_t revealed_ = static_cast<size_t>(-1);
  engine::NodeRef title_;
  engine::NodeRef list_;
};

}  // namespace tolvarin
