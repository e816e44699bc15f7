#include "game/ui/widgets/UITpText.h"

#include <utility>

#include "game/core/MyHelper.h"
#include "game/ui/widgets/RunningPlayer.h"

namespace tolvarin {

UITpText::UITpText(std::string name, std::string other)
    : Label(std::move(name)), Other(std::move(other)) {}

void UITpText::Refresh() {
  const NpcData* player = RunningPlayer();
  SetText(player
              ? Other + MyHelper::NumText(player->GetTp()) + "/" + MyHelper::NumText(player->MaxTp)
              : Other);
}

void UITpText::OnStarted() {
  Refresh();
  subscription_ =
      EventSubscription(EventManager::Listener::Make(this, 0, [this](ISFEventData*) { Refresh(); }),
                        {EventCode::EVENT_TP});
}

void UITpText::OnDestroyed() {
  subscription_.Reset();
}

}  // namespace tolvarin
