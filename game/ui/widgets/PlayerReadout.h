#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "game/base/EventCode.h"
#include "game/base/EventManager.h"

namespace tolvarin {

struct NpcData;

// A text of one value of the player: Other followed by the value, shown when it starts and on
// every announcement of its event. Without a running game it shows Other alone.
class PlayerReadout : public engine::ui::Label {
 public:
  std::string Other;

  void Refresh();

 protected:
  PlayerReadout(std::string name, std::string other, EventCode code);

  virtual std::string ValueText(const NpcData& player) const = 0;

  void OnStarted() override;
  void OnDestroyed() override;

 private:
  EventCode code_;
  EventSubscription subscription_;
};

}  // namespace tolvarin
