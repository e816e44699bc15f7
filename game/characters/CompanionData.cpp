/*
 * Binds the members of a growth entry and of a companion record to text keys; data stored under a
 * key is found only while that key keeps its spelling.
 */
#include "game/characters/CompanionData.h"

#include "engine/json/Reflect.h"

namespace tolvarin {

void GrowData::Describe(engine::RecordBuilder<GrowData>& r) {
  r.Field("Key", &GrowData::Key);
  r.Field("Value", &GrowData::Value);
  r.Field("LevelCount", &GrowData::LevelCount);
}

void CompanionData::Describe(engine::RecordBuilder<CompanionData>& r) {
  r.Field("Npc", &CompanionData::Npc);
  r.Field("IsEquiped", &CompanionData::IsEquiped);
  r.Field("Grow", &CompanionData::Grow);
  r.Field("BattleTalent", &CompanionData::BattleTalent);
  r.Field("LifeTalent", &CompanionData::LifeTalent);
}

}  // namespace tolvarin
