#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/base/TimeData.h"

namespace tolvarin {

class ItemCatalogue;

// One offer of a shop: an item or an equipment template with a limited stock.
struct TradeSlotData {
  std::string Name;   // item or equipment template name
  int Num = 0;        // current stock
  int MaxNum = 0;     // stock after a restock
  int Type = 0;       // 0 item, 1 equipment
  int Price = -1;     // -1: the catalogue's buy price
  int PriceType = 0;  // 0 money, 1 fame, 2 an item
  std::string PriceItem;
  int MinQuality = 0;  // ObjectQuality bounds of sold equipment
  int MaxQuality = 0;
  int NeedLevel = 0;  // the player's level from which the slot shows and sells; 0 from the start

  // Whether a player of `level` sees and may buy the slot: `level` at least NeedLevel.
  bool IsOpenAt(int level) const { return level >= NeedLevel; }
  // The refusal of a purchase below the gate: "需要等级N才能购买！".
  std::string NeedLevelText() const;

  static void Describe(engine::RecordBuilder<TradeSlotData>& r);
};

// A shop: its offers, price multiplier and restock period.
struct TradeData {
  static constexpr int NeverRefresh = 9999;  // a RefreshTime this high never restocks

  std::string Name;
  float Multi = 1;
  int RefreshTime = 48;  // hours between restocks
  TimeData LastRefresh;
  std::vector<TradeSlotData> Slots;

  // The unit price of a slot; a slot whose goods the catalogue lacks costs 0.
  int GetPrice(const TradeSlotData& slot, const ItemCatalogue& catalogue) const;
  // Restocks every slot and stamps `now`, the game time of the restock.
  void Refresh(const TimeData& now);

  // Whole hours from the last restock to `now` (days x 24 + hours).
  int ElapsedHours(const TimeData& now) const;
  // Whether a shop opened at `now` restocks first: a period below NeverRefresh, `now` strictly
  // later than the last restock and at least RefreshTime hours after it.
  bool IsRefreshDue(const TimeData& now) const;
  // Restocks when due; true when it did. Only the opening of the shop's window calls it.
  bool RefreshOnOpen(const TimeData& now);
  // "交易:" + Name, with "(库存刷新:N小时)" for a shop that restocks.
  std::string Title(const TimeData& now) const;

  static void Describe(engine::RecordBuilder<TradeData>& r);
};

}  // namespace tolvarin
