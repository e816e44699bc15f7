#pragma once

#include <cstddef>
#include <string>

#include "game/ui/BaseWindow.h"

namespace engine::ui {
class Label;
}

namespace tolvarin {

class IconView;

// The purchase window of one offer: the goods, the stock and the price against what the
// player holds; buy one, buy several through the number box, or look at the details.
class InteractTradeWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "InteractTradeWindow";
  static constexpr const char* MultiTitle = "批量购买窗口";
  static constexpr const char* MultiPrompt = "请输入购买数量";

  InteractTradeWindow();

  void UIInit(const std::string& shop, std::size_t slot);
  void Refresh();

  void ActionBuy();
  void ActionBuyMulti();
  void ActionDetail();

  std::string StockText() const;
  std::string PriceText() const;

 private:
  // This window and the trade window's cell and bag.
  void RefreshBoth();

  std::string shop_;
  std::size_t slot_ = 0;
  IconView* icon_ = nullptr;
  engine::ui::Label* name_ = nullptr;
  engine::ui::Label* description_ = nullptr;
  engine::ui::Label* stock_ = nullptr;
  engine::ui::Label* price_ = nullptr;
};

}  // namespace tolvarin
