#pragma once

#include <string>
#include <vector>

#include "game/base/EventManager.h"
#include "game/ui/BaseWindow.h"

namespace engine::ui {
class Label;
class Widget;
}  // namespace engine::ui

namespace tolvarin {

class UIBattleFunction;
class UIBattleUnit;

// The battle screen. It follows the engine (BattleData) through its events: it builds the unit
// panels when a battle is set up, shows every change of life, inner force, state and unit
// state, the skill captions and hit effects, keeps the log (at most MaxLogNum lines) and the
// turn, action, time and speed counters, opens the target picker when a command waits for
// targets, and closes when the battle is quit. The rules never wait for it.
class BattleWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "BattleWindow";
  static constexpr int MaxLogNum = 100;
  static constexpr int SlotsPerSide = 5;

  BattleWindow();
  ~BattleWindow() override;

  void UIInit();
  void BattleUpdate();
  void BattleReceiveLog();

  // Number keys press the numbered commands; true when the key was used.
  bool HandleKey(const std::string& keyName);

  const std::vector<UIBattleUnit*>& UIPlayers() const { return UIPlayers_; }
  const std::vector<UIBattleUnit*>& UIEnemys() const { return UIEnemys_; }
  // The panel of a unit, or null.
  UIBattleUnit* PanelOf(int listId) const;
  UIBattleFunction& Function() const { return *function_; }
  std::vector<std::string> LogLines() const;
  std::string TurnText() const;
  std::string TimeText() const;
  std::string SpeedText() const;
  std::string NowActionText() const;

 protected:
  void OnOpen() override;
  void OnClose() override;
  bool AllowClose() override { return false; }
  void OnFixedUpdate() override;

 private:
  void OnBattle(ISFEventData* data);
  void OnState(ISFEventData* data);
  void OnAttribute(ISFEventData* data);
  void OnDemage(ISFEventData* data);
  void OnUnitEvent(ISFEventData* data);
  void OnLog(ISFEventData* data);
  void PlaceInLayer(bool story);
  void LayoutLog();
  void OpenPicker();

  engine::ui::Label* speedText = nullptr;
  engine::ui::Label* turnText = nullptr;
  engine::ui::Label* nowActionText = nullptr;
  engine::ui::Label* timeText = nullptr;
  engine::ui::Widget* logTrans = nullptr;
  std::vector<UIBattleUnit*> UIPlayers_;
  std::vector<UIBattleUnit*> UIEnemys_;
  UIBattleFunction* function_ = nullptr;
  EventSubscription battleSub_;
  EventSubscription stateSub_;
  EventSubscription attributeSub_;
  EventSubscription demageSub_;
  EventSubscription unitSub_;
  EventSubscription logSub_;
};

// The battle windows' templates: "Prefabs/BattleWindow" and "Prefabs/BattleTargetWindow".
void RegisterBattleTemplates();

}  // namespace tolvarin
