#include "game/world/UseSceneObject.h"

#include <vector>

#include "engine/base/Log.h"
#include "game/base/ContentNames.h"
#include "game/base/GamePresenter.h"
#include "game/base/MessageHelper.h"
#include "game/battle/BattleData.h"
#include "game/characters/CompanionData.h"
#include "game/characters/CompanionMgr.h"
#include "game/characters/MyHelper.h"
#include "game/characters/NpcData.h"
#include "game/characters/NpcMgr.h"
#include "game/items/EquipmentBase.h"
#include "game/items/TradeData.h"
#include "game/world/SceneObjectData.h"
#include "game/world/WorldMgr.h"
#include "game/world/WorldState.h"

namespace tolvarin {
namespace {

void NotBuilt(const std::string& what) {
  engine::Log::Debug("scene object: " + what + " not built yet");
}

// Opens the window when it exists (made from its template or placed in the scene).
void OpenWindow(const std::string& name) {
  if (!GamePresenter::Current().OpenWindow(name)) NotBuilt("window " + name);
}

// A spot window for the object's spot (its Level).
void OpenSpotWindow(const std::string& name, int spot) {
  if (spot < 0 || spot >= names::kSpotCount)
    engine::Log::Debug("scene object: spot " + std::to_string(spot) + " is outside 0-2");
  if (!GamePresenter::Current().OpenSpotWindow(name, spot)) NotBuilt("window " + name);
}

// The neighbour woken by the noise comes to fight; the battle ends the night's step.
bool NeighbourBattle() {
  if (BattleData* battle = BattleData::Instance) {
    battle->BattleInit(std::vector<std::string>{"邻居"}, 1.0f, BattleTypeEnum::NULL_);
  } else {
    engine::Log::Debug("scene object: no battle engine for the neighbour (邻居); skipped");
  }
  return true;
}

}  // namespace

void UseSceneObject::Use(const SceneObjectData& obj) {
  // Copied: what a property opens may change the content the object lives in.
  const SceneObjectData object = obj;
  for (const SceneObjectProperty& p : object.Properties)
    UseProperty(object, p.Name, p.Level);
}

void UseSceneObject::UseProperty(const SceneObjectData& obj, const std::string& property,
                                 int level) {
  if (property == names::kBountyBoard) {
    OpenWindow("XuanShangWindow");
  } else if (property == names::kComputer) {
    OpenWindow("ComputerWindow");
  } else if (property == names::kBookshelf || property == names::kLendingDesk) {
    WorldMgr::Converse(property);
  } else if (property == names::kCooking) {
    OpenWindow("CookWindow");
  } else if (property == names::kMixing) {
    OpenWindow("MedicineWindow");
  } else if (property == names::kForging) {
    OpenWindow("MakeWindow");
  } else if (property == names::kIdleBoard) {
    OpenWindow("GuaJiWindow");
  } else if (property == names::kTrade) {
    // A counter with no shop of its name sells nothing.
    bool found = false;
    for (const auto& shop : *WorldState::Current().Trades) {
      if (shop.Name == obj.Name) found = true;
    }
    if (!found) return;
    if (!GamePresenter::Current().OpenTrade(obj.Name, 1)) NotBuilt("trade window for " + obj.Name);
  } else if (property == names::kBed) {
    MessageHelper::ShowConfirm(SleepQuestion, [level] { OnSleepConfirm(level); });
  } else if (property == names::kGathering) {
    MessageHelper::ShowConfirm(GatherQuestion, [level] { OpenSpotWindow("GatherWindow", level); });
  } else if (property == names::kFishing) {
    MessageHelper::ShowConfirm(FishQuestion, [level] { OpenSpotWindow("FishWindow", level); });
  }
}

void UseSceneObject::OnSleepConfirm(int /*level*/) {
  WorldMgr::AddHour(SleepHours, true);
  MessageHelper::ShowInfo("你睡了一觉，时间过了8个小时", 1.5f);
  MessageHelper::ShowInfo("你的生命和体力都恢复了些……", 1.5f);
  MyHelper::AddTp(SleepTp, false);
  for (CompanionData* companion : CompanionMgr::GetEquipedCompanion()) {
    NpcData& npc = companion->Npc;
    npc.SetHp(npc.GetHp() + npc.MaxHp * 0.25f);
    npc.SetMp(npc.GetMp() + npc.MaxMp * 0.25f);
    for (const EquipmentBase& piece : NpcMgr::GetNpcEquipments(npc, true)) {
      if (piece.Special != NeighbourSpecial) continue;
      // A neighbour woken by the noise ends the night: later companions are not healed.
      if (MyHelper::Rate(NeighbourChance) && NeighbourBattle()) return;
    }
  }
}

}  // namespace tolvarin
