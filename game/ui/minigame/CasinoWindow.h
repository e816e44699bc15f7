#pragma once

#include <string>

#include "engine/app/NodeRef.h"
#include "engine/app/Routine.h"
#include "engine/app/RoutineHandle.h"
#include "game/activities/CasinoRules.h"
#include "game/ui/BaseWindow.h"

namespace engine::ui {
class Label;
class Panel;
}  // namespace engine::ui

namespace tolvarin {

class CommonInput;
class IconView;

// The casino: lucky coins go into the machine, then a best-of-three hand game against a person
// met in the world. Winning pays twice the stake in lucky coins, losing loses it. Coins not
// played stay in the machine (and the save) for the next visit.
class CasinoWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "CasinoWindow";
  static constexpr const char* HandGameName = "博弈：侠盗猜拳手";
  static constexpr const char* InsertText = "投币";
  static constexpr const char* StartText = "开始游戏";
  static constexpr const char* LeaveText = "离开";

  CasinoWindow();

  int gameType = 0;
  std::string npcName;
  bool isGameStart = false;
  int caiquanChoose = -1;

  // Sets the window up for a game; false (logged) when nobody is around to play against.
  bool UIinit(int game);
  CommonInput* AddCoin();
  void SellConfirm(CommonInput& panel, const std::string& input);
  void StartGame();
  void ExitGame();
  void CaiQuanChoose(int index);

  const casino::Match& CurrentMatch() const { return match_; }

 protected:
  void OnOpen() override;
  void OnFixedUpdate() override;
  bool AllowClose() override;

 private:
  engine::Routine HandGame();
  void Say(bool player, const std::string& line);
  void ShowHand(bool player, int hand);
  void ShowHandButtons(bool shown);
  void ShowBanner(const std::string& text);
  void Pulse(bool player);
  engine::ui::Label* LabelAt(const engine::NodeRef& ref) const;

  casino::Match match_;
  engine::RoutineHandle game_;
  engine::NodeRef gameName_, coins_, banner_, panel_, buttons_;
  engine::NodeRef npcLine_, playerLine_, npcNameText_, playerNameText_;
  engine::NodeRef npcIcon_, playerIcon_, npcHand_, playerHand_;
};

}  // namespace tolvarin
