#pragma once

#include <string>

#include "engine/base/Status.h"
#include "engine/json/Record.h"

namespace tolvarin {

// Device settings, kept in the preferences store and never in a save file.
struct SystemData {
  bool IsSimpleBattle = false;
  bool IsSimpleEquip = true;
  bool IsSimpleItem = true;
  float AudioVolume = 0.35f;
  bool IsAutoBattle = true;
  bool IsAutoSave = true;
  // Account and Password only keep their place in the stored entry; the game never fills them,
  // and a password found in the store is dropped on load so none is ever kept in clear text.
  std::string Account;
  std::string Password;
  int Area = -1;
  bool AutoSellNormal = false;
  bool AutoSellGood = false;
  bool AutoSellNice = false;
  // The code that opens the developer's cheat window from the old laptop. A developer may
  // change it in the stored settings; it is never logged or shown.
  std::string DeveloperCode = "morvekt318";
  // The display: full screen or a window of this size, and the text size in percent.
  bool IsFullscreen = false;
  int WindowWidth = 1600;
  int WindowHeight = 900;
  int TextSize = 100;

  // The preferences file inside the data folder: a folder of its own, which no save slot name
  // can reach.
  static constexpr const char* StoreFile = "settings/prefs.json";

  // Write / read the current settings (GameMgr::sysData()) under Config::SysSave.
  static engine::Status SaveSystem();
  static void LoadSystem();

  // The same on a given record. Loading without a stored entry keeps the record; an unreadable
  // entry keeps it too (a developer-log line says why) and is replaced by the next save.
  static engine::Status SaveSystem(const SystemData& data);
  static void LoadSystem(SystemData& data);

  static void Describe(engine::RecordBuilder<SystemData>& r);
};

}  // namespace tolvarin
