#include <string>

#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"
#include "game/activities/ActivityState.h"
#include "game/activities/GuaJiBoard.h"
#include "game/activities/XuanShangBoard.h"
#include "game/session/ScriptBindings.h"

namespace tolvarin {

void RegisterActivityBindings(engine::LuaState& lua) {
  // Added to the table the battle bindings opened: the food hand-in of the "民以食为天" talk.
  lua.Table("OtherMgr")
      .Function("XuanShangMin", [](const std::string& item,
                                   int num) { return XuanShangBoard::XuanShangMin(item, num); })
      .Property(
          "MinYiShiNpcName", [] { return ActivityState::Current().MinYiShiNpcName; },
          [](const std::string& name) { ActivityState::Current().MinYiShiNpcName = name; });
  lua.Table("XuanShangBoard")
      .Function("RefreshXuanShang", [] { XuanShangBoard::RefreshXuanShang(); })
      .Function("Title", [] { return XuanShangBoard::Title(); });
  lua.Table("GuaJiBoard")
      .Function("Place", [](int id) { GuaJiBoard::Place(id); })
      .Function("Count",
                [] { return static_cast<int>(ActivityState::Current().GuaJiCards->size()); });
}

}  // namespace tolvarin
