/*
 * Defines how the running game state is laid out as a record for saving and loading, and caps the
 * world level.
 */
#include "game/session/GameData.h"

#include <algorithm>

#include "engine/json/Reflect.h"

namespace tolvarin {

void GameData::SetWorldLevel(int value) {
  // Only the upper end is limited: 75 is stored as 60, while 12 stays 12.
  worldLevel = std::min(value, MaxWorldLevel);
}

// The strings are the keys a save is written and read with, so renaming one cuts existing saves
// off from that value. A new member that should survive saving needs a line here.
void GameData::Describe(engine::RecordBuilder<GameData>& r) {
  r.List("Companion", &GameData::Companion);
  r.List("Npcs", &GameData::Npcs);
  r.Field("Messages", &GameData::Messages);
  r.List("Scenes", &GameData::Scenes);
  r.Field("Missions", &GameData::Missions);
  r.List("SpecialTags", &GameData::SpecialTags);
  r.List("Titles", &GameData::Titles);
  r.List("CompanionInvite", &GameData::CompanionInvite);
  r.List("GuaJiCards", &GameData::GuaJiCards);
  r.List("XuanShangs", &GameData::XuanShangs);
  r.Field("XuanShangTime", &GameData::XuanShangTime);
  r.List("Trades", &GameData::Trades);
  // Goes through the accessors because worldLevel is private, so a level read from a save passes
  // the same cap as one set in play.
  r.Property("WorldLevel", &GameData::GetWorldLevel, &GameData::SetWorldLevel);
  r.Field("WorldExp", &GameData::WorldExp);
  r.Field("WorldLevelUnlocked", &GameData::WorldLevelUnlocked);
  r.List("Cooks", &GameData::Cooks);
  r.List("Medicines", &GameData::Medicines);
  r.List("Makes", &GameData::Makes);
  r.Field("SceneName", &GameData::SceneName);
  r.Field("EquipId", &GameData::EquipId);
  r.Field("NpcId", &GameData::NpcId);
  r.Field("PlayerId", &GameData::PlayerId);
  r.Field("RodName", &GameData::RodName);
  r.Field("ShovelName", &GameData::ShovelName);
  r.Field("CasinoCoin", &GameData::CasinoCoin);
  r.Field("ChuanWenCount", &GameData::ChuanWenCount);
  r.Field("EggCount", &GameData::EggCount);
  r.Field("Statistics", &GameData::Statistics);
  r.Field("Time", &GameData::Time);
  r.Field("PlayStartTime", &GameData::PlayStartTime);
  r.Field("PlayTotalTime", &GameData::PlayTotalTime);
  r.Field("SaveTime", &GameData::SaveTime);
  r.List("LevelReward", &GameData::LevelReward);
  r.List("DuiHuanMa", &GameData::DuiHuanMa);
}

}  // namespace tolvarin
