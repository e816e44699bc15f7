/*
 * Binds the game's enums to a Lua state, one BindEnum call per type, so that scripts can use their
 * values when they call the other bindings.
 */
#include "engine/script/LuaEnum.h"
#include "game/activities/XuanShangData.h"
#include "game/base/ObjectQuality.h"
#include "game/characters/NpcData.h"
#include "game/items/EquipmentBase.h"
#include "game/items/ItemBase.h"
#include "game/session/ScriptBindings.h"
#include "game/skills/SkillEnums.h"
#include "game/world/Mission.h"
#include "game/world/MissionState.h"
#include "game/world/SceneData.h"
#include "game/world/ScheduleData.h"

namespace tolvarin {

// An enum that scripts should be able to name needs its own line here and its header included
// above; DialogMgr.AddEquip, for one, takes an ObjectQuality as a number.
void RegisterEnumBindings(engine::LuaState& lua) {
  engine::BindEnum<ObjectQuality>(lua);
  engine::BindEnum<ItemType>(lua);
  engine::BindEnum<ItemSubType>(lua);
  engine::BindEnum<EquipType>(lua);
  engine::BindEnum<WeaponType>(lua);
  engine::BindEnum<SkillType>(lua);
  engine::BindEnum<YinYangType>(lua);
  engine::BindEnum<BattleTargetType>(lua);
  engine::BindEnum<SexType>(lua);
  engine::BindEnum<SchoolTypeEnum>(lua);
  engine::BindEnum<MissionType>(lua);
  engine::BindEnum<MissionState>(lua);
  engine::BindEnum<ScheduleType>(lua);
  engine::BindEnum<SceneGridType>(lua);
  engine::BindEnum<XuanShangType>(lua);
}

}  // namespace tolvarin
