#include "game/ui/log/MessageGrid.h"

#include <utility>

#include "engine/base/Log.h"
#include "game/characters/NpcData.h"
#include "game/characters/NpcMgr.h"
#include "game/ui/widgets/SuperButton.h"

namespace tolvarin {

MessageGrid::MessageGrid(std::string name) : Button(std::move(name)) {
  Width = 1100.0f;
  Height = RowHeight;
  // Button sounds only: a press or a hold has nothing to do.
  Add<SuperButton>();
}

void MessageGrid::UIInit(const std::string& sender) {
  sender_ = sender;
  if (const NpcData* npc = NpcMgr::GetRtNpc(sender)) {
    SetText(npc->Name);
    return;
  }
  engine::Log::Debug("MessageWindow: no person named " + sender + " for their messages");
  SetText(sender);
}

}  // namespace tolvarin
