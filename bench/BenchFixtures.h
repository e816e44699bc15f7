#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/characters/NpcData.h"
#include "game/session/GameData.h"

namespace engine {
class App;
}

namespace tolvarin::bench {

// A late-game state: 60 characters, 500 pieces of equipment and 200 item slots in the party.
const GameData& LargeSave();
// That state in a save slot of the bench's data folder, written as the game writes saves.
const std::filesystem::path& LargeSaveFile();
// A character with a full backpack, skills and inner arts.
const NpcData& RichCharacter();

// The small test content and the content the game ships with.
enum class Content { Test, Shipped };

// Starts a main scene on that content and steps it until the content is loaded.
bool LoadContentOnce(Content content = Content::Test);
// The files of that content the game opens while it loads, as seen by watching the folder
// during one load (so the list follows the game's own reader), in the order first opened.
const std::vector<std::filesystem::path>& ContentFilesRead(Content content = Content::Test);

// A started game on the test content, alive while the object lives.
class RunningGame {
 public:
  RunningGame();
  ~RunningGame();
  bool Ok() const { return ok_; }
  engine::App& App() { return *app_; }

 private:
  std::unique_ptr<engine::App> app_;
  bool ok_ = false;
};

// Puts five pieces (one of each kind, two ornaments' worth of attributes) and a raised inner
// art with attribute bonuses on the player of the running game.
void DressPlayerForBattle();

}  // namespace tolvarin::bench
