#pragma once

#include <cstddef>
#include <functional>

#include "engine/app/NodeRef.h"
#include "engine/ui/Panel.h"

namespace tolvarin {

struct XuanShangData;

// One entry of the bounty board: heading, description, the limit or the time left, the state,
// and the buttons 接受, 详情 and the hand-in. It keeps the bounty by its place on the board.
class XuanShangGrid : public engine::ui::Panel {
 public:
  static constexpr float GridWidth = 1040.0f;
  static constexpr float GridHeight = 250.0f;

  explicit XuanShangGrid(size_t index, std::function<void()> onChanged);

  void UpdateUI();
  XuanShangData* Bounty() const;

 private:
  void OnAccept();
  void OnDetail();
  void OnOther();

  size_t index_;
  std::function<void()> onChanged_;
  engine::NodeRef heading_, description_, limit_, remain_, state_, accept_, other_;
};

}  // namespace tolvarin
