#pragma once

#include <string>

#include "engine/json/Record.h"
#include "game/base/ObjectBase.h"

namespace tolvarin {

// What items and equipment share: description, prices and weight.
struct InventoryBase : ObjectBase {
  std::string Description;
  int BuyPrice = 0;
  float Weight = 0.01f;

  // An unset sell price (-1) becomes a fifth of the buy price, kept from then on.
  int GetSellPrice() const;
  void SetSellPrice(int value) { m_sellPrice = value; }

  static void Describe(engine::RecordBuilder<InventoryBase>& r);

 private:
  mutable int m_sellPrice = -1;
};

}  // namespace tolvarin
