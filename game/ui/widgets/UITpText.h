#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "game/core/EventManager.h"

namespace tolvarin {

// The player's stamina as a text: Other + stamina + "/" + maximum, shown when it starts and on
// every EVENT_TP. Without a running game it shows Other alone.
class UITpText : public engine::ui::Label {
 public:
  explicit UITpText(std::string name = "UITpText", std::string other = {});

  std::string Other;

  void Refresh();

 protected:
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  EventSubscription subscription_;
};

}  // namespace tolvarin
