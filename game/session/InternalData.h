#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/json/Record.h"
#include "game/characters/CompanionData.h"
#include "game/characters/NpcData.h"
#include "game/characters/TitleData.h"
#include "game/items/EquipmentBase.h"
#include "game/items/ItemBase.h"
#include "game/items/SpecialEffectData.h"
#include "game/items/TradeData.h"
#include "game/skills/GongFaData.h"
#include "game/skills/SkillData.h"
#include "game/world/Mission.h"
#include "game/world/SceneData.h"
#include "game/world/SceneObjectData.h"
#include "game/world/ScheduleData.h"

namespace tolvarin {

// The static content read from the data files at each start of the main scene; never saved.
struct InternalData {
  std::vector<ItemBase> Items;
  engine::OrderedMap<std::string, std::string> BuffDescription;
  engine::OrderedMap<std::string, std::string> EquipDescription;
  // The generated basic equipment is appended after the file's pieces.
  std::vector<EquipmentBase> Equips;
  std::vector<SkillData> Skills;
  std::vector<GongFaData> GongFas;
  std::vector<Mission> Missions;
  std::vector<SceneData> Scenes;
  std::vector<SceneObjectData> SceneGrids;
  // Character name -> small-talk lines.
  engine::OrderedMap<std::string, std::vector<std::string>> NormalTalk;
  std::vector<NpcData> Npcs;
  std::vector<SpecialEffectData> SpecialEffects;
  std::vector<ScheduleData> Schedules;
  std::vector<CompanionData> Companions;
  std::vector<TradeData> Trades;
  std::vector<TitleData> Titles;

  static void Describe(engine::RecordBuilder<InternalData>& r);
};

}  // namespace tolvarin
