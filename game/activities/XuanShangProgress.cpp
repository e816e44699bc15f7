/*
 * Connects bounty progress to the world clock and the payout. Each update passes the current time
 * to XuanShangData and hands the answer to Announce, which shows the message and gives the reward.
 * Since that answer is true only on the change to COMPLETED, a bounty is paid once.
 */
#include "game/activities/XuanShangProgress.h"

#include "game/activities/XuanShangData.h"
#include "game/base/ContentNames.h"
#include "game/base/MessageHelper.h"
#include "game/base/TimeData.h"
#include "game/world/WorldState.h"

namespace tolvarin {
namespace {

using names::kTrainingBounty;
using names::kWanderBounty;

TimeData Now() {
  return *WorldState::Current().Time;
}

// A completed bounty pays at once, with its messages.
bool Announce(const XuanShangData& bounty, bool completed) {
  if (!completed) return false;
  MessageHelper::ShowInfo("完成委托:" + bounty.Name);
  bounty.Reward.GetReward(true);
  return true;
}

}  // namespace

bool XuanShangProgress::UpdateResult(XuanShangData& bounty, int index, int value) {
  return Announce(bounty, bounty.UpdateResult(index, value, Now()));
}

bool XuanShangProgress::UpdateResult(XuanShangData& bounty, const std::string& name, int value) {
  return Announce(bounty, bounty.UpdateResult(name, value, Now()));
}

bool XuanShangProgress::CheckState(XuanShangData& bounty) {
  return Announce(bounty, bounty.CheckState(Now()));
}

// Training bounties keep their one target at index 0, keyed by the companion's name; points of
// other people are ignored.
void XuanShangProgress::ExpGained(std::vector<XuanShangData>& board, const std::string& person,
                                  int points) {
  for (XuanShangData& bounty : board) {
    if (bounty.Name == kTrainingBounty && !bounty.Data.empty() && bounty.Data[0].Key == person) {
      UpdateResult(bounty, 0, points);
    }
  }
}

// Each call takes one off a wandering target, which GetDescription labels in seconds, so the call
// rate sets its real length.
void XuanShangProgress::Tick(std::vector<XuanShangData>& board) {
  for (XuanShangData& bounty : board) {
    if (bounty.Name == kWanderBounty) UpdateResult(bounty, 0, 1);
  }
}

}  // namespace tolvarin
