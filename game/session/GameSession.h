#pragma once

#include "engine/app/Node.h"
#include "game/activities/ActivityState.h"
#include "game/activities/MixState.h"
#include "game/base/InstalledPort.h"
#include "game/battle/BattleRecords.h"
#include "game/characters/PeopleState.h"
#include "game/items/ItemCatalogue.h"
#include "game/session/GameData.h"
#include "game/session/InternalData.h"
#include "game/session/SystemData.h"
#include "game/skills/SkillCatalogue.h"
#include "game/world/WorldState.h"

namespace tolvarin {

class GameMgr;

// The running game of one main scene: the settings, the running state and the loaded content,
// and the views of them that the rules layers use. It is the first node of the main scene and
// is current from its construction to its destruction; the managers of the scene are added
// after it, in the order BuildMainScene states, and reach the records through it.
// Outside a scene (tests, tools) a session on its own holds the records for the rules.
class GameSession : public engine::Node, public InstalledPort<GameSession> {
 public:
  static constexpr const char* PortName = "the game session";

  GameSession();
  ~GameSession() override;
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  GameData& RtData() { return runtimeData_; }
  InternalData& InData() { return internalData_; }
  SystemData& SysData() { return systemData_; }

  // The game manager of this scene, null until it is created (and in a session on its own).
  GameMgr* Game() const { return game_; }
  void Attach(GameMgr& game);
  void Detach(GameMgr& game);

 private:
  // Experience counts for the bounties of the board.
  class People : public PeopleState {
   public:
    explicit People(GameSession& session) : session_(session) {}
    void ExpGained(const NpcData& person, int points) override;

   private:
    GameSession& session_;
  };

  // The new day's refresh of what the world does not hold, and its auto-save through the game
  // manager, when there is one.
  class World : public WorldState {
   public:
    explicit World(GameSession& session) : session_(session) {}
    void RefreshOnNewDay(bool save) override;
    void StartSpecialMission(const std::string& name) override;

   private:
    GameSession& session_;
  };

  // Content texts expanded through the running game.
  class Catalogue : public ItemCatalogue {
   public:
    std::string ExpandText(const std::string& text) const override;
  };

  // The board, the spots and the idle cards read the world level through the record.
  class Activities : public ActivityState {
   public:
    explicit Activities(GameSession& session) : session_(session) {}
    int WorldLevel() const override;

   private:
    GameSession& session_;
  };

  void Point();

  SystemData systemData_;
  GameData runtimeData_;
  InternalData internalData_;
  People people_;
  Catalogue items_;
  SkillCatalogue skills_;
  BattleRecords battles_;
  World world_;
  MixState mix_;
  Activities activities_;
  GameMgr* game_ = nullptr;
};

}  // namespace tolvarin
