#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/app/NodeRef.h"
#include "game/activities/HerbGame.h"
#include "game/battle/BattleRewardData.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/activities/HerbCard.h"
#include "game/ui/activities/SpotWindow.h"

namespace tolvarin {

// The gathering window: a memory game of face-down cards against the countdown.
class HerbWindow : public BaseWindow, public SpotWindow {
 public:
  static constexpr const char* WndName = "GatherWindow";
  static constexpr int CardCount = 8;
  // The faces; a dig uses the first CardCount / 2.
  static constexpr const char* Pictures[] = {"山参", "灵芝", "枸杞", "菊花", "薄荷", "三七"};

  HerbWindow();

  void DataInit(int id) override;
  void AddRod(int itemId);
  void HerbStart();
  void HerbSuccess();
  static BattleRewardData MultiGet(int mapId, int multi) {
    return HerbGame::MultiGet(mapId, multi);
  }

  HerbGame& Game() { return game_; }
  std::vector<HerbCard*> Cards() const;
  // The faces in card order (what a player remembers).
  std::vector<std::string> Faces() const;

 protected:
  bool AllowClose() override;
  void OnUpdate(float dt) override;

 private:
  void ResetCards();
  void UpdateTexts();
  void UpdateShovel();
  void ChooseShovel();

  HerbGame game_;
  HerbCardSlots slots_;
  engine::NodeRef title_, countdown_, result_, log_, shovelName_, shovelRate_, cards_;
};

}  // namespace tolvarin
