#pragma once

#include <string>
#include <vector>

#include "game/characters/NpcData.h"
#include "game/core/GameData.h"

namespace tolvarin::bench {

// A late-game state: 60 characters, 500 pieces of equipment and 200 item slots in the party.
const GameData& LargeSave();
// A character with a full backpack, skills and inner arts.
const NpcData& RichCharacter();

// Starts a main scene on the test content and steps it until the content is loaded.
bool LoadContentOnce();
// The data files of that content, as text.
const std::vector<std::string>& ContentTexts();

}  // namespace tolvarin::bench
