#pragma once

#include "game/session/GameMgr.h"
#include "game/session/GameSession.h"

namespace tolvarin::test {

// A game session on its own with a game manager that loads nothing: the records and catalogues
// the rules use, without a scene, a window or content. Current while it lives.
class BareSession {
 public:
  GameSession& Session() { return session_; }
  GameMgr& Game() { return game_; }

 private:
  // Registered as the scene's game manager without starting the loading sequence.
  class QuietGameMgr : public GameMgr {
   public:
    QuietGameMgr() { Singleton<GameMgr>::OnCreated(); }
  };

  GameSession session_;
  QuietGameMgr game_;
};

}  // namespace tolvarin::test
