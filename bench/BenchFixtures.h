#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/characters/NpcData.h"
#include "game/core/GameData.h"

namespace engine {
class App;
}

namespace tolvarin::bench {

// A late-game state: 60 characters, 500 pieces of equipment and 200 item slots in the party.
const GameData& LargeSave();
// A character with a full backpack, skills and inner arts.
const NpcData& RichCharacter();

// Starts a main scene on the test content and steps it until the content is loaded.
bool LoadContentOnce();
// The data files of that content, as text.
const std::vector<std::string>& ContentTexts();

// A started game on the test content, alive while the object lives.
class RunningGame {
 public:
  RunningGame();
  ~RunningGame();
  bool Ok() const { return ok_; }

 private:
  std::unique_ptr<engine::App> app_;
  bool ok_ = false;
};

// Puts five pieces (one of each kind, two ornaments' worth of attributes) and a raised inner
// art with attribute bonuses on the player of the running game.
void DressPlayerForBattle();

}  // namespace tolvarin::bench
