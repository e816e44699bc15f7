#include "game/ui/widgets/UIMoneyText.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "game/ui/widgets/RunningPlayer.h"

namespace tolvarin {
namespace {

std::string WholeNumber(float value) {
  if (!std::isfinite(value)) return "0";
  return std::to_string(static_cast<std::int64_t>(std::llround(static_cast<double>(value))));
}

}  // namespace

UIMoneyText::UIMoneyText(std::string name, std::string other)
    : Label(std::move(name)), Other(std::move(other)) {}

void UIMoneyText::Refresh() {
  const NpcData* player = RunningPlayer();
  SetText(player ? Other + WholeNumber(player->GetMoney()) : Other);
}

void UIMoneyText::OnStarted() {
  Refresh();
  subscription_ =
      EventSubscription(EventManager::Listener::Make(this, 0, [this](ISFEventData*) { Refresh(); }),
                        {EventCode::EVENT_MONEY});
}

void UIMoneyText::OnDestroyed() {
  subscription_.Reset();
}

}  // namespace tolvarin
