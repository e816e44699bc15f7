#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine::ui {

// A scroll view over many items that keeps cells only for the items in view: as it scrolls,
// cells that leave are reused for the items that come in, and OnCellForIndex binds a cell to
// its item each time. Items sit in lines along the scroll direction (one item per line in a
// list, Columns per line in a grid), in fixed cells with spacing; lines start after
// PaddingStart. With Snap on, a view at rest glides to centre its nearest item.
class ListView : public ScrollView {
 public:
  using CellFactory = std::function<std::unique_ptr<Node>()>;
  using CellBinder = std::function<void(Node& cell, int index)>;

  explicit ListView(std::string name = {}, bool horizontal = false);

  // Builds a new cell; the default is an empty widget named "Cell".
  CellFactory MakeCell;
  CellBinder OnCellForIndex;

  float CellWidth = 100.0f;
  float CellHeight = 100.0f;
  float Spacing = 0.0f;       // between lines
  float CrossSpacing = 0.0f;  // between the items of a line
  float PaddingStart = 0.0f;
  float PaddingEnd = 0.0f;

  bool Snap = false;
  float SnapSpeed = 12.0f;        // share of the remaining way per second (times dt)
  float SnapBelowSpeed = 200.0f;  // starts once the view moves slower than this

  int ItemCount() const { return itemCount_; }
  // Sets the number of items and rebinds the cells in view.
  void SetItemCount(int count);
  // Binds every cell in view again (the data behind them changed).
  void RefreshVisible();
  // The cell showing an item, or null when it is out of view.
  Node* CellForIndex(int index) const;
  // Items in view, in order.
  std::vector<int> VisibleIndices() const;
  // Cells that exist, in use or spare.
  int CellCount() const;

  // Scrolls so the item's line starts the view, or sits in its centre.
  void ScrollToIndex(int index, bool centre = false);
  // The item whose centre is nearest to the viewport's centre (-1 without items).
  int NearestToCentre() const;
  // How far the item's centre lies from the viewport's centre along the scroll direction, in
  // content units; negative before it, positive after it.
  float DistanceFromCentre(int index) const;

 protected:
  int columns_ = 1;
  void Scrolled() override;
  void OnUpdate(float dt) override;
  void OnLateUpdate(float dt) override;
  void OnEnabled() override;

 private:
  struct Bound {
    int Index;
    NodeRef Cell;
  };
  bool MainIsVertical() const { return Vertical || !Horizontal; }
  float MainOffset() const;
  void SetMainOffset(float offset);
  float MainCell() const;
  float CrossCell() const;
  float Stride() const;
  float Viewport() const;
  int Lines() const;
  void UpdateContentSize();
  void UpdateCells(bool rebindAll);
  void Place(Node& cell, int index) const;
  float SnapTarget() const;

  int itemCount_ = 0;
  std::vector<Bound> bound_;
  std::vector<NodeRef> spare_;
};

// A ListView with Columns items per line (rows of a vertical grid).
class GridView : public ListView {
 public:
  explicit GridView(std::string name = {}, int columns = 1, bool horizontal = false)
      : ListView(std::move(name), horizontal) {
    SetColumns(columns);
  }
  int Columns() const { return columns_; }
  void SetColumns(int columns);
};

}  // namespace engine::ui
