/*
 * Ties the three records of a running game to the smaller state objects that the rules code reads.
 * Construction fills those views with addresses inside the records, then installs the session and
 * its views; destruction removes them in reverse order. A GameMgr attaches later and lends its
 * item indexes until it detaches. The nested overrides lead calls from the rules back to the
 * records, or on to text expansion, bounty progress, special missions and the auto-save.
 */
#include "game/session/GameSession.h"

#include "engine/base/Log.h"
#include "game/activities/XuanShangProgress.h"
#include "game/characters/MyHelper.h"
#include "game/characters/NpcData.h"
#include "game/dialogue/SpecialEvents.h"
#include "game/session/GameMgr.h"

namespace tolvarin {

GameSession::GameSession()
    : engine::Node("GameSession"), people_(*this), world_(*this), activities_(*this) {
  // The addresses are set before anything is installed, so code that reaches a view through its
  // port finds the record pointers already filled in.
  Point();
  InstalledPort<GameSession>::Install(*this);
  PeopleState::Install(people_);
  ItemCatalogue::Install(items_);
  SkillCatalogue::Install(skills_);
  BattleRecords::Install(battles_);
  WorldState::Install(world_);
  MixState::Install(mix_);
  ActivityState::Install(activities_);
}

GameSession::~GameSession() {
  // The session goes last because it was installed first. The members are destroyed only after
  // this body, so each view is removed while it still exists.
  ActivityState::Remove(activities_);
  MixState::Remove(mix_);
  WorldState::Remove(world_);
  BattleRecords::Remove(battles_);
  SkillCatalogue::Remove(skills_);
  ItemCatalogue::Remove(items_);
  PeopleState::Remove(people_);
  InstalledPort<GameSession>::Remove(*this);
}

// The views point at members of the records, which stay in place when a record is replaced
// as a whole (a loaded save, a new game), so they are set once.
void GameSession::Point() {
  people_.Party = &runtimeData_.Companion;
  people_.Npcs = &runtimeData_.Npcs;
  people_.Titles = &runtimeData_.Titles;
  people_.CompanionInvite = &runtimeData_.CompanionInvite;
  people_.NpcId = &runtimeData_.NpcId;
  people_.LevelReward = &runtimeData_.LevelReward;
  people_.PlayerId = &runtimeData_.PlayerId;
  people_.NpcTemplates = &internalData_.Npcs;
  people_.CompanionTemplates = &internalData_.Companions;
  people_.TitleTemplates = &internalData_.Titles;
  people_.NormalTalk = &internalData_.NormalTalk;

  items_.Items = &internalData_.Items;
  items_.Equips = &internalData_.Equips;
  items_.SpecialEffects = &internalData_.SpecialEffects;
  items_.EquipId = &runtimeData_.EquipId;

  skills_.Skills = &internalData_.Skills;
  skills_.GongFas = &internalData_.GongFas;
  skills_.SpecialEffects = &internalData_.SpecialEffects;

  battles_.Statistics = &runtimeData_.Statistics;
  // The activities view gets the same bounty list below, so a change made through one view shows
  // in the other.
  battles_.XuanShangs = &runtimeData_.XuanShangs;
  // The one pointer here that leads into the settings.
  battles_.IsAutoBattle = &systemData_.IsAutoBattle;

  world_.Scenes = &runtimeData_.Scenes;
  world_.SceneName = &runtimeData_.SceneName;
  world_.Time = &runtimeData_.Time;
  world_.Missions = &runtimeData_.Missions;
  world_.Trades = &runtimeData_.Trades;
  world_.MissionTemplates = &internalData_.Missions;
  world_.SceneGrids = &internalData_.SceneGrids;
  world_.SpecialTags = &runtimeData_.SpecialTags;
  world_.EggCount = &runtimeData_.EggCount;
  world_.ChuanWenCount = &runtimeData_.ChuanWenCount;
  world_.DuiHuanMa = &runtimeData_.DuiHuanMa;

  mix_.Cooks = &runtimeData_.Cooks;
  mix_.Medicines = &runtimeData_.Medicines;
  mix_.Makes = &runtimeData_.Makes;
  world_.Schedules = &internalData_.Schedules;
  activities_.XuanShangs = &runtimeData_.XuanShangs;
  activities_.XuanShangTime = &runtimeData_.XuanShangTime;
  activities_.ShovelName = &runtimeData_.ShovelName;
  activities_.RodName = &runtimeData_.RodName;
  activities_.GuaJiCards = &runtimeData_.GuaJiCards;
  activities_.TradeTemplates = &internalData_.Trades;
}

// The item indexes belong to the manager and not to a record, so Point cannot set them.
void GameSession::Attach(GameMgr& game) {
  game_ = &game;
  items_.ItemNameDict = &game.ItemNameDict;
  items_.ItemIdDict = &game.ItemIdDict;
}

void GameSession::Detach(GameMgr& game) {
  // If a second manager has attached by the time the first one detaches, the newer pointers stay
  // in place.
  if (game_ != &game) return;
  game_ = nullptr;
  items_.ItemNameDict = nullptr;
  items_.ItemIdDict = nullptr;
}

std::string GameSession::Catalogue::ExpandText(const std::string& text) const {
  return GameMgr::ParseGameString(text);
}

void GameSession::People::ExpGained(const NpcData& person, int points) {
  XuanShangProgress::ExpGained(session_.runtimeData_.XuanShangs, person.Name, points);
}

// Asked of the record on each call, so a loaded save takes effect without a refresh.
int GameSession::Activities::WorldLevel() const {
  return session_.runtimeData_.GetWorldLevel();
}

void GameSession::World::StartSpecialMission(const std::string& name) {
  SpecialEvents::StartSpecial(name);
}

void GameSession::World::RefreshOnNewDay(bool save) {
  GameData& rt = session_.runtimeData_;
  // Both counters are set and not added to, so nothing left from the day before carries over.
  rt.ChuanWenCount = 10;
  rt.EggCount = 1;
  MyHelper::AddTp(20, false);
  // The refresh is complete by this point, so an auto-save includes it. Both the caller and the
  // player's setting must ask for the save.
  if (!save || !session_.systemData_.IsAutoSave) return;
  if (GameMgr* game = session_.Game()) {
    game->SaveGame("自动存档", true, false);
  } else {
    engine::Log::Debug("RefreshOnNewDay: no game manager, auto-save skipped");
  }
}

}  // namespace tolvarin
