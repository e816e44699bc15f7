/*
 * Shows a long list through a small pool of cells, working along whichever axis scrolls.
 * Scrolling, enabling, a new item count and the late update all lead to UpdateCells, which works
 * out the items in view, hides cells that left, reuses or creates cells for those that came in,
 * and then calls the binder. Index, offset and position convert into each other through Stride and
 * the column count, so scrolling to an item, snapping and placement agree. The content node owns
 * the cells; the list holds only references to them.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Geometry.h"

namespace engine::ui {

ListView::ListView(std::string name, bool horizontal) : ScrollView(std::move(name)) {
  Horizontal = horizontal;
  Vertical = !horizontal;
}

float ListView::MainOffset() const {
  return MainIsVertical() ? OffsetY() : OffsetX();
}

void ListView::SetMainOffset(float offset) {
  if (MainIsVertical()) {
    SetOffset(OffsetX(), offset);
  } else {
    SetOffset(offset, OffsetY());
  }
}

float ListView::MainCell() const {
  return MainIsVertical() ? CellHeight : CellWidth;
}
float ListView::CrossCell() const {
  return MainIsVertical() ? CellWidth : CellHeight;
}
float ListView::Stride() const {
  // The floor keeps the divisions by the stride valid when cell size and spacing add up to zero or
  // less.
  return std::max(MainCell() + Spacing, 1e-3f);
}
float ListView::Viewport() const {
  return MainIsVertical() ? ViewportHeight() : ViewportWidth();
}
int ListView::Lines() const {
  // Rounds up, so a partly filled last line counts. It relies on columns_ being at least 1.
  return (itemCount_ + columns_ - 1) / columns_;
}

void ListView::UpdateContentSize() {
  const int lines = Lines();
  const float main = lines > 0
                         ? PaddingStart + lines * MainCell() + (lines - 1) * Spacing + PaddingEnd
                         : PaddingStart + PaddingEnd;
  const float cross = columns_ * CrossCell() + (columns_ - 1) * CrossSpacing;
  Node& c = Content();
  c.Width = MainIsVertical() ? cross : main;
  c.Height = MainIsVertical() ? main : cross;
}

void ListView::SetItemCount(int count) {
  itemCount_ = std::max(0, count);
  // The content size comes first, because the offset is then applied against the new length, and
  // the cells are chosen from that offset.
  UpdateContentSize();
  SetMainOffset(MainOffset());  // a shorter list may have to scroll back
  UpdateCells(true);
}

void ListView::RefreshVisible() {
  UpdateContentSize();
  UpdateCells(true);
}

void ListView::Scrolled() {
  UpdateCells(false);
}

void ListView::OnEnabled() {
  UpdateCells(false);
}

void ListView::OnLateUpdate(float dt) {
  // The content is sized before the base class runs, so that it works with the current cell sizes
  // and spacing.
  UpdateContentSize();
  ScrollView::OnLateUpdate(dt);
  UpdateCells(false);  // the viewport may have changed size
}

void ListView::Place(Node& cell, int index) const {
  const int line = index / columns_;
  const int slot = index % columns_;
  const float along = PaddingStart + line * Stride();
  const float across = slot * (CrossCell() + CrossSpacing);
  cell.AnchorMinX = cell.AnchorMaxX = 0.0f;
  cell.AnchorMinY = cell.AnchorMaxY = 1.0f;
  cell.Width = CellWidth;
  cell.Height = CellHeight;
  // X/Y place the pivot; the cell's top-left corner goes to (along/across).
  const float left = MainIsVertical() ? across : along;
  const float top = MainIsVertical() ? along : across;
  cell.X = left + cell.PivotX * CellWidth;
  cell.Y = -top - (1.0f - cell.PivotY) * CellHeight;
}

void ListView::UpdateCells(bool rebindAll) {
  // Cells the game destroyed are forgotten.
  std::erase_if(bound_, [](const Bound& b) { return !b.Cell || b.Cell->IsPendingDestroy(); });
  // Dead references go first, so the steps below can use the cells in both lists without checking.
  std::erase_if(spare_, [](const NodeRef& r) { return !r || r->IsPendingDestroy(); });

  int first = 0;
  // This empty range stays when there are no lines or no viewport, and every bound cell is then
  // put aside.
  int last = -1;  // items [first, last]
  const int lines = Lines();
  if (lines > 0 && Viewport() > 0.0f) {
    const float offset = MainOffset();
    const float stride = Stride();
    // A line is in view when it starts before the viewport's end and ends after its start.
    const int firstLine = std::max(
        0, static_cast<int>(std::floor((offset - PaddingStart - MainCell()) / stride)) + 1);
    // With cells of 100, no gaps or padding, an offset of 250 and a viewport of 300, the first
    // line is floor(1.5) + 1 = 2 and the last is ceil(5.5) - 1 = 5. A line that merely touches an
    // edge is left out.
    const int lastLine = std::min(
        lines - 1, static_cast<int>(std::ceil((offset + Viewport() - PaddingStart) / stride)) - 1);
    if (firstLine <= lastLine) {
      first = firstLine * columns_;
      last = std::min(itemCount_ - 1, (lastLine + 1) * columns_ - 1);
    }
  }

  // In place: this runs every frame.
  std::erase_if(bound_, [&](const Bound& b) {
    // Cells are released before any are requested, so one that leaves can serve an item that
    // enters in the same pass.
    if (b.Index >= first && b.Index <= last) return false;
    b.Cell->SetActive(false);
    spare_.push_back(b.Cell);
    return true;
  });

  std::vector<int> toBind;
  for (int i = first; i <= last; ++i) {
    auto it =
        std::find_if(bound_.begin(), bound_.end(), [i](const Bound& b) { return b.Index == i; });
    if (it != bound_.end()) {
      // Placed again even when it stays, since cell sizes, spacing or columns may have changed;
      // its data is bound again only on request.
      Place(*it->Cell.Get(), i);
      if (rebindAll) toBind.push_back(i);
      continue;
    }
    NodeRef cell;
    if (!spare_.empty()) {
      cell = spare_.back();
      spare_.pop_back();
    } else {
      std::unique_ptr<Node> made = MakeCell ? MakeCell() : nullptr;
      if (!made) made = std::make_unique<Widget>("Cell");
      cell = Content().AddChild(std::move(made)).Ref();
    }
    Place(*cell.Get(), i);
    cell->SetActive(true);
    bound_.push_back(Bound{i, cell});
    toBind.push_back(i);
  }
  // New cells were appended at the end, and VisibleIndices promises item order.
  std::sort(bound_.begin(), bound_.end(),
            [](const Bound& a, const Bound& b) { return a.Index < b.Index; });

  if (!OnCellForIndex) return;
  const NodeRef self = Ref();
  // The binder may do anything, even replace itself, change the list or destroy it. So it is
  // copied, it runs after the bookkeeping is finished, each cell is looked up afresh, and the loop
  // stops once the list is gone.
  const CellBinder bind = OnCellForIndex;
  for (int i : toBind) {
    Node* cell = CellForIndex(i);
    if (cell) bind(*cell, i);
    if (!self) return;
  }
}

Node* ListView::CellForIndex(int index) const {
  for (const Bound& b : bound_) {
    if (b.Index == index) return b.Cell.Get();
  }
  return nullptr;
}

std::vector<int> ListView::VisibleIndices() const {
  std::vector<int> out;
  for (const Bound& b : bound_) {
    if (b.Cell) out.push_back(b.Index);
  }
  return out;
}

int ListView::CellCount() const {
  int n = 0;
  for (const Bound& b : bound_)
    n += b.Cell ? 1 : 0;
  for (const NodeRef& r : spare_)
    n += r ? 1 : 0;
  return n;
}

void ListView::ScrollToIndex(int index, bool centre) {
  if (itemCount_ <= 0) return;
  index = std::clamp(index, 0, itemCount_ - 1);
  const float start = PaddingStart + (index / columns_) * Stride();
  // Left-over speed would otherwise carry the view away from the requested item.
  StopMovement();
  SetMainOffset(centre ? start + MainCell() * 0.5f - Viewport() * 0.5f : start);
}

int ListView::NearestToCentre() const {
  if (itemCount_ <= 0) return -1;
  const float centre = MainOffset() + Viewport() * 0.5f;
  const int line =
      static_cast<int>(std::lround((centre - PaddingStart - MainCell() * 0.5f) / Stride()));
  // In a grid this is the first item of the nearest line.
  return std::clamp(line, 0, Lines() - 1) * columns_;
}

float ListView::DistanceFromCentre(int index) const {
  const float itemCentre = PaddingStart + (index / columns_) * Stride() + MainCell() * 0.5f;
  return itemCentre - (MainOffset() + Viewport() * 0.5f);
}

float ListView::SnapTarget() const {
  const int nearest = NearestToCentre();
  if (nearest < 0) return MainOffset();
  return MainOffset() + DistanceFromCentre(nearest);
}

void ListView::OnUpdate(float dt) {
  ScrollView::OnUpdate(dt);
  if (!Snap || BeingDragged() || itemCount_ <= 0 || dt <= 0.0f) return;
  const float speed = MainIsVertical() ? VelocityY() : VelocityX();
  // A fast fling is left to the base class until it slows down.
  if (std::fabs(speed) > SnapBelowSpeed) return;
  StopMovement();
  const float target = SnapTarget();
  const float offset = MainOffset();
  const float diff = target - offset;
  if (std::fabs(diff) < 0.5f) {
    SetMainOffset(target);
  } else {
    // At a speed of 12 and a dt of 1/60 each step covers a fifth of the rest; the cap at 1 stops a
    // long frame from overshooting.
    SetMainOffset(offset + diff * std::min(1.0f, SnapSpeed * dt));
  }
}

void GridView::SetColumns(int columns) {
  // At least one column, because line and slot come from dividing by columns_.
  columns_ = std::max(1, columns);
  RefreshVisible();
}

}  // namespace engine::ui
