#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/items/TradeData.h"

namespace tolvarin {

// Buying from a shop and selling from the bag, on the running game's player (money, fame and
// backpack through the installed views). Every message is the player's own line or alert.
class TradeDataDeal {
 public:
  static constexpr int MaxAmount = 999;  // the most one typed amount may ask for
  static constexpr const char* BadNumberText = "请输入正确数值！";
  static constexpr const char* NoStockText = "库存不足！";
  static constexpr const char* TooManyText = "数量不能超过999！";
  static constexpr const char* OverStockText = "超出最大数量，当前库存：";
  static constexpr const char* OverHeldText = "超出最大数量，当前数量：";

  // A typed amount: a whole base-10 number of at least 1, digits only (an optional leading '+'
  // and surrounding spaces allowed). Anything else, an overflow included, is not a number.
  static std::optional<int> ParseAmount(const std::string& text);

  // What a typed purchase came to. The box stays open for the first three.
  enum class BuyResult { NotANumber, TooMany, OverStock, NotPaid, Paid, BelowLevel };

  // The unit price of a slot of the shop in the running game's catalogue.
  static int UnitPrice(const TradeData& shop, const TradeSlotData& slot);
  // How much of the slot's currency the player holds (money, fame or the price item).
  static std::int64_t Held(const TradeSlotData& slot);
  // The purchase window's price line ("售价:" / "所需声望:" / "所需<item>:" + price + "/" + held).
  static std::string PriceLine(const TradeData& shop, const TradeSlotData& slot);

  // Checks and takes `total` of the slot's currency, with the messages of a shortfall. A total
  // beyond what a count can hold is always short.
  static bool Pay(const TradeSlotData& slot, std::int64_t total);
  // Hands over `count` units of the slot's goods (equipment: each piece rolled on its own).
  static void HandOver(const TradeSlotData& slot, int count);

  // Whether the player's level reaches the slot's NeedLevel; below it, false with the slot's
  // refusal ("需要等级N才能购买！").
  static bool LevelAllows(const TradeSlotData& slot);
  // Buys one unit; false (with its message) on an empty stock or a shortfall.
  static bool BuyOne(TradeData& shop, TradeSlotData& slot);
  // Buys the typed amount of the slot; below the slot's level, BelowLevel before anything else.
  static BuyResult BuyMany(TradeData& shop, TradeSlotData& slot, const std::string& text);

  // Sells the typed amount of the player's item for its sell price each; false (with the
  // message) when the text is no amount or the player holds fewer.
  static bool SellItem(const std::string& item, const std::string& text);
  // The fixed shop of two supply boxes: type 0 "初级装备补给箱" for 25000, type 1
  // "初级武器补给箱" for 50000; any other type does nothing. True when bought.
  static bool BuySupplyBox(int type);

  // The sell box's prompt for the text typed so far; empty when the text is no number.
  static std::string SellPrompt(const std::string& item, const std::string& text);
};

}  // namespace tolvarin
