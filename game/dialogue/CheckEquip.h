#pragma once

#include <string>

namespace tolvarin {

// Whether equipment `equip` in the player's bag is worn by the player (`isPlayer`) or by the
// companion `charName`. Decided on the first worn copy: unworn copies are passed over, and a
// later copy worn by someone else does not count.
bool CheckEquip(const std::string& equip, bool isPlayer, const std::string& charName);

}  // namespace tolvarin
