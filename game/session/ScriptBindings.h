#pragma once

namespace engine {
class LuaState;
}

namespace tolvarin {

// The managers of the rules and the session; the interface adds its own (RegisterScriptBindings
// in game/ui/GameScenes.h is the whole surface).
void RegisterSessionBindings(engine::LuaState& lua);

// Each subsystem registers its own managers.
void RegisterCoreBindings(engine::LuaState& lua);
void RegisterWorldBindings(engine::LuaState& lua);
void RegisterCharacterBindings(engine::LuaState& lua);
void RegisterItemBindings(engine::LuaState& lua);
void RegisterSkillBindings(engine::LuaState& lua);
// The enumerations of the records, as tables of their code names.
void RegisterEnumBindings(engine::LuaState& lua);
void RegisterBattleBindings(engine::LuaState& lua);
void RegisterDialogueBindings(engine::LuaState& lua);
// Learning recipes (MixManager).
void RegisterMixBindings(engine::LuaState& lua);
// The schedule catalogue and the books.
void RegisterLeisureBindings(engine::LuaState& lua);
void RegisterActivityBindings(engine::LuaState& lua);
void RegisterMissionBindings(engine::LuaState& lua);

}  // namespace tolvarin
