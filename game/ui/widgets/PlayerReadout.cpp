/*
 * Writes the text once at the start, since the event reports only later changes, and again on each
 * event until the node is destroyed.
 */
#include "game/ui/widgets/PlayerReadout.h"

#include <utility>

#include "game/ui/widgets/RunningPlayer.h"

namespace tolvarin {

PlayerReadout::PlayerReadout(std::string name, std::string other, EventCode code)
    : Label(std::move(name)), Other(std::move(other)), code_(code) {}

void PlayerReadout::Refresh() {
  const NpcData* player = RunningPlayer();
  SetText(player ? Other + ValueText(*player) : Other);
}

void PlayerReadout::OnStarted() {
  Refresh();
  subscription_ = EventSubscription(
      EventManager::Listener::Make(this, 0, [this](ISFEventData*) { Refresh(); }), {code_});
}

void PlayerReadout::OnDestroyed() {
  // The listener calls Refresh on this object, so the subscription ends with it.
  subscription_.Reset();
}

}  // namespace tolvarin
