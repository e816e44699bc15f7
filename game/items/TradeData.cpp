/*
 * Prices a shop's offers and restocks them by game time. Prices come from the slot itself or from
 * the catalogue, scaled by the shop's multiplier. Restocking rests on LastRefresh: Refresh stamps
 * it, ElapsedHours measures from it, and both the due check and the title's countdown use that
 * measure.
 */
#include "game/items/TradeData.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/json/Reflect.h"
#include "game/base/Saturate.h"
#include "game/items/EquipmentBase.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemCatalogue.h"

namespace tolvarin {

void TradeSlotData::Describe(engine::RecordBuilder<TradeSlotData>& r) {
  r.Field("Name", &TradeSlotData::Name);
  r.Field("Num", &TradeSlotData::Num);
  r.Field("MaxNum", &TradeSlotData::MaxNum);
  r.Field("Type", &TradeSlotData::Type);
  r.Field("Price", &TradeSlotData::Price);
  r.Field("PriceType", &TradeSlotData::PriceType);
  r.Field("PriceItem", &TradeSlotData::PriceItem);
  r.Field("MinQuality", &TradeSlotData::MinQuality);
  r.Field("MaxQuality", &TradeSlotData::MaxQuality);
  r.Field("NeedLevel", &TradeSlotData::NeedLevel);
}

std::string TradeSlotData::NeedLevelText() const {
  return "需要等级" + std::to_string(NeedLevel) + "才能购买！";
}

int TradeData::GetPrice(const TradeSlotData& slot, const ItemCatalogue& catalogue) const {
  // Only -1 defers to the catalogue, so a slot price of 0 is a real price. Fractions are dropped:
  // 15 at a Multi of 1.5 is 22.5 and costs 22.
  if (slot.Price != -1) {
    return ClampToInt(std::floor(Multi * static_cast<float>(slot.Price)));
  }
  const InventoryBase* goods = nullptr;
  if (slot.Type == 0) {
    goods = catalogue.FindItem(slot.Name);
  } else {
    goods = catalogue.FindEquip(slot.Name);
  }
  if (goods == nullptr) {
    engine::Log::Debug("GetPrice: no goods named " + slot.Name + " in shop " + Name);
    return 0;
  }
  return ClampToInt(Multi * static_cast<float>(goods->BuyPrice));
}

void TradeData::Refresh(const TimeData& now) {
  // Day and Hour are the two fields ElapsedHours reads.
  LastRefresh.Day = now.Day;
  LastRefresh.Hour = now.Hour;
  for (TradeSlotData& slot : Slots)
    slot.Num = slot.MaxNum;
}

int TradeData::ElapsedHours(const TimeData& now) const {
  // Widened before the arithmetic so that large days cannot overflow int. The hour part may be
  // negative: from day 3, hour 20 to day 5, hour 6 is 48 - 14 = 34.
  const long long hours = (static_cast<long long>(now.Day) - LastRefresh.Day) * 24 +
                          (static_cast<long long>(now.Hour) - LastRefresh.Hour);
  return ClampToInt(static_cast<double>(hours));
}

bool TradeData::IsRefreshDue(const TimeData& now) const {
  // The strict comparison keeps a shop with a RefreshTime of 0 from restocking again at the same
  // moment.
  return RefreshTime < NeverRefresh && now > LastRefresh && ElapsedHours(now) >= RefreshTime;
}

bool TradeData::RefreshOnOpen(const TimeData& now) {
  if (!IsRefreshDue(now)) return false;
  Refresh(now);
  return true;
}

std::string TradeData::Title(const TimeData& now) const {
  std::string title = "交易:" + Name;
  if (RefreshTime < NeverRefresh) {
    // After 34 of 48 hours this shows 14. Title changes nothing, so RefreshOnOpen has to come
    // first for the countdown to start from a new restock.
    const long long left = static_cast<long long>(RefreshTime) - ElapsedHours(now);
    title += "(库存刷新:" + std::to_string(left) + "小时)";
  }
  return title;
}

void TradeData::Describe(engine::RecordBuilder<TradeData>& r) {
  r.Field("Name", &TradeData::Name);
  r.Field("Multi", &TradeData::Multi);
  r.Field("RefreshTime", &TradeData::RefreshTime);
  r.Field("LastRefresh", &TradeData::LastRefresh);
  r.Field("Slots", &TradeData::Slots);
}

}  // namespace tolvarin
