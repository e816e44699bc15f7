/*
 * Binds each content list and table to the name it has in the data, so the record layer can work
 * on InternalData by name.
 */
#include "game/session/InternalData.h"

#include "engine/json/Reflect.h"

namespace tolvarin {

void InternalData::Describe(engine::RecordBuilder<InternalData>& r) {
  r.Field("Items", &InternalData::Items);
  r.Field("BuffDescription", &InternalData::BuffDescription);
  r.Field("EquipDescription", &InternalData::EquipDescription);
  // Script references address these pieces by position, so reordering the list would make a
  // reference already handed out point at another piece.
  r.List("Equips", &InternalData::Equips);
  r.Field("Skills", &InternalData::Skills);
  r.Field("GongFas", &InternalData::GongFas);
  r.Field("Missions", &InternalData::Missions);
  r.Field("Scenes", &InternalData::Scenes);
  r.Field("SceneGrids", &InternalData::SceneGrids);
  r.Field("NormalTalk", &InternalData::NormalTalk);
  r.Field("Npcs", &InternalData::Npcs);
  r.Field("SpecialEffects", &InternalData::SpecialEffects);
  r.Field("Schedules", &InternalData::Schedules);
  r.Field("Companions", &InternalData::Companions);
  r.Field("Trades", &InternalData::Trades);
  r.Field("Titles", &InternalData::Titles);
}

}  // namespace tolvarin
