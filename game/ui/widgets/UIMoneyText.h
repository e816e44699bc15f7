#pragma once

#include <string>

#include "game/ui/widgets/PlayerReadout.h"

namespace tolvarin {

// The player's money as a text: Other followed by the money rounded to a whole number, shown
// when it starts and on every EVENT_MONEY. Without a running game it shows Other alone.
class UIMoneyText : public PlayerReadout {
 public:
  explicit UIMoneyText(std::string name = "UIMoneyText", std::string other = {});

 protected:
  std::string ValueText(const NpcData& player) const override;
};

}  // namespace tolvarin
