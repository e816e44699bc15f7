/*
 * Sets up the special missions and settles the thug hunt. Start stores its random draws as
 * triggers of the mission, and CheckSpecial later reads them back by position, so the trigger list
 * is the only link between the two. Both speak to the player through Say.
 */
#include "game/session/MissionSpecials.h"

#include <charconv>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/base/ContentNames.h"
#include "game/base/MessageHelper.h"
#include "game/base/UtilityHelper.h"
#include "game/characters/NpcData.h"
#include "game/dialogue/DialogMgr.h"
#include "game/items/InventoryMgr.h"
#include "game/world/Mission.h"
#include "game/world/MissionManager.h"
#include "game/world/MissionSave.h"
#include "game/world/ScenePeople.h"

namespace tolvarin {

namespace {

// Without a dialogue manager the line goes to the log, so the mission rules also run where no
// DialogMgr exists.
void Say(const std::string& who, const std::string& text) {
  if (DialogMgr::Instance == nullptr) {
    engine::Log::Debug("MissionSpecials: no dialogue manager for the line: " + text);
    return;
  }
  DialogMgr::Instance->CreateDialog(who, text, false);
}

const std::string kThugsGiver = "孙不群";

}  // namespace

// The mission's triggers are set first and the notice is shown last. A mission that matches
// neither branch gets just the notice.
void MissionSpecials::Start(const std::string& mission) {
  if (mission == names::kDeliveryMission) {
    std::vector<std::string> people;
    for (const NpcData* npc : ScenePeople::GetAllSceneNpc())
      people.push_back(npc->Name);
    for (const std::string& person : UtilityHelper::RandomList(people, 3)) {
      MissionManager::SetTrigger(mission, person, engine::Random::Range(0, 3));
    }
  } else if (mission == names::kThugsMission) {
    std::vector<std::string> proofs;
    for (names::Name thug : names::kThugs) {
      proofs.push_back(std::string(thug) + std::string(names::kProofSuffix));
    }
    // The result must hold at least two names, because proofs[0] and proofs[1] are read below.
    proofs = UtilityHelper::RandomList(proofs, 0);
    const int first = engine::Random::Range(6, 10);
    // The added amount is at least 1, so the two counts differ and do not end up as the same
    // trigger key: 7 and a draw of 2 give 7 and 9.
    const int second = first + engine::Random::Range(1, 4);
    // The order of these four calls is a contract with CheckSpecial, which reads keys 1 and 3 as
    // the proofs and keys 2 and 4 as their counts. The counts are stored as key text; the trigger
    // value stays 0.
    MissionManager::SetTrigger(mission, proofs[0], 0);
    MissionManager::SetTrigger(mission, std::to_string(first), 0);
    MissionManager::SetTrigger(mission, proofs[1], 0);
    MissionManager::SetTrigger(mission, std::to_string(second), 0);
    Say(kThugsGiver, "同学，这次的任务需要交付：" + proofs[0] + "*" + std::to_string(first) + "、" +
                         proofs[1] + "*" + std::to_string(second));
  }
  const Mission* def = MissionManager::GetOriMission(mission);
  std::string text = "开始特殊任务:" + mission;
  if (def != nullptr) {
    for (const StringToInt& special : def->Conditions.NeedSpecials) {
      if (special.Key == names::kTimeLimit) {
        // The value is in hours: a special of 24 adds the line "完成时限：24小时".
        text += "\n完成时限：" + std::to_string(special.Value) + "小时";
      }
    }
  }
  MessageHelper::ShowConfirm(text, [] {});
}

bool MissionSpecials::CheckSpecial(const std::string& mission) {
  if (mission != names::kThugsMission) return false;
  const std::string proof1 = MissionManager::GetTriggerKey(mission, 1);
  const std::string proof2 = MissionManager::GetTriggerKey(mission, 3);
  int count1 = 0;
  int count2 = 0;
  const std::string c1 = MissionManager::GetTriggerKey(mission, 2);
  const std::string c2 = MissionManager::GetTriggerKey(mission, 4);
  // from_chars reports an error for empty text instead of throwing, so an absent count key is
  // handled below like an absent proof.
  const bool read = std::from_chars(c1.data(), c1.data() + c1.size(), count1).ec == std::errc{} &&
                    std::from_chars(c2.data(), c2.data() + c2.size(), count2).ec == std::errc{};
  if (proof1.empty() || proof2.empty() || !read) {
    engine::Log::Debug("CheckSpecial: the record of " + mission + " holds no proofs to hand in");
    Say(kThugsGiver, "你还未满足任务要求。");
    return false;
  }
  // Both proofs are checked before either is taken, so a refusal leaves the bag as it was.
  if (!InventoryMgr::ItemCheck(proof1, count1, true) ||
      !InventoryMgr::ItemCheck(proof2, count2, true)) {
    Say(kThugsGiver, "你还未满足任务要求。");
    return false;
  }
  Say(kThugsGiver, "感谢同学的帮忙。");
  // A negative amount takes items away: with counts of 7 and 9 the bag loses 7 of the first proof
  // and 9 of the second. The mission moves on after that, with the same -1 the script's
  // UpdateMission passes when no step is given.
  InventoryMgr::AddItem(proof1, -count1, true);
  InventoryMgr::AddItem(proof2, -count2, true);
  MissionManager::UpdateMission(mission, -1);
  return true;
}

}  // namespace tolvarin
