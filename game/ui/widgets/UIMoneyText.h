#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "game/core/EventManager.h"

namespace tolvarin {

// The player's money as a text: Other followed by the money rounded to a whole number, shown
// when it starts and on every EVENT_MONEY. Without a running game it shows Other alone.
class UIMoneyText : public engine::ui::Label {
 public:
  explicit UIMoneyText(std::string name = "UIMoneyText", std::string other = {});

  std::string Other;

  void Refresh();

 protected:
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  EventSubscription subscription_;
};

}  // namespace tolvarin
