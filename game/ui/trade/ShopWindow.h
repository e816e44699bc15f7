#pragma once

#include "game/ui/BaseWindow.h"

namespace tolvarin {

// The small fixed shop of two supply boxes for money.
class ShopWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "ShopWindow";

  ShopWindow();

  // 0 the equipment box, 1 the weapon box; anything else does nothing.
  void Buy(int type);
};

}  // namespace tolvarin
