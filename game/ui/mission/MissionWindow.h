#pragma once

#include <string>
#include <vector>

#include "engine/app/NodeRef.h"
#include "game/base/EventManager.h"
#include "game/ui/BaseWindow.h"

namespace engine::ui {
class Toggle;
class Button;
class VerticalLayout;
class ScrollView;
}  // namespace engine::ui

namespace tolvarin {

struct Mission;
struct MissionSave;

// The player's missions in the order they were taken, one tab each for the main story, side
// missions, repeatable ones and those done. Picking one shows its type, the goal of its step
// (or its description once done), the rewards and its time counters, and offers to walk to the
// goal's scene when the step waits for entering one.
class MissionWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "MissionWindow";
  enum class Tab { Main = 0, Side = 1, Repeat = 2, Done = 3 };
  static constexpr const char* TabTexts[] = {"主线任务", "支线任务", "重复任务", "已完成"};
  static constexpr const char* GoText = "前往目标地点";

  MissionWindow();

  void ShowTab(Tab tab);
  Tab CurrentTab() const { return tab_; }
  // Rebuilds the lists from the records (also on the panel event "Mission"/"All").
  void UpdateUI();
  void Select(const std::string& name);
  // Walks to the scene the selected step waits for.
  void GoToGoal();

  std::vector<std::string> EntryNames() const { return entries_; }
  std::string Selected() const { return selected_; }
  std::string DetailText() const;
  std::string GoalScene() const { return goalScene_; }

  // The goal line of a record: the description once done, else "当前目标:" + the step's goal.
  static std::string GoalLine(const Mission& mission, const MissionSave& save);
  // "经验+100  金钱+50  狼皮*3 ..."; "无" without rewards.
  static std::string RewardText(const Mission& mission);
  // The scene whose entry the record's step waits for, or "".
  static std::string StepScene(const Mission& mission, const MissionSave& save);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnOpen() override;

 private:
  void OnPanel(ISFEventData* data);
  void ShowDetail();

  Tab tab_ = Tab::Main;
  std::vector<std::string> entries_;
  std::string selected_;
  std::string goalScene_;
  std::vector<engine::NodeRef> tabs_;
  engine::NodeRef list_;
  engine::NodeRef detail_;
  engine::NodeRef go_;
  engine::NodeRef bounty_;
  engine::ui::VerticalLayout* rows_ = nullptr;
  EventSubscription panelEvents_;
};

}  // namespace tolvarin
