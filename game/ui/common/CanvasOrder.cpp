/*
 * Keeps the canvas's children in a fixed drawing order looked up by name. Both entry points end in
 * the same stable sort, so the order within one rank is whatever it was just before sorting.
 */
#include "game/ui/common/CanvasOrder.h"

#include <algorithm>
#include <vector>

#include "engine/app/NodeRef.h"

namespace tolvarin {
namespace {

struct Ranked {
  std::string_view Name;
  int Rank;
};
// The rank left free in the table below, between PopupLayer (4) and UIInfoPanel (6).
constexpr int kOtherContent = 5;
constexpr Ranked kRanks[] = {
    {"FixedLayer", 0}, {"NormalLayer", 1}, {"StoryLayer", 2}, {"DialogLayer", 3},
    {"PopupLayer", 4}, {"UIInfoPanel", 6}, {"SmallTip", 7},   {"Loading", 8},
};

// Reorders the children by rank; children of one rank keep their order.
void SortByRank(engine::Node& parent) {
  std::vector<engine::NodeRef> order;
  order.reserve(parent.ChildCount());
  for (std::size_t i = 0; i < parent.ChildCount(); ++i)
    order.push_back(parent.ChildAt(i)->Ref());
  std::stable_sort(order.begin(), order.end(),
                   [](const engine::NodeRef& a, const engine::NodeRef& b) {
                     return CanvasRank(a->Name()) < CanvasRank(b->Name());
                   });
  // Positions are filled from 0 upwards, so a later move does not disturb those already set.
  for (std::size_t i = 0; i < order.size(); ++i)
    order[i]->SetSiblingIndex(static_cast<int>(i));
}

}  // namespace

int CanvasRank(std::string_view name) {
  for (const Ranked& r : kRanks) {
    if (r.Name == name) return r.Rank;
  }
  return kOtherContent;
}

void RaiseOnCanvas(engine::Node& node) {
  engine::Node* parent = node.Parent();
  if (!parent) return;
  // Last of all first, then sorted: raising A in A, B, SmallTip gives B, SmallTip, A and finally
  // B, A, SmallTip.
  node.SetSiblingIndex(static_cast<int>(parent->ChildCount()) - 1);
  SortByRank(*parent);
}

void PlaceOnCanvas(engine::Node& node) {
  if (engine::Node* parent = node.Parent()) SortByRank(*parent);
}

}  // namespace tolvarin
