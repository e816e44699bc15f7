#pragma once

namespace tolvarin {

struct MissionCondition;

// Whether a mission's start conditions hold for the running game: the player's level, the
// missions that must be completed, and the keyed conditions on other missions' completion time
// ("任务完成时间<id>") and step ("任务完成阶段<id>"). Other keys, favour, items and equipment do
// not decide. Without a game running nothing holds.
bool CheckMissionCondition(const MissionCondition& con);

}  // namespace tolvarin
