#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace tolvarin {

// The picker of a spot's tool (a rod, a shovel): the tools of `kinds` the player holds, and
// "none"; `picked` gets the chosen item's id, or -1 for none.
void ChooseOwnedTool(std::span<const std::string_view> kinds, const std::string& title,
                     std::function<void(int)> picked);

}  // namespace tolvarin
