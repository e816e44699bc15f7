#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/app/NodeRef.h"
#include "game/ui/BaseWindow.h"

namespace engine::ui {
class GridView;
}

namespace tolvarin {

struct EquipmentBase;
class SelectWindowGrid;

// The choice window: the player picks one item (or one piece of equipment) from a list, or
// the empty choice when the caller allows it. One instance is reused; each UIInit replaces
// the list and the action.
class SelectWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "SelectWindow";
  static constexpr const char* ItemTitle = "选择物品";
  static constexpr const char* EquipTitle = "选择装备";

  // The chosen item id; -1 for the empty choice.
  using ItemAction = std::function<void(int)>;
  // The chosen piece (a copy when it has left the bag), null for the empty choice.
  using EquipAction = std::function<void(const EquipmentBase*)>;

  // One entry of the list.
  struct Entry {
    bool Empty = false;
    int ItemId = -1;   // items
    int PieceId = -1;  // equipment: the piece's instance id
  };

  SelectWindow();

  // Items by catalogue id: a cell for each the player holds at least one of (an id the
  // catalogue does not know is skipped, logged). An empty title gives ItemTitle.
  void UIInit(const std::vector<int>& ids, ItemAction action, bool canRemove, bool isAuto,
              const std::string& title);
  // Pieces of the player's equipment by instance id (a piece not in the bag is skipped,
  // logged). An empty title gives EquipTitle.
  void UIInitEquip(const std::vector<int>& pieceIds, EquipAction action, bool canRemove,
                   bool isAuto, const std::string& title);

  // Chooses the entry at index, as its 选择 button does.
  void Choose(int index);
  // Shows the detail of the entry at index, as pressing its cell does.
  void View(int index);

  bool IsEquip() const { return isEquip_; }
  bool IsAutoUse() const { return isAutoUse_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  std::string Title() const;
  // The cell showing the entry at index, or null when it is out of view.
  SelectWindowGrid* Cell(int index) const;

 private:
  void Rebuild();
  void Bind(SelectWindowGrid& cell, int index);
  engine::ui::GridView* List() const;

  std::vector<Entry> entries_;
  ItemAction itemAction_;
  EquipAction equipAction_;
  bool isEquip_ = false;
  bool isAutoUse_ = false;
  engine::NodeRef title_;
  engine::NodeRef list_;
};

}  // namespace tolvarin
