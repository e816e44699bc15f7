/*
 * Supplies stamina text to a PlayerReadout bound to EVENT_TP, passing the current value and the
 * maximum through the same number formatting.
 */
#include "game/ui/widgets/UITpText.h"

#include <utility>

#include "game/characters/MyHelper.h"
#include "game/characters/NpcData.h"

namespace tolvarin {

UITpText::UITpText(std::string name, std::string other)
    : PlayerReadout(std::move(name), std::move(other), EventCode::EVENT_TP) {}

std::string UITpText::ValueText(const NpcData& player) const {
  return MyHelper::NumText(player.GetTp()) + "/" + MyHelper::NumText(player.MaxTp);
}

}  // namespace tolvarin
