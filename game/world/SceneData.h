#pragma once

#include <string>
#include <vector>

#include "engine/json/EnumTable.h"
#include "engine/json/Record.h"

namespace tolvarin {

enum class SceneGridType : int {
  Location = 0,
  Object = 1,
  Npc = 2,
};

inline constexpr engine::EnumEntry<SceneGridType> kSceneGridTypes[] = {
    {SceneGridType::Location, "Location", "地点"},
    {SceneGridType::Object, "Object", "物体"},
    {SceneGridType::Npc, "Npc", "人物"},
};
constexpr engine::EnumTable<SceneGridType> EnumTableOf(SceneGridType) {
  return {"SceneGridType", "an entry type", kSceneGridTypes};
}
static_assert(EnumTableOf(SceneGridType{}).Valid());

// One entry shown in a scene: a child place, a usable object or a character.
struct SceneGridData {
  std::string Name;
  SceneGridType Type = SceneGridType::Location;
  bool Show = true;
  // Empty when the entry has no daily window; otherwise [0] start hour, [1] end hour.
  std::vector<int> ShowTime;

  // Display name of Type; "" for a value outside the enumeration.
  std::string GetTypeName() const;

  static void Describe(engine::RecordBuilder<SceneGridData>& r);
};

// One place of the world. Places form a tree through their Location entries.
struct SceneData {
  int Id = 0;
  std::string Name;
  std::string Description;
  int PosX = 0;
  int PosZ = 0;
  bool Unlocked = true;
  std::vector<SceneGridData> Contents;

  static void Describe(engine::RecordBuilder<SceneData>& r);
};

}  // namespace tolvarin
