#pragma once

#include <cstddef>
#include <string>

namespace tolvarin {

struct TradeData;
struct TradeSlotData;

// The running game's shop of that name, and one of its slots; null when there is none.
TradeData* FindShop(const std::string& name);
TradeSlotData* FindSlot(const std::string& shop, std::size_t slot);

}  // namespace tolvarin
