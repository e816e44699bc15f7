#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/activities/GuaJiCardData.h"
#include "game/battle/BattleRewardData.h"

namespace tolvarin {

struct ItemBase;

// The idle board's rules on the game's cards (ActivityState::GuaJiCards) and the wall clock.
class GuaJiBoard {
 public:
  static constexpr int MaxCount = 8;
  static constexpr int SpeedUpId = 710;
  static constexpr int FinishId = 709;
  static constexpr int64_t TicksPerSecond = 10'000'000;

  static int64_t NowTicks();
  // The card's waiting hours ("挂机"); 0 for a card or value the catalogue lacks (logged).
  static double Hours(const GuaJiCardData& card);
  static int64_t EndTicks(const GuaJiCardData& card);
  static bool IsDue(const GuaJiCardData& card, int64_t now);
  // "hh:mm:ss" of what is left, whole days dropped; "00:00:00" once due.
  static std::string RemainText(const GuaJiCardData& card, int64_t now);

  // The cards that get a slot: the first eight.
  static int ShownCount();
  // An empty slot follows while fewer than eight are shown.
  static bool HasAddSlot();
  // A new card placed now at the end of the list.
  static void Place(int itemId);
  // The card back into the bag, without a harvest. Whether the index was valid.
  static bool Cancel(size_t index);
  // 710 moves the start 4 hours earlier, 709 makes it due now; other items nothing.
  static bool SpeedUp(size_t index, int toolId);
  // Pays a due card and removes it in the same step; the text of the "挂机奖励：" notice, or
  // nothing for a card not due or one that cannot pay (its item or enemy gone; logged, kept).
  static std::optional<std::string> Collect(size_t index);

  // The help text: the kinds and the battle cards of the item data.
  static std::string HelpText();
};

}  // namespace tolvarin
