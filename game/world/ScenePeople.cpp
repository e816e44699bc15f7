/*
 * Collects the running people the player can meet by walking the entries of each running scene and
 * resolving the Npc ones by name.
 */
#include "game/world/ScenePeople.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/characters/NpcMgr.h"
#include "game/world/SceneData.h"
#include "game/world/WorldMgr.h"
#include "game/world/WorldState.h"

namespace tolvarin {

std::vector<NpcData*> ScenePeople::GetAllSceneNpc(const std::vector<std::string>& notContains) {
  std::vector<NpcData*> result;
  for (const SceneData& scene : *WorldState::Current().Scenes) {
    for (const SceneGridData& entry : scene.Contents) {
      if (entry.Type != SceneGridType::Npc) continue;
      if (std::find(notContains.begin(), notContains.end(), entry.Name) != notContains.end()) {
        continue;
      }
      const SceneGridData* parent = WorldMgr::GetRtSceneParent(entry);
      // The Show tested is that of the place, not the person's own. Without a parent entry, as for
      // a place listed in no other, the person is left out.
      if (parent == nullptr || !parent->Show) continue;
      if (NpcData* npc = NpcMgr::GetRtNpc(entry.Name)) {
        result.push_back(npc);
      } else {
        engine::Log::Debug("GetAllSceneNpc: no running person named " + entry.Name);
      }
    }
  }
  return result;
}

}  // namespace tolvarin
