#pragma once

#include <string>
#include <vector>

#include "game/base/ContentNames.h"

namespace tolvarin {

struct InternalData;

// The item every new game starts with (a literal, so its data ends in a zero).
inline constexpr const char* kStarterItem = names::kStarterItem.data();

// What the game checks of the loaded content before it starts, because play would go wrong
// without it: the player's template, names that tables must hold once, the references the code
// follows (companions to people, scene entries to scenes, people and objects), the items a new
// game is given. Each problem reads "file: record: field: what is wrong"; empty when sound.
// The full check of a content folder is tolvarin-check; this is the cheap part of it.
std::vector<std::string> PreflightContent(const InternalData& data);

}  // namespace tolvarin
