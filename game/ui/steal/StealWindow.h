#pragma once

#include <string>
#include <vector>

#include "engine/app/NodeRef.h"
#include "game/ui/BaseWindow.h"

namespace engine::ui {
class GridView;
}

namespace tolvarin {

struct NpcData;
class StealGrid;

// Taking things from a person unnoticed: a cell per item slot of theirs with the chance.
// One instance is reused; the person is kept by name.
class StealWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "StealWindow";

  StealWindow();

  static StealWindow* Show(const NpcData& npc);

  void UIInit(const NpcData& npc);
  // One cell per item slot of the person, in slot order.
  void UpdateUI();

  std::string TitleText() const;
  const std::string& TargetName() const { return target_; }
  int CellCount() const;
  StealGrid* Cell(int index) const;

 private:
  engine::ui::GridView* List() const;

  std::string target_;
  int slots_ = 0;
  // The target's slot index of each cell.
  std::vector<int> shown_;
  engine::NodeRef title_;
  engine::NodeRef list_;
};

}  // namespace tolvarin
