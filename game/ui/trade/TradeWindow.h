#pragma once

#include <string>
#include <vector>

#include "game/ui/BaseWindow.h"

namespace engine::ui {
class Button;
class Label;
class ScrollView;
class VerticalLayout;
}  // namespace engine::ui

namespace tolvarin {

class IconView;
class TradeGrid;

// A shop: its offers on the left, the player's bag on the right with a sell box for each
// item, and the player's money and fame below. Opening it on a shop restocks the shop when
// its time has come.
class TradeWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "TradeWindow";
  static constexpr const char* SellTitle = "出售窗口";

  TradeWindow();

  // type: 1 a scene object keeps the shop, 0 a person.
  void UIInit(const std::string& shop, int type);
  // The stock, prices, bag and purse again (after a purchase or a sale).
  void Refresh();
  // Opens the sell box for the player's item.
  void ActionSell(const std::string& item);

  const std::string& Shop() const { return shop_; }
  std::string TitleText() const;
  std::vector<TradeGrid*> Grids() const;
  std::vector<std::string> BagTexts() const;

 private:
  void RefreshBag();

  std::string shop_;
  engine::ui::Label* title_ = nullptr;
  engine::ui::Label* purse_ = nullptr;
  IconView* owner_ = nullptr;
  engine::ui::ScrollView* shopScroll_ = nullptr;
  engine::ui::VerticalLayout* shopList_ = nullptr;
  engine::ui::ScrollView* bagScroll_ = nullptr;
  engine::ui::VerticalLayout* bagList_ = nullptr;
  engine::ui::Label* bagEmpty_ = nullptr;
  std::vector<TradeGrid*> grids_;
  std::vector<engine::ui::Button*> bagCells_;
  std::vector<std::string> bagItems_;
};

}  // namespace tolvarin
