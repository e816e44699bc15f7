/*
 * Searches the current world's trades for an exact name and hands out pointers into that live
 * data, so a change made through them changes the shop itself.
 */
#include "game/ui/trade/TradeShops.h"

#include <vector>

#include "game/items/TradeData.h"
#include "game/world/WorldState.h"

namespace tolvarin {

TradeData* FindShop(const std::string& name) {
  const WorldState* world = WorldState::TryCurrent();
  if (world == nullptr || world->Trades == nullptr) return nullptr;
  for (TradeData& shop : *world->Trades) {
    if (shop.Name == name) return &shop;
  }
  return nullptr;
}

TradeSlotData* FindSlot(const std::string& shop, std::size_t slot) {
  TradeData* found = FindShop(shop);
  // Valid indexes end one below the count: with 3 slots, 3 already gives null.
  if (found == nullptr || slot >= found->Slots.size()) return nullptr;
  return &found->Slots[slot];
}

}  // namespace tolvarin
