#pragma once

#include "game/characters/NpcData.h"
#include "game/session/GameMgr.h"

namespace tolvarin {

// The player while a game runs; null before the game exists or without a party.
inline const NpcData* RunningPlayer() {
  if (!GameMgr::Instance || GameMgr::Companions().empty()) return nullptr;
  return &GameMgr::Player();
}

}  // namespace tolvarin
