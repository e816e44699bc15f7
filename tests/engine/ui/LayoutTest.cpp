/*
 * Checks that row, column and grid groups place their children, resize themselves to fit, and pick
 * up changes on the next step. Most tests build a group, fill it with sized children, run a step
 * so that the layout phase happens, and compare the children's corners with worked-out positions.
 * Corners are measured from the group's top-left with y downwards, so the expected numbers do not
 * depend on where the group sits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::test {
namespace {

using Corners = std::vector<std::pair<float, float>>;

class LayoutTest : public UiFixture {
 protected:
  // Children of the given sizes; returns them in order.
  std::vector<Node*> Fill(Node& group, const std::vector<std::pair<float, float>>& sizes) {
    // The pointers do not own the nodes; the group does. They are no longer valid once the group
    // or the child is destroyed.
    std::vector<Node*> out;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      std::string name = "c";  // appended: g++ 12 -O3 warns on `"c" + std::string`
      name += std::to_string(i);
      Node& c = group.Add<Node>(name);
      c.Width = sizes[i].first;
      c.Height = sizes[i].second;
      out.push_back(&c);
    }
    return out;
  }
  // Top-left corners relative to the group's top-left, y growing downwards.
  std::vector<std::pair<float, float>> CornersOf(const Node& group, const std::vector<Node*>& cs) {
    const Rect g = CanvasRect(group);
    std::vector<std::pair<float, float>> out;
    for (const Node* c : cs) {
      const Rect r = CanvasRect(*c);
      // Canvas y points up, so the distance down from the group's top is its YMax minus the
      // child's YMax.
      out.emplace_back(r.XMin - g.XMin, g.YMax - r.YMax);
    }
    return out;
  }
};

TEST_F(LayoutTest, HorizontalAndVerticalPlacement) {
  // Across the main axis each child is aligned by itself. In the centred row the free width is 470
  // - 210 = 260, so the first child starts at 130 and the second at 130 + 100 + 5 = 235. Their
  // tops are (230 - 50) / 2 = 90 and (230 - 80) / 2 = 75. The right-aligned column has 230 - 160 =
  // 70 to spare, so it starts 35 down, with the first child at 470 - 100 = 370.
  struct Case {
    std::string Name;
    bool Horizontal;
    Align Alignment;
    Corners Expected;
  };
  // A 500x300 group with padding 10/20/30/40 (left/right/top/bottom), spacing 5, children
  // 100x50, 60x80 and 40x20. The content box is 470 wide and 230 high; the row is 210 wide,
  // the column 160 high.
  const std::vector<Case> cases = {
      {"row, upper left", true, Align::UpperLeft, {{10, 30}, {115, 30}, {180, 30}}},
      {"row, middle centre",
       true,
       Align::MiddleCenter,
       {{10 + 130, 30 + 90}, {10 + 235, 30 + 75}, {10 + 300, 30 + 105}}},
      {"row, lower right",
       true,
       Align::LowerRight,
       {{10 + 260, 30 + 180}, {10 + 365, 30 + 150}, {10 + 430, 30 + 210}}},
      {"column, upper left", false, Align::UpperLeft, {{10, 30}, {10, 85}, {10, 170}}},
      {"column, middle right",
       false,
       Align::MiddleRight,
       {{10 + 370, 30 + 35}, {10 + 410, 30 + 90}, {10 + 430, 30 + 175}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    LayoutGroup* group = nullptr;
    if (c.Horizontal) {
      auto& g = Place<HorizontalLayout>(Root(), 0, 0, 500, 300, "row");
      g.Spacing = 5;
      group = &g;
    } else {
      auto& g = Place<VerticalLayout>(Root(), 0, 0, 500, 300, "column");
      g.Spacing = 5;
      group = &g;
    }
    group->Pad = Padding{10, 20, 30, 40};
    group->ChildAlignment = c.Alignment;
    const std::vector<Node*> children = Fill(*group, {{100, 50}, {60, 80}, {40, 20}});
    Step();  // rebuilt in the layout phase
    EXPECT_EQ(CornersOf(*group, children), c.Expected);
    // The next case places its group at the same spot, so this one goes first.
    group->DestroyImmediate();
  }
}

TEST_F(LayoutTest, InactiveAndIgnoredChildrenTakeNoPlace) {
  auto& row = Place<HorizontalLayout>(Root(), 0, 0, 1000, 100, "row");
  std::vector<Node*> cs = Fill(row, {{100, 100}, {100, 100}});
  Widget& ignored = row.Add<Widget>("ignored");
  ignored.IgnoreLayout = true;
  ignored.X = 77;
  Node& last = row.Add<Node>("last");
  last.Width = 100;
  last.Height = 100;
  // The inactive child sits between two active ones, so a place wrongly kept for it would show as
  // a gap before the last.
  cs[1]->SetActive(false);
  Step();
  EXPECT_EQ(CornersOf(row, {cs[0], &last}), (Corners{{0, 0}, {100, 0}}));
  EXPECT_FLOAT_EQ(ignored.X, 77);

  cs[1]->SetActive(true);  // noticed without a mark
  Step();
  EXPECT_EQ(CornersOf(row, {cs[0], cs[1], &last}), (Corners{{0, 0}, {100, 0}, {200, 0}}));
}

// The group compares what it last laid out with what it has now, every frame.
TEST_F(LayoutTest, ChangesAreNoticedWithoutAMark) {
  struct Case {
    const char* What;
    // A plain function pointer, so the lambdas in the table cannot capture and work only on the
    // two nodes passed in.
    void (*Change)(Node& row, Node& second);
    float FirstLeft;  // two (or three) cells of 100 centred in the row
  };
  // The left edge is half the free width. Two cells in 600 give (600 - 200) / 2 = 200, three give
  // 150 and one gives 250. Widening the row to 800 gives 300, and a second child 300 wide gives
  // (600 - 400) / 2 = 100.
  const std::vector<Case> cases = {
      {"nothing", [](Node&, Node&) {}, 200},
      {"child added",
       [](Node& row, Node&) {
         Node& c = row.Add<Node>("added");
         c.Width = 100;
         c.Height = 100;
       },
       150},
      {"child removed", [](Node&, Node& second) { second.DestroyImmediate(); }, 250},
      {"group resized", [](Node& row, Node&) { row.Width += 200; }, 300},
      {"child resized", [](Node&, Node& second) { second.Width = 300; }, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    auto& row = Place<HorizontalLayout>(Root(), 0, 0, 600, 100, "row");
    row.ChildAlignment = Align::UpperCenter;
    std::vector<Node*> cs = Fill(row, {{100, 100}, {100, 100}});
    Step();
    // The starting layout must be right before the change; otherwise a correct result afterwards
    // would not show that the change was noticed.
    ASSERT_EQ(CornersOf(row, {cs[0]}), (Corners{{200, 0}}));
    c.Change(row, *cs[1]);
    Step();
    EXPECT_EQ(CornersOf(row, {cs[0]}), (Corners{{c.FirstLeft, 0}}));
    row.DestroyImmediate();
  }
}

TEST_F(LayoutTest, FitToContentResizesTheGroup) {
  auto& column = Place<VerticalLayout>(Root(), 0, 0, 10, 10, "column");
  column.Spacing = 10;
  column.Pad = Padding{5, 5, 5, 5};
  column.FitWidth = true;
  column.FitHeight = true;
  std::vector<Node*> cs = Fill(column, {{200, 40}, {300, 60}});
  // Lays the group out at once, so the sizes can be read without a step.
  column.RebuildNow();
  // The width is the widest child plus padding, 300 + 5 + 5. The height is the sum, 40 + 60 + 10
  // spacing + 10 padding = 120. With the first child at 140 it becomes 220, and the second child
  // starts at 5 + 140 + 10 = 155.
  EXPECT_FLOAT_EQ(LocalWidth(column), 310);
  EXPECT_FLOAT_EQ(LocalHeight(column), 120);
  cs[0]->Height = 140;  // a child grew: the next layout phase follows
  Step();
  EXPECT_FLOAT_EQ(LocalHeight(column), 220);
  EXPECT_EQ(CornersOf(column, cs), (Corners{{5, 5}, {5, 155}}));
}

TEST_F(LayoutTest, GridFillsRowsOfCells) {
  struct Case {
    // Zero means as many columns as the width holds: in 340, three cells take 3 * 100 + 2 * 10 =
    // 320 and a fourth would need 430.
    int Columns;
    float Width;
    Align Alignment;
    Corners Expected;
    // Centres a short last row within the block of columns, not within the grid. Three columns
    // make a block of 320, which starts at (540 - 320) / 2 = 110. Two cells take 210, so their row
    // starts at 110 + (320 - 210) / 2 = 165.
    bool CenterRows = false;
  };
  const std::vector<Case> cases = {
      {2, 500, Align::UpperLeft, {{0, 0}, {110, 0}, {0, 60}, {110, 60}, {0, 120}}},
      {0, 340, Align::UpperLeft, {{0, 0}, {110, 0}, {220, 0}, {0, 60}, {110, 60}}},  // 3 fit
      {3, 540, Align::UpperCenter, {{110, 0}, {220, 0}, {330, 0}, {110, 60}, {220, 60}}},
      // The short last row in the middle of the block.
      {3, 540, Align::UpperCenter, {{110, 0}, {220, 0}, {330, 0}, {165, 60}, {275, 60}}, true},
      {2, 500, Align::UpperLeft, {{0, 0}, {110, 0}, {0, 60}, {110, 60}, {55, 120}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Columns);
    auto& grid = Place<GridLayout>(Root(), 0, 0, c.Width, 400, "grid");
    grid.CellWidth = 100;
    grid.CellHeight = 50;
    grid.SpacingX = 10;
    grid.SpacingY = 10;
    grid.Columns = c.Columns;
    grid.ChildAlignment = c.Alignment;
    grid.CenterRows = c.CenterRows;
    std::vector<Node*> cs = Fill(grid, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    Step();
    EXPECT_EQ(CornersOf(grid, cs), c.Expected);
    EXPECT_FLOAT_EQ(cs[0]->Width, 100);  // cells take the grid's size
    grid.DestroyImmediate();
  }
}

TEST_F(LayoutTest, StretchedChildKeepsItsSizeInAGroup) {
  auto& row = Place<HorizontalLayout>(Root(), 0, 0, 600, 100, "row");
  Node& c = row.Add<Node>("stretched");
  c.AnchorMinX = c.AnchorMinY = 0;
  c.AnchorMaxX = c.AnchorMaxY = 1;
  c.Width = -100;  // 500 x 0 inside the 600 x 100 group
  c.Height = -100;
  MarkLayoutDirty(c);
  Step();
  // The group has to work with the resolved size, as the Width field itself is negative. Left to
  // its anchors the child would sit centred, 50 in from the left and 50 down, so the corner at 0,
  // 0 comes from the layout.
  EXPECT_FLOAT_EQ(LocalWidth(c), 500);
  EXPECT_EQ(CornersOf(row, {&c}), (Corners{{0, 0}}));
}

}  // namespace
}  // namespace engine::ui::test
