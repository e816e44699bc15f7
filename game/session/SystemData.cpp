/*
 * Stores the device settings as one JSON entry in the preferences and reads them back. The forms
 * without a record work on GameMgr::sysData() and pass it to the forms that do the work. Both of
 * those set the preferences location first, and both blank the password, so it neither reaches the
 * store nor comes back from it.
 */
#include "game/session/SystemData.h"

#include "engine/base/Log.h"
#include "engine/io/Prefs.h"
#include "engine/json/Reflect.h"
#include "game/base/Config.h"
#include "game/session/GameMgr.h"

namespace tolvarin {
namespace {

// The settings live in a folder of their own, where no save slot can land; an older data folder
// kept them beside the saves, and they are read from there until first stored again.
void UseSettingsFolder() {
  // Must run before the first Prefs call of either path, or the entry would be looked up or
  // written at another location.
  engine::Prefs::SetLocation(SystemData::StoreFile, engine::Prefs::FileName);
}

}  // namespace

engine::Status SystemData::SaveSystem() {
  return SaveSystem(GameMgr::sysData());
}

void SystemData::LoadSystem() {
  LoadSystem(GameMgr::sysData());
}

engine::Status SystemData::SaveSystem(const SystemData& data) {
  UseSettingsFolder();
  // Works on a copy, since the caller's record is const and only the stored text should lose the
  // password.
  SystemData stored = data;
  stored.Password.clear();
  engine::Status status = engine::Prefs::Set(Config::SysSave, engine::json::Write(stored));
  if (!status) engine::Log::Debug("settings not saved: " + status.Error());
  return status;
}

void SystemData::LoadSystem(SystemData& data) {
  UseSettingsFolder();
  if (!engine::Prefs::Has(Config::SysSave)) return;
  // Parsing goes into a fresh record, so an entry that fails halfway leaves the caller's settings
  // untouched.
  SystemData loaded;
  engine::Status status = engine::json::Read(engine::Prefs::Get(Config::SysSave), loaded);
  if (!status) {
    engine::Log::Debug("settings entry unreadable, keeping the current settings: " +
                       status.Error());
    return;
  }
  loaded.Password.clear();
  data = loaded;
}

void SystemData::Describe(engine::RecordBuilder<SystemData>& r) {
  // The quoted names are the keys of the stored entry; renaming one cuts it off from settings
  // already stored.
  r.Field("IsSimpleBattle", &SystemData::IsSimpleBattle);
  r.Field("IsSimpleEquip", &SystemData::IsSimpleEquip);
  r.Field("IsSimpleItem", &SystemData::IsSimpleItem);
  r.Field("AudioVolume", &SystemData::AudioVolume);
  r.Field("IsAutoBattle", &SystemData::IsAutoBattle);
  r.Field("IsAutoSave", &SystemData::IsAutoSave);
  r.Field("Account", &SystemData::Account);
  r.Field("Password", &SystemData::Password);
  r.Field("Area", &SystemData::Area);
  r.Field("AutoSellNormal", &SystemData::AutoSellNormal);
  r.Field("AutoSellGood", &SystemData::AutoSellGood);
  r.Field("AutoSellNice", &SystemData::AutoSellNice);
  r.Field("DeveloperCode", &SystemData::DeveloperCode);
  r.Field("IsFullscreen", &SystemData::IsFullscreen);
  r.Field("WindowWidth", &SystemData::WindowWidth);
  r.Field("WindowHeight", &SystemData::WindowHeight);
  r.Field("TextSize", &SystemData::TextSize);
}

}  // namespace tolvarin
