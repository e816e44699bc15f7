/*
 * Binds the activity schedule lookups and the book reader to Lua. GetSchedule and
 * GetAvailableSchedules hand out references made by ScheduleRef instead of copies, while
 * IsScheduleAvailable and EffectText take the record itself and forward to ScheduleMgr. The book
 * functions pass a name straight to BookTexts.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"
#include "game/base/BookTexts.h"
#include "game/session/GameMgr.h"
#include "game/session/ScriptBindings.h"
#include "game/world/ScheduleData.h"
#include "game/world/ScheduleMgr.h"

namespace tolvarin {
namespace {

// Activities cross as references into InData, found again by name.
engine::LuaRef ScheduleRef(const ScheduleData& schedule) {
  // The index is the record's distance from the first element, so `schedule` must be an element of
  // InData().Schedules itself; the address of a copy would give a meaningless index.
  auto index = std::size_t(&schedule - GameMgr::InData().Schedules.data());
  return engine::LuaRef{"InData", {"Schedules", engine::LuaKey{"Name", schedule.Name, index}}};
}

}  // namespace

void RegisterLeisureBindings(engine::LuaState& lua) {
  lua.Table("ScheduleMgr")
      .Function("GetSchedule",
                [](const std::string& name) -> std::optional<engine::LuaRef> {
                  const ScheduleData* s = ScheduleMgr::GetSchedule(name);
                  // ScheduleRef needs a real record to measure from, so an unknown name leaves
                  // here as an empty optional.
                  if (!s) return std::nullopt;
                  return ScheduleRef(*s);
                })
      .Function("GetAvailableSchedules",
                [](int type, bool all) {
                  std::vector<engine::LuaRef> refs;
                  for (const ScheduleData* s :
                       ScheduleMgr::GetAvailableSchedules(static_cast<ScheduleType>(type), all))
                    refs.push_back(ScheduleRef(*s));
                  return refs;
                })
      .Function("IsScheduleAvailable",
                [](const ScheduleData& data) { return ScheduleMgr::IsScheduleAvailable(data); })
      .Function("EffectText",
                [](const ScheduleData& data) { return ScheduleMgr::EffectText(data); });

  // Added to the table the other rules of OtherMgr share.
  lua.Table("OtherMgr")
      .Function("ReadBook", [](const std::string& name) { return BookTexts::Open(name); })
      .Function("HaveBook", [](const std::string& name) { return BookTexts::Have(name); });
}

}  // namespace tolvarin
