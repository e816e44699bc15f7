/*
 * Settles an unset sell price on first read and registers the fields that items and equipment
 * share.
 */
#include "game/items/InventoryBase.h"

#include "engine/json/Reflect.h"

namespace tolvarin {

int InventoryBase::GetSellPrice() const {
  // Integer division drops the rest: 99 gives 19, and a price below 5 gives 0. Setting -1 makes
  // the price unset again.
  if (m_sellPrice == -1) m_sellPrice = BuyPrice / 5;
  return m_sellPrice;
}

void InventoryBase::Describe(engine::RecordBuilder<InventoryBase>& r) {
  r.Base<ObjectBase>();
  r.Field("Description", &InventoryBase::Description);
  r.Field("BuyPrice", &InventoryBase::BuyPrice);
  r.Field("Weight", &InventoryBase::Weight);
  r.Property("SellPrice", &InventoryBase::GetSellPrice, &InventoryBase::SetSellPrice);
}

}  // namespace tolvarin
