/*
 * Keeps the progress of one bounty and decides when it is complete. Both UpdateResult forms lower
 * an entry of Result and then pass to CheckState, which compares Data with Result by index, so the
 * two lists must keep the same order. The caller supplies the time, and nothing is paid or shown
 * here.
 */
#include "game/activities/XuanShangData.h"

#include <algorithm>

#include "engine/json/Reflect.h"

namespace tolvarin {

std::string XuanShangData::GetTypeStr() const {
  return std::string(engine::EnumText(Type, "其他"));
}

bool XuanShangData::UpdateResult(int index, int value, TimeData now) {
  if (State != MissionState::ACCEPTED) return false;
  if (index >= 0 && index < static_cast<int>(Result.size())) {
    int& left = Result[static_cast<size_t>(index)].Value;
    // CheckState waits for exactly 0, so overshoot is cut off: 3 left minus 5 gives 0, not -2.
    left = std::max(0, left - value);
  }
  return CheckState(now);
}

bool XuanShangData::UpdateResult(const std::string& name, int value, TimeData now) {
  if (State != MissionState::ACCEPTED) return false;
  auto it = std::find_if(Result.begin(), Result.end(), [&](const StringToInt& entry) {
    return entry.Key == name && entry.Value > 0;
  });
  if (it != Result.end()) it->Value = std::max(0, it->Value - value);
  return CheckState(now);
}

bool XuanShangData::CheckState(TimeData now) {
  if (State == MissionState::COMPLETED) return false;
  // The game's "<" holds for equal times, so the deadline hour itself counts as passed.
  if (EndTime < now) return false;
  for (size_t i = 0; i < Data.size(); ++i) {
    if (Data[i].Value <= 0) continue;
    // A target without a matching Result entry counts as unfinished.
    if (i >= Result.size() || Result[i].Value != 0) return false;
  }
  State = MissionState::COMPLETED;
  return true;
}

void XuanShangData::Describe(engine::RecordBuilder<XuanShangData>& r) {
  r.template Base<ObjectBase>();
  r.Field("Type", &XuanShangData::Type);
  r.List("Data", &XuanShangData::Data);
  r.List("Result", &XuanShangData::Result);
  r.Field("Reward", &XuanShangData::Reward);
  r.Field("Time", &XuanShangData::Time);
  r.Field("EndTime", &XuanShangData::EndTime);
  r.Field("State", &XuanShangData::State);
}

}  // namespace tolvarin
