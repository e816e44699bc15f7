#include <string>

#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"
#include "game/activities/ActivityState.h"
#include "game/activities/GuaJiBoard.h"
#include "game/activities/XuanShangBoard.h"
#include "game/session/ScriptBindings.h"

namespace tolvarin {

void RegisterActivityBindings(engine::LuaState& lua) {
  // OtherMgr.XuanShangMin is bound with the story's operations and hands in through the board.
  lua.Table("XuanShangBoard")
      .Function("RefreshXuanShang", [] { XuanShangBoard::RefreshXuanShang(); })
      .Function("Title", [] { return XuanShangBoard::Title(); });
  lua.Table("GuaJiBoard")
      .Function("Place", [](int id) { GuaJiBoard::Place(id); })
      .Function("Count",
                [] { return static_cast<int>(ActivityState::Current().GuaJiCards->size()); });
}

}  // namespace tolvarin
