#pragma once

#include <string>
#include <vector>

#include "engine/app/Node.h"
#include "engine/ui/Align.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

struct Padding {
  float Left = 0.0f;
  float Right = 0.0f;
  float Top = 0.0f;
  float Bottom = 0.0f;
};

// Places its active children (those not marked IgnoreLayout) in its rectangle. A child is
// given top-left anchors and keeps its size; a grid also sets the cell size. With FitWidth or
// FitHeight the group takes the size of its content plus padding. Groups are rebuilt in the
// layout phase when marked dirty and also when their children, their sizes or the group's
// own size changed since the last rebuild, so adding a child needs no call.
class LayoutGroup : public Widget {
 public:
  explicit LayoutGroup(std::string name = {}) : Widget(std::move(name)) {}

  Padding Pad;
  Align ChildAlignment = Align::UpperLeft;
  bool FitWidth = false;
  bool FitHeight = false;

  void MarkLayoutDirty() { dirty_ = true; }
  bool LayoutDirty() const;
  // Arranges the children now (also clears the dirty mark).
  void RebuildNow();

 protected:
  struct Item {
    Node* Child;
    float W;
    float H;
  };
  // Puts items into the content box and returns the content size (without padding).
  struct Size2 {
    float W = 0.0f;
    float H = 0.0f;
  };
  virtual Size2 Measure(std::vector<Item>& items, float innerW) const = 0;
  // Top-left corners of each item relative to the content box's top-left (down is positive).
  virtual void Place(const std::vector<Item>& items, float innerW, float innerH,
                     std::vector<Size2>& corners) const = 0;
  // A grid sets cell sizes; others leave children as they are.
  virtual void ResizeItem(Item& /*item*/) const {}

 private:
  // The group's size and each child's part and size, in order.
  template <class Visit>
  void VisitSignature(Visit visit) const;
  std::vector<float> Signature() const;

  bool dirty_ = true;
  std::vector<float> signature_;
};

// Marks the group at `node` and a group that is its parent (a child of it changed).
void MarkLayoutDirty(Node& node);
// Rebuilds every group under `root` (root included) that needs it, innermost first.
void RebuildDirtyLayouts(Node& root);

class HorizontalLayout : public LayoutGroup {
 public:
  explicit HorizontalLayout(std::string name = {}) : LayoutGroup(std::move(name)) {}
  float Spacing = 0.0f;

 protected:
  Size2 Measure(std::vector<Item>& items, float innerW) const override;
  void Place(const std::vector<Item>& items, float innerW, float innerH,
             std::vector<Size2>& corners) const override;
};

class VerticalLayout : public LayoutGroup {
 public:
  explicit VerticalLayout(std::string name = {}) : LayoutGroup(std::move(name)) {}
  float Spacing = 0.0f;

 protected:
  Size2 Measure(std::vector<Item>& items, float innerW) const override;
  void Place(const std::vector<Item>& items, float innerW, float innerH,
             std::vector<Size2>& corners) const override;
};

// Rows of fixed cells filled left to right, top to bottom.
class GridLayout : public LayoutGroup {
 public:
  explicit GridLayout(std::string name = {}) : LayoutGroup(std::move(name)) {}
  float CellWidth = 100.0f;
  float CellHeight = 100.0f;
  float SpacingX = 0.0f;
  float SpacingY = 0.0f;
  // Cells per row; 0 fits as many as the width allows (at least one).
  int Columns = 0;
  // Every row centred, a short last row too (otherwise it starts at the left of the block).
  bool CenterRows = false;

  int ColumnsFor(float innerW) const;

 protected:
  Size2 Measure(std::vector<Item>& items, float innerW) const override;
  void Place(const std::vector<Item>& items, float innerW, float innerH,
             std::vector<Size2>& corners) const override;
  void ResizeItem(Item& item) const override;
};

}  // namespace engine::ui
