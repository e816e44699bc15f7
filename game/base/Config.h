/*
 * Gathers compile-time constants: version values, a preferences key and resource folder prefixes,
 * with no state behind them.
 */
#pragma once

namespace tolvarin {

// Fixed names and resource paths.
struct Config {
  static constexpr const char* GameVersion = "0.1";
  static constexpr int Version = 0;
  // Preferences key of the settings record.
  static constexpr const char* SysSave = "System";
  // The folder values from here on end with a slash, so a resource name can be appended directly;
  // dropping it would fuse folder and name.
  static constexpr const char* prefabPath = "Prefabs/";
  static constexpr const char* ItemIcon = "Icons/Items/";
  static constexpr const char* EquipIcon = "Icons/Equips/";
  static constexpr const char* NpcIcon = "Icons/Npcs/";
  static constexpr const char* CharacterIcon = "Icons/Characters/";
  static constexpr const char* GFIcon = "Icons/GongFas/";
  static constexpr const char* SkillIcon = "Icons/Skills/";
  static constexpr const char* SceneIcon = "Icons/Scenes/";
  static constexpr const char* LocationIcon = "Icons/Locations/";
  static constexpr const char* ObjectIcon = "Icons/Objects/";
};

}  // namespace tolvarin
