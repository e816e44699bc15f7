/*
 * Declares a window that owns its FishGame by value, so the state of a round lives exactly as long
 * as the window, and that takes its fishing spot through the SpotWindow interface.
 */
#pragma once

#include "engine/app/NodeRef.h"
#include "game/activities/FishGame.h"
#include "game/battle/BattleRewardData.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/activities/SpotWindow.h"

namespace tolvarin {

// The fishing window: cast, watch the water, pull.
class FishWindow : public BaseWindow, public SpotWindow {
 public:
  static constexpr const char* WndName = "FishWindow";

  FishWindow();

  // UiPresenter::OpenSpotWindow calls this through the SpotWindow base once the window is open.
  void DataInit(int id) override;
  void AddRod(int itemId);
  void StartFishing();
  void FinishFishing();
  static BattleRewardData MultiGet(int mapId, int multi) {
    return FishGame::MultiGet(mapId, multi);
  }

  FishGame& Game() { return game_; }

 protected:
  bool AllowClose() override;
  void OnUpdate(float dt) override;

 private:
  void UpdateTexts();
  void UpdateRod();
  void ChooseRod();

  FishGame game_;
  engine::NodeRef title_, rate_, result_, log_, rodName_, rodRate_;
};

}  // namespace tolvarin
