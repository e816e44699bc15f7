#pragma once

#include <string>
#include <vector>

namespace tolvarin {

struct NpcData;

// The people the player can meet: those listed in the running scenes. It needs both the scenes
// and the people, so it lives with the scenes; scripts reach it as NpcMgr.GetAllSceneNpc.
class ScenePeople {
 public:
  // The running people listed in the scenes whose own scene entry is shown, once per listing,
  // in scene order; names in notContains are left out. A listed name with no running person is
  // skipped with a developer-log line.
  static std::vector<NpcData*> GetAllSceneNpc(const std::vector<std::string>& notContains = {});
};

}  // namespace tolvarin
