/*
 * Answers which daily activities the player may choose and how their effects read. The short
 * overloads fetch the running catalogue and the player's level, then pass them to the overloads
 * that take both as arguments, so the rules stand in one place and also work on a caller's own
 * list.
 */
#include "game/world/ScheduleMgr.h"

#include <charconv>
#include <cmath>

#include "engine/base/Log.h"
#include "game/base/Pairs.h"
#include "game/characters/NpcData.h"
#include "game/characters/PeopleState.h"
#include "game/world/ScheduleData.h"
#include "game/world/WorldState.h"

namespace tolvarin {
namespace {

// Null without a running world; callers then report nothing found.
const std::vector<ScheduleData>* Schedules() {
  const WorldState* world = WorldState::TryCurrent();
  return world ? world->Schedules : nullptr;
}

// Level 0 stands in when there is no party, so activities that ask for a higher level stay hidden.
int PlayerLevel() {
  const PeopleState* people = PeopleState::TryCurrent();
  if (!people || !people->Party || people->Party->empty()) return 0;
  return people->Player().GetLevel();
}

// A whole or decimal number with nothing around it.
bool ReadNumber(const std::string& text, double& out) {
  const char* first = text.data();
  const char* last = first + text.size();
  auto [end, error] = std::from_chars(first, last, out);
  // Parsing stops at the first stray character, so "10级" reads 10 but is refused because end is
  // not last; isfinite refuses "inf" and "nan", which from_chars accepts.
  return error == std::errc() && end == last && std::isfinite(out);
}

}  // namespace

const ScheduleData* ScheduleMgr::GetSchedule(const std::string& name) {
  if (const auto* all = Schedules()) {
    for (const ScheduleData& s : *all) {
      if (s.Name == name) return &s;
    }
  }
  return nullptr;
}

std::vector<const ScheduleData*> ScheduleMgr::GetAvailableSchedules(ScheduleType type, bool all) {
  const auto* schedules = Schedules();
  if (!schedules) return {};
  return GetAvailableSchedules(*schedules, PlayerLevel(), type, all);
}

bool ScheduleMgr::IsScheduleAvailable(const ScheduleData& data) {
  return IsScheduleAvailable(data, PlayerLevel());
}

std::vector<const ScheduleData*> ScheduleMgr::GetAvailableSchedules(
    const std::vector<ScheduleData>& schedules, int level, ScheduleType type, bool all) {
  std::vector<const ScheduleData*> list;
  for (const ScheduleData& s : schedules) {
    // The pointers lead into the given list, so they hold only while it is neither changed nor
    // destroyed.
    if ((all || s.Type == type) && IsScheduleAvailable(s, level)) list.push_back(&s);
  }
  return list;
}

bool ScheduleMgr::IsScheduleAvailable(const ScheduleData& data, int level) {
  for (const StringToString& limit : data.Limit) {
    if (limit.Key != "等级") continue;
    double need = 0;
    if (!ReadNumber(limit.Value, need)) {
      engine::Log::Debug("ScheduleMgr: " + data.Name + ": the level requirement \"" + limit.Value +
                         "\" is not a number; the activity is hidden");
      return false;
    }
    // At level 10 a need of 10 passes and 10.5 does not; with several such limits, each must pass.
    if (need > level) return false;
  }
  return true;
}

std::string ScheduleMgr::EffectText(const ScheduleData& data) {
  std::string text;
  for (const StringToInt& effect : data.Effect) {
    // Zero counts as a gain and shows as a green +0; a negative value gets its minus from
    // to_string.
    const bool negative = effect.Value < 0;
    text += "<color=";
    text += negative ? "red" : "green";
    text +=
        ">" + effect.Key + "</color>" + (negative ? "" : "+") + std::to_string(effect.Value) + " ";
  }
  return text;
}

}  // namespace tolvarin
