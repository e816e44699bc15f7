/*
 * Registers the script bindings of a session, starting with the core ones defined here.
 * RegisterCoreBindings first sets up the roots RtData, InData and sysData, which LuaRef paths
 * begin with, and then the GameMgr, MyHelper and MessageHelper tables. Entries that need a live
 * game object go through Manager(), which raises an error when none exists, while the others call
 * static members directly.
 */
#include <stdexcept>
#include <string>

#include "engine/json/Reflect.h"
#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"
#include "game/base/MessageHelper.h"
#include "game/characters/MyHelper.h"
#include "game/characters/NpcData.h"
#include "game/session/GameMgr.h"
#include "game/session/ScriptBindings.h"

namespace tolvarin {
namespace {

// Looks the instance up on each call, so a binding follows a reload to the new game object. The
// reference should not be kept beyond the call.
GameMgr& Manager() {
  if (!GameMgr::Instance) throw std::runtime_error("no game is running");
  return *GameMgr::Instance;
}

}  // namespace

// The single entry point for all binding groups; a new group has to be added here to reach
// scripts. The core group registers the roots that the references returned by the character
// bindings start from.
void RegisterSessionBindings(engine::LuaState& lua) {
  RegisterCoreBindings(lua);
  RegisterWorldBindings(lua);
  RegisterCharacterBindings(lua);
  RegisterItemBindings(lua);
  RegisterSkillBindings(lua);
  RegisterEnumBindings(lua);
  RegisterBattleBindings(lua);
  RegisterDialogueBindings(lua);
  RegisterMixBindings(lua);
  RegisterLeisureBindings(lua);
  RegisterActivityBindings(lua);
  RegisterMissionBindings(lua);
}

void RegisterCoreBindings(engine::LuaState& lua) {
  // The three state records are roots that vanish with the main scene, so a reference kept by a
  // script across a reload raises an error instead of reaching freed memory.
  lua.RegisterRoot(
      "RtData", []() -> void* { return GameMgr::Instance ? &GameMgr::RtData() : nullptr; },
      engine::json::TypeOf<GameData>());
  // The address is handed over as void*, so nothing checks it against the type given beside it.
  // The record returned by the lambda and the TypeOf argument must be changed together.
  lua.RegisterRoot(
      "InData", []() -> void* { return GameMgr::Instance ? &GameMgr::InData() : nullptr; },
      engine::json::TypeOf<InternalData>());
  // A null result stands for a missing game. The instance is tested first because the accessor
  // returns a reference and has no way to report absence.
  lua.RegisterRoot(
      "sysData", []() -> void* { return GameMgr::Instance ? &GameMgr::sysData() : nullptr; },
      engine::json::TypeOf<SystemData>());

  // SkipStart, SaveGame, DailyMission, AddCompanion and ShowHideInfoUI need a running game and
  // raise an error without one. IsGameStarted tests the instance itself, so a script can ask at
  // any time and gets false. LoadGame, HaveSave and the other static calls do not go through
  // Manager().
  lua.Table("GameMgr")
      .Property("RtData",
                [] {
                  // An empty path means the root record itself. The script gets a reference and
                  // not a copy, and building it does not touch the game data.
                  return engine::LuaRef{"RtData", {}};
                })
      .Property("InData",
                [] {
                  return engine::LuaRef{"InData", {}};
                })
      .Property("sysData",
                [] {
                  return engine::LuaRef{"sysData", {}};
                })
      .Property("Player",
                [] {
                  // The player is the first companion, so the path goes through position 0 to that
                  // entry's Npc. It is addressed by position, not by name, so it means whoever
                  // stands first when it is resolved; the order of the list therefore matters.
                  return engine::LuaRef{"RtData", {"Companion", int64_t{0}, "Npc"}};
                })
      .Property("Companions",
                [] {
                  // Refers to the whole list, so the player's own entry at position 0 is included.
                  return engine::LuaRef{"RtData", {"Companion"}};
                })
      .Property("Version", [] { return GameMgr::Version; })
      .Property(
          "LoadStr", [] { return GameMgr::LoadStr; },
          [](const std::string& text) { GameMgr::LoadStr = text; })
      .Property(
          "SkipStart", [] { return Manager().SkipStart; },
          [](bool skip) { Manager().SkipStart = skip; })
      .Property("IsGameStarted",
                [] { return GameMgr::Instance != nullptr && GameMgr::Instance->IsGameStarted(); })
      .Function("SaveGame", [](const std::string& name, bool showInfo,
                               bool isInfo) { return Manager().SaveGame(name, showInfo, isInfo); })
      .Function("LoadGame", [](const std::string& name) { return GameMgr::LoadGame(name); })
      .Function("HaveSave", [](const std::string& name) { return GameMgr::HaveSave(name); })
      .Function("FullSavePath", [](const std::string& name) { return GameMgr::FullSavePath(name); })
      .Function("ParseGameString",
                [](const std::string& text) { return GameMgr::ParseGameString(text); })
      .Function("CheckBasicPro",
                [](const std::string& name, int num) { return GameMgr::CheckBasicPro(name, num); })
      .Function("DailyMission", [](const std::string& name) { Manager().DailyMission(name); })
      .Function("AddCompanion",
                [](const std::string& name, bool equip) { Manager().AddCompanion(name, equip); })
      .Function("ShowHideInfoUI", [](bool show) { Manager().ShowHideInfoUI(show); });

  // These entries forward to static helpers and leave the checking to them. The Add functions do
  // not test for a sufficient amount here, so a script that takes a price should call the matching
  // Check function first. Money is passed as a float, while fame, good, tp and feeling change by
  // whole numbers.
  lua.Table("MyHelper")
      .Function("AddExp",
                [](float num, NpcData& npc, bool show) { MyHelper::AddExp(num, npc, show); })
      .Function("AddMoney", [](float num, bool show) { MyHelper::AddMoney(num, show); })
      .Function("AddFame", [](int num, bool show) { MyHelper::AddFame(num, show); })
      .Function("AddGood", [](int num, bool show) { MyHelper::AddGood(num, show); })
      .Function("AddTp", [](int num, bool show) { MyHelper::AddTp(num, show); })
      .Function("AddFeeling", [](const std::string& name, int num,
                                 bool show) { MyHelper::AddFeeling(name, num, show); })
      .Function("CheckMoney", [](float num, bool show) { return MyHelper::CheckMoney(num, show); })
      .Function("CheckFame", [](float num, bool show) { return MyHelper::CheckFame(num, show); })
      .Function("CheckTp", [](float num, bool show) { return MyHelper::CheckTp(num, show); })
      .Function("CheckFeeling", [](const std::string& name, int num,
                                   bool show) { return MyHelper::CheckFeeling(name, num, show); })
      .Function("Rate", [](float a) { return MyHelper::Rate(a); });

  // ShowInfo is registered in two forms; the one without seconds leaves the duration to the
  // helper's own default. IsReceiveInfo can be written by scripts and is shared by the whole game,
  // so a script that switches it off for a while has to restore it.
  lua.Table("MessageHelper")
      .Property(
          "IsReceiveInfo", [] { return MessageHelper::IsReceiveInfo; },
          [](bool on) { MessageHelper::IsReceiveInfo = on; })
      .Function("ShowInfo", [](const std::string& text) { MessageHelper::ShowInfo(text); })
      .Function("ShowInfo", [](const std::string& text,
                               float seconds) { MessageHelper::ShowInfo(text, seconds); })
      .Function("ShowLog", [](const std::string& text) { MessageHelper::ShowLog(text); })
      .Function("ShowConsole", [](const std::string& text) { MessageHelper::ShowConsole(text); })
      .Function("ShowNotification",
                [](const std::string& text, int type, float seconds) {
                  MessageHelper::ShowNotification(text, type, seconds);
                })
      .Function("ShowAlert", [](const std::string& text) { MessageHelper::ShowAlert(text); });
}

}  // namespace tolvarin
