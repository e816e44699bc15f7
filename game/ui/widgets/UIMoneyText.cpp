/*
 * Supplies the player's money as whole-number text to a PlayerReadout bound to EVENT_MONEY.
 */
#include "game/ui/widgets/UIMoneyText.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "game/base/Saturate.h"
#include "game/characters/NpcData.h"

namespace tolvarin {
namespace {

std::string WholeNumber(float value) {
  // NaN and the infinities have no whole-number value, so they read as "0" and never reach the
  // rounding.
  if (!std::isfinite(value)) return "0";
  return std::to_string(RoundToInt64(static_cast<double>(value)));
}

}  // namespace

UIMoneyText::UIMoneyText(std::string name, std::string other)
    : PlayerReadout(std::move(name), std::move(other), EventCode::EVENT_MONEY) {}

std::string UIMoneyText::ValueText(const NpcData& player) const {
  return WholeNumber(player.GetMoney());
}

}  // namespace tolvarin
