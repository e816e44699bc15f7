#pragma once

#include <cstddef>
#include <string>

#include "engine/ui/Button.h"

namespace engine::ui {
class Label;
}

namespace tolvarin {

class IconView;
struct TradeData;

// One offer of a shop in the trade window: the goods' icon and quality-coloured name, the
// stock, and the unit price beside its currency's icon. Pressing it opens the purchase window.
class TradeGrid : public engine::ui::Button {
 public:
  static constexpr float CellWidth = 1120.0f;
  static constexpr float CellHeight = 132.0f;

  TradeGrid();

  void UIInit(const std::string& shop, std::size_t slot);
  // Shows the stock and price again.
  void Refresh();

  const std::string& Shop() const { return shop_; }
  std::size_t Slot() const { return slot_; }
  std::string NameText() const;
  std::string StockText() const;
  std::string PriceText() const;

 private:
  std::string shop_;
  std::size_t slot_ = 0;
  IconView* icon_ = nullptr;
  IconView* currency_ = nullptr;
  engine::ui::Label* name_ = nullptr;
  engine::ui::Label* stock_ = nullptr;
  engine::ui::Label* price_ = nullptr;
};

}  // namespace tolvarin
