#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/app/NodeRef.h"
#include "game/base/EventCode.h"
#include "game/base/EventManager.h"
#include "game/ui/BaseWindow.h"

namespace engine::ui {
class GridView;
class Toggle;
class Widget;
}  // namespace engine::ui

namespace tolvarin {

// What the item and equipment inventories share: a tab bar, a recycling grid of cells over the
// filtered list and the load line. The list is rebuilt when the window opens and on every
// inventory event of its kind; the selected tab stays between openings.
class InventoryListWindow : public BaseWindow {
 public:
  static constexpr int FirstCount = 100;
  static constexpr int Columns = 6;

  int onIndex = 0;
  // How many entries the cells were last built for.
  int currentCount = FirstCount;

  // Selects a tab: filters the list again, rebuilds the cells when the count changed and
  // otherwise refreshes the cells in view; updates the load line.
  void OnToggle(int index);

  // "<color=#949494>负重:</color>" and the load with two decimals.
  static std::string LoadLine(float load);

  int TabCount() const { return static_cast<int>(tabs_.size()); }
  engine::ui::Toggle* Tab(int index) const;
  engine::ui::Widget* TabBar() const;
  bool TabBarShown() const;
  engine::ui::GridView* List() const;
  std::string LoadText() const;
  // Times the cells were rebuilt because the count changed.
  int Rebuilds() const { return rebuilds_; }
  int EntryCount() const { return entryCount_; }

 protected:
  InventoryListWindow(std::string name, const std::string& title,
                      const std::vector<std::string>& tabs, EventCode code);

  // Fills the filtered list for the tab and returns its length.
  virtual int Filter(int index) = 0;
  virtual std::unique_ptr<engine::Node> MakeCell() = 0;
  virtual void BindCell(engine::Node& cell, int index) = 0;

  void OnCreated() override;
  void OnOpen() override;
  void SetTabBarShown(bool shown);

 private:
  void OnInventoryEvent(ISFEventData* data);
  void UpdateLoad();

  EventCode code_;
  std::vector<engine::NodeRef> tabs_;
  engine::NodeRef tabBar_;
  engine::NodeRef list_;
  engine::NodeRef load_;
  EventSubscription events_;
  bool shown_ = false;
  int rebuilds_ = 0;
  int entryCount_ = 0;
};

}  // namespace tolvarin
