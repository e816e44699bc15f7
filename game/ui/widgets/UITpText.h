#pragma once

#include <string>

#include "game/ui/widgets/PlayerReadout.h"

namespace tolvarin {

// The player's stamina as a text: Other + stamina + "/" + maximum, shown when it starts and on
// every EVENT_TP. Without a running game it shows Other alone.
class UITpText : public PlayerReadout {
 public:
  explicit UITpText(std::string name = "UITpText", std::string other = {});

 protected:
  std::string ValueText(const NpcData& player) const override;
};

}  // namespace tolvarin
