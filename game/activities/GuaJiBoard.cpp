/*
 * Keeps the idle cards as a list of item ids with start times and works out the rest from the
 * clock when asked: the end is the start plus the hours in the item's data, so no timer runs.
 * Place appends a card, SpeedUp shifts its start, and Cancel or Collect removes it. Indexes refer
 * to the whole list, and those after a removed card drop by one.
 */
#include "game/activities/GuaJiBoard.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "game/activities/ActivityState.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemCatalogue.h"

namespace tolvarin {
namespace {

// ActivityState must have its GuaJiCards pointer set before the board is used.
std::vector<GuaJiCardData>& Cards() {
  return *ActivityState::Current().GuaJiCards;
}

}  // namespace

int64_t GuaJiBoard::NowTicks() {
  return engine::Ticks(engine::WallClock::Now());
}

double GuaJiBoard::Hours(const GuaJiCardData& card) {
  const ItemBase* item = ItemCatalogue::Current().FindItem(card.Id);
  const StringToString* hours = item ? item->GetEffect("挂机") : nullptr;
  if (hours == nullptr) {
    engine::Log::Debug("idle card " + std::to_string(card.Id) + ": no 挂机 hours; due at once");
    return 0;
  }
  // Text that does not start with a number reads as 0, which also makes the card due at once.
  return std::strtod(hours->Value.c_str(), nullptr);
}

int64_t GuaJiBoard::EndTicks(const GuaJiCardData& card) {
  // Hours may be fractional: 1.5 gives 5400 seconds, or 54,000,000,000 ticks, added to the start.
  return card.StartTime + static_cast<int64_t>(std::llround(Hours(card) * 3600.0 * TicksPerSecond));
}

bool GuaJiBoard::IsDue(const GuaJiCardData& card, int64_t now) {
  return now >= EndTicks(card);
}

std::string GuaJiBoard::RemainText(const GuaJiCardData& card, int64_t now) {
  if (IsDue(card, now)) return "00:00:00";
  const int64_t left = EndTicks(card) - now;
  // Rounded up, so a card is never shown as 00:00:00 before it can be collected.
  const int64_t seconds = (left + TicksPerSecond - 1) / TicksPerSecond;
  return engine::FormatSpan(static_cast<double>(seconds));
}

int GuaJiBoard::ShownCount() {
  // Cards beyond the eighth stay in the list and move into view as earlier ones leave.
  return std::min(static_cast<int>(Cards().size()), MaxCount);
}

bool GuaJiBoard::HasAddSlot() {
  return ShownCount() < MaxCount;
}

void GuaJiBoard::Place(int itemId) {
  Cards().push_back({itemId, NowTicks()});
}

bool GuaJiBoard::Cancel(size_t index) {
  auto& cards = Cards();
  if (index >= cards.size()) return false;
  // The id is copied first because erase ends the life of that element.
  const int id = cards[index].Id;
  cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(index));
  InventoryMgr::AddItem(id, 1, true);
  return true;
}

bool GuaJiBoard::SpeedUp(size_t index, int toolId) {
  auto& cards = Cards();
  if (index >= cards.size()) return false;
  GuaJiCardData& card = cards[index];
  if (toolId == SpeedUpId) {
    card.StartTime -= 4LL * 3600 * TicksPerSecond;
  } else if (toolId == FinishId) {
    // Shifts the start by the distance from end to now, so the end lands on now: a card with 3
    // hours left starts 3 hours earlier. The tool itself is not taken from the bag here.
    card.StartTime += NowTicks() - EndTicks(card);
  } else {
    return false;
  }
  return true;
}

std::optional<std::string> GuaJiBoard::Collect(size_t index) {
  auto& cards = Cards();
  if (index >= cards.size() || !IsDue(cards[index], NowTicks())) return std::nullopt;
  auto payout = cards[index].GetReward();
  // Without a payout the card is left in the list, so it can be tried again.
  if (!payout) return std::nullopt;
  // Paid and removed before the notice shows: dismissing it loses nothing, and it pays once.
  cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(index));
  payout->Reward.GetReward(false);
  return payout->Notice;
}

std::string GuaJiBoard::HelpText() {
  std::string text =
      "挂机卡分为资源卡(钓鱼、采集)、战斗卡等。钓鱼或采药时，有小几率获得该地点的资源卡。"
      "战胜敌人时，有小几率获得该敌人的战斗卡。\n现版本可获得的战斗卡：";
  bool first = true;
  for (const ItemBase& item : *ItemCatalogue::Current().Items) {
    // Items qualify by carrying this effect, so a new battle card in the item data appears here
    // without a change to the text.
    if (item.GetEffect("战斗卡") == nullptr) continue;
    if (!first) text += "、";
    text += item.ColorName();
    first = false;
  }
  return text + "。";
}

}  // namespace tolvarin
