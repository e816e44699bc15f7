#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Record.h"
#include "game/battle/BattleRewardData.h"

namespace tolvarin {

// An idle card placed on the board.
struct GuaJiCardData {
  // Item id of the card.
  int Id = 0;
  // When it was placed, in 100-nanosecond ticks since the year 1.
  int64_t StartTime = 0;

  // What the card pays by its kind key, and the text of its notice ("挂机奖励：\n" + the items,
  // or the whole reward for a battle card); granting it is the caller's. Nothing when the card's
  // item, kind or enemy is gone (logged).
  struct Payout {
    BattleRewardData Reward;
    std::string Notice;
  };
  std::optional<Payout> GetReward() const;
  // The rolls of a battle card: 60 for a long run (a value other than 0), 30 for a short one.
  static int BattleRolls(const std::string& kindValue);

  static void Describe(engine::RecordBuilder<GuaJiCardData>& r);
};

}  // namespace tolvarin
