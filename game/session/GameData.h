#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/json/Record.h"
#include "game/activities/GuaJiCardData.h"
#include "game/activities/XuanShangData.h"
#include "game/base/MessageData.h"
#include "game/base/Pairs.h"
#include "game/base/TimeData.h"
#include "game/characters/CompanionData.h"
#include "game/characters/NpcData.h"
#include "game/items/TradeData.h"
#include "game/world/MissionSave.h"
#include "game/world/SceneData.h"

namespace tolvarin {

// The running game state and the whole content of a save file.
struct GameData {
  static constexpr int MaxWorldLevel = 60;
  static constexpr int StatisticsSize = 50;

  // Element 0 is always the player.
  std::vector<CompanionData> Companion;
  std::vector<NpcData> Npcs;
  // Phone messages by sender.
  engine::OrderedMap<std::string, MessageData> Messages;
  std::vector<SceneData> Scenes;
  // Progress of every mission ever accepted, by mission name.
  engine::OrderedMap<std::string, MissionSave> Missions;
  // Story flags with counters.
  std::vector<StringToInt> SpecialTags;
  // Ids of the titles the player holds.
  std::vector<int> Titles;
  std::vector<std::string> CompanionInvite;
  std::vector<GuaJiCardData> GuaJiCards;
  std::vector<XuanShangData> XuanShangs;
  // When the bounty board next refreshes.
  TimeData XuanShangTime;
  std::vector<TradeData> Trades;

  int GetWorldLevel() const { return worldLevel; }
  // Stores at most MaxWorldLevel.
  void SetWorldLevel(int value);

  int WorldExp = 0;
  bool WorldLevelUnlocked = false;
  // Learned recipes, in the order learned.
  std::vector<std::string> Cooks;
  std::vector<std::string> Medicines;
  std::vector<std::string> Makes;
  std::string SceneName;
  // Counter for equipment made during play.
  int EquipId = 0;
  int NpcId = 0;
  // Portrait chosen at character creation.
  int PlayerId = 0;
  std::string RodName;
  std::string ShovelName;
  int CasinoCoin = 0;
  // Rumours still to hear today.
  int ChuanWenCount = 0;
  // Eggs still to take today.
  int EggCount = 1;
  // Battle statistics by slot.
  std::vector<float> Statistics = std::vector<float>(StatisticsSize, 0.0f);
  // The game clock.
  TimeData Time;
  std::string PlayStartTime;
  // Seconds of play.
  float PlayTotalTime = 0.0f;
  std::string SaveTime;
  // Key = tier index, Value 1 = granted and unclaimed, 0 = claimed.
  std::vector<IntToInt> LevelReward;
  // Redeem codes already used.
  std::vector<std::string> DuiHuanMa;

  static void Describe(engine::RecordBuilder<GameData>& r);

 private:
  int worldLevel = 0;
};

}  // namespace tolvarin
