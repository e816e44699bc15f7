/*
 * Arranges children in a row, a column or a grid, and does so again only when something changed.
 * RebuildDirtyLayouts walks the tree and rebuilds the groups that are marked or whose recorded
 * sizes no longer match. A rebuild turns the children into items, lets the subclass resize and
 * measure them, fits the group to the content if asked, then has the subclass place them. The
 * sizes are recorded last, for the next comparison.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Geometry.h"

namespace engine::ui {

namespace {

// A node that is not a Widget has no IgnoreLayout flag and takes part whenever it is active.
bool TakesPart(const Node& child) {
  if (!child.ActiveSelf()) return false;
  const auto* w = dynamic_cast<const Widget*>(&child);
  return !(w && w->IgnoreLayout);
}

}  // namespace

template <class Visit>
void LayoutGroup::VisitSignature(Visit visit) const {
  // Two values for the group, then three per child; the size check in LayoutDirty and the reserve
  // in Signature rely on these counts. Padding, spacing and alignment are not among them, so
  // changing those needs MarkLayoutDirty.
  const Rect local = FrameOf(*this).Local;
  visit(local.Width());
  visit(local.Height());
  for (std::size_t i = 0; i < ChildCount(); ++i) {
    const Node& c = *ChildAt(i);
    visit(TakesPart(c) ? 1.0f : 0.0f);
    visit(c.Width);
    visit(c.Height);
  }
}

std::vector<float> LayoutGroup::Signature() const {
  std::vector<float> s;
  s.reserve(2 + ChildCount() * 3);
  VisitSignature([&](float v) { s.push_back(v); });
  return s;
}

bool LayoutGroup::LayoutDirty() const {
  // Asked for every group every frame: compared in place, without building a new signature.
  if (dirty_ || signature_.size() != 2 + ChildCount() * 3) return true;
  std::size_t k = 0;
  bool same = true;
  // The size check above keeps k inside signature_.
  VisitSignature([&](float v) { same = same && signature_[k++] == v; });
  return !same;
}

void LayoutGroup::RebuildNow() {
  dirty_ = false;
  std::vector<Item> items;
  for (std::size_t i = 0; i < ChildCount(); ++i) {
    Node* c = ChildAt(i);
    if (!TakesPart(*c)) continue;
    // A child keeps the size it has now, whatever its anchors were.
    const float w = LocalWidth(*c);
    // Both sizes are read before the anchors change, since a stretched child's size depends on its
    // anchors.
    const float h = LocalHeight(*c);
    c->AnchorMinX = c->AnchorMaxX = 0.0f;
    c->AnchorMinY = c->AnchorMaxY = 1.0f;
    c->Width = w;
    c->Height = h;
    Item item{c, w, h};
    ResizeItem(item);
    c->Width = item.W;
    c->Height = item.H;
    items.push_back(item);
  }

  float innerW = LocalWidth(*this) - Pad.Left - Pad.Right;
  const Size2 content = Measure(items, innerW);
  // The group's own anchors may stretch, so the difference is added instead of setting the size
  // outright.
  if (FitWidth) Width += content.W + Pad.Left + Pad.Right - LocalWidth(*this);
  if (FitHeight) Height += content.H + Pad.Top + Pad.Bottom - LocalHeight(*this);

  // Read again because fitting may just have changed the group's size.
  const Rect local = FrameOf(*this).Local;
  innerW = local.Width() - Pad.Left - Pad.Right;
  const float innerH = local.Height() - Pad.Top - Pad.Bottom;
  std::vector<Size2> corners;
  Place(items, innerW, innerH, corners);
  for (std::size_t i = 0; i < items.size(); ++i) {
    Node& c = *items[i].Child;
    // The corner is measured from the content box's top-left; X/Y move the pivot from the
    // group's top-left anchor point.
    const float left = Pad.Left + corners[i].W;
    const float top = Pad.Top + corners[i].H;
    // With a left edge at 10, a pivot of 0.5 and a width of 100, X is 60. Y points up, so a top of
    // 10 and a height of 40 give -30.
    c.X = left + c.PivotX * items[i].W;
    c.Y = -top - (1.0f - c.PivotY) * items[i].H;
  }
  // Taken once all sizes are final; taken earlier, it would differ at the next check and cause
  // another rebuild.
  signature_ = Signature();
}

void MarkLayoutDirty(Node& node) {
  if (auto* g = dynamic_cast<LayoutGroup*>(&node)) g->MarkLayoutDirty();
  if (Node* p = node.Parent()) {
    if (auto* g = dynamic_cast<LayoutGroup*>(p)) g->MarkLayoutDirty();
  }
}

void RebuildDirtyLayouts(Node& root) {
  if (!root.ActiveSelf()) return;
  // Children go first: a nested group that fits its content changes size here, and its parent then
  // sees the new size in the same pass.
  for (std::size_t i = 0; i < root.ChildCount(); ++i)
    RebuildDirtyLayouts(*root.ChildAt(i));
  if (auto* g = dynamic_cast<LayoutGroup*>(&root); g && g->LayoutDirty()) g->RebuildNow();
}

// --- linear groups ---

LayoutGroup::Size2 HorizontalLayout::Measure(std::vector<Item>& items, float) const {
  Size2 s;
  for (const Item& it : items) {
    s.W += it.W;
    s.H = std::max(s.H, it.H);
  }
  // One gap fewer than items: widths 100 and 50 with a spacing of 10 make 160. The empty check
  // matters because size() - 1 is unsigned and would wrap.
  if (!items.empty()) s.W += Spacing * static_cast<float>(items.size() - 1);
  return s;
}

void HorizontalLayout::Place(const std::vector<Item>& items, float innerW, float innerH,
                             std::vector<Size2>& corners) const {
  std::vector<Item> copy = items;
  const Size2 total = Measure(copy, innerW);
  // The fraction shares out the free width: 200 inside, 160 of content and a fraction of 0.5 start
  // at 20. Content wider than the box gives a negative start unless the fraction is 0.
  float x = (innerW - total.W) * AlignFractionX(ChildAlignment);
  for (const Item& it : items) {
    corners.push_back(Size2{x, (innerH - it.H) * AlignFractionDown(ChildAlignment)});
    x += it.W + Spacing;
  }
}

LayoutGroup::Size2 VerticalLayout::Measure(std::vector<Item>& items, float) const {
  Size2 s;
  for (const Item& it : items) {
    s.H += it.H;
    s.W = std::max(s.W, it.W);
  }
  if (!items.empty()) s.H += Spacing * static_cast<float>(items.size() - 1);
  return s;
}

void VerticalLayout::Place(const std::vector<Item>& items, float innerW, float innerH,
                           std::vector<Size2>& corners) const {
  std::vector<Item> copy = items;
  const Size2 total = Measure(copy, innerW);
  // The column is aligned as one block, while each item is aligned across it by its own width.
  float y = (innerH - total.H) * AlignFractionDown(ChildAlignment);
  for (const Item& it : items) {
    corners.push_back(Size2{(innerW - it.W) * AlignFractionX(ChildAlignment), y});
    y += it.H + Spacing;
  }
}

// --- grid ---

int GridLayout::ColumnsFor(float innerW) const {
  if (Columns > 0) return Columns;
  const float stride = CellWidth + SpacingX;
  if (stride <= 0.0f || !std::isfinite(innerW)) return 1;
  // The last column needs no gap after it, hence the added SpacingX: 320 wide with cells of 100
  // and gaps of 10 gives 330 / 110 = 3. The small term keeps a quotient just under a whole number
  // from losing a column.
  return std::max(1, static_cast<int>(std::floor((innerW + SpacingX) / stride + 1e-4f)));
}

void GridLayout::ResizeItem(Item& item) const {
  item.W = CellWidth;
  item.H = CellHeight;
}

LayoutGroup::Size2 GridLayout::Measure(std::vector<Item>& items, float innerW) const {
  const int n = static_cast<int>(items.size());
  if (n == 0) return {};
  const int cols = std::min(ColumnsFor(innerW), n);
  // Rounds up: 7 items in 3 columns take 3 rows.
  const int rows = (n + ColumnsFor(innerW) - 1) / ColumnsFor(innerW);
  return Size2{cols * CellWidth + (cols - 1) * SpacingX, rows * CellHeight + (rows - 1) * SpacingY};
}

void GridLayout::Place(const std::vector<Item>& items, float innerW, float innerH,
                       std::vector<Size2>& corners) const {
  std::vector<Item> copy = items;
  const Size2 total = Measure(copy, innerW);
  const float x0 = (innerW - total.W) * AlignFractionX(ChildAlignment);
  const float y0 = (innerH - total.H) * AlignFractionDown(ChildAlignment);
  const int cols = ColumnsFor(innerW);
  const int count = static_cast<int>(items.size());
  for (int i = 0; i < count; ++i) {
    const int col = i % cols;
    const int row = i / cols;
    float x = x0 + col * (CellWidth + SpacingX);
    // A short last row sits in the middle of the rows above it.
    if (CenterRows) {
      const int blockCols = std::min(cols, count);
      // With 7 items in 3 columns the last row holds 1, so it moves right by (3 - 1) / 2 = 1
      // stride. A single short row does not move, as blockCols equals its count.
      const int inRow = std::min(cols, count - row * cols);
      x += static_cast<float>(blockCols - inRow) * (CellWidth + SpacingX) * 0.5f;
    }
    corners.push_back(Size2{x, y0 + row * (CellHeight + SpacingY)});
  }
}

}  // namespace engine::ui
