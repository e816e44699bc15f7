#pragma once

#include <cstddef>
#include <functional>

#include "engine/app/NodeRef.h"
#include "engine/ui/Panel.h"

namespace tolvarin {

// One slot of the idle board: a running card (name, description, time left, 取消 and 加速) or
// a due one (领取), or the empty slot with its 添加挂机卡 button.
class GuaJiGrid : public engine::ui::Panel {
 public:
  static constexpr float GridWidth = 1000.0f;
  static constexpr float GridHeight = 240.0f;

  // index < 0 makes the empty slot.
  GuaJiGrid(int index, std::function<void()> onChanged);

  // The time left and the buttons, from the wall clock.
  void UpdateTime();

 private:
  void OnAdd();
  void OnRemove();
  void OnTime();
  void OnGet();

  int index_;
  std::function<void()> onChanged_;
  engine::NodeRef time_, remove_, speed_, get_;
};

}  // namespace tolvarin
