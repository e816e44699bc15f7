/*
 * Checks lists and grids that make cells only for the items in view and rebind them while
 * scrolling. The fixture supplies the two callbacks a list works through, one making a cell and
 * one filling it for an index, and counts the calls to each. Tests set an item count, scroll by
 * wheel, drag or direct offset, then compare the visible indices, the offset and those counts.
 * Offsets grow towards the end of the list, while canvas y grows upwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/UiQuery.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::test {
namespace {

// A 400x600 vertical list of 100-high rows whose label shows "行<index>".
class ListViewTest : public UiFixture {
 protected:
  ListView* list = nullptr;
  // Holds the latest index for each cell; rebinding a reused cell overwrites its entry.
  std::map<const Node*, int> boundTo;
  int binds = 0;
  int made = 0;

  void SetUp() override {
    list = &Place<ListView>(Root(), 0, 0, 400, 600, "list");
    list->CellWidth = 400;
    list->CellHeight = 100;
    list->MakeCell = [this] {
      ++made;
      // The cell goes to the list as an owning pointer. Its label is stretched over the whole
      // cell, and its name must match the one looked up when binding, since the result of that
      // lookup is cast and used unchecked.
      auto cell = std::make_unique<Widget>("Cell");
      auto& label = cell->Add<Label>("Text");
      label.AnchorMinX = label.AnchorMinY = 0;
      label.AnchorMaxX = label.AnchorMaxY = 1;
      return cell;
    };
    list->OnCellForIndex = [this](Node& cell, int index) {
      ++binds;
      boundTo[&cell] = index;
      static_cast<Label*>(cell.Find("Text"))->SetText("行" + std::to_string(index));
    };
  }
  // Both ends are included, and a range whose end lies before its start is empty.
  std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i)
      v.push_back(i);
    return v;
  }
};

TEST_F(ListViewTest, TenThousandRowsBuildOnlyTheVisibleCells) {
  list->SetItemCount(10000);
  Step();
  EXPECT_EQ(list->VisibleIndices(), Range(0, 5));
  EXPECT_EQ(made, 6);
  EXPECT_FLOAT_EQ(list->Content().Height, 1000000);
  const std::vector<std::string> texts = VisibleTexts(Root());
  EXPECT_EQ(texts, (std::vector<std::string>{"行0", "行1", "行2", "行3", "行4", "行5"}));
}

TEST_F(ListViewTest, WheelScrollsAndRebindsReusedCells) {
  list->SetItemCount(10000);
  Step();
  input.Wheel(0, 0, -1.5f);  // towards the end: 150 units
  Step();
  EXPECT_FLOAT_EQ(list->OffsetY(), 150);
  // The view now covers 150 to 750, so row 1 (100 to 200) and row 7 (700 to 800) are both partly
  // in sight: seven rows instead of six.
  EXPECT_EQ(list->VisibleIndices(), Range(1, 7));
  EXPECT_LE(list->CellCount(), 7);  // the visible ones and one spare at most
  // Every cell in view shows the row it is bound to.
  for (int i : list->VisibleIndices()) {
    Node* cell = list->CellForIndex(i);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(boundTo[cell], i);
    EXPECT_EQ(static_cast<Label*>(cell->Find("Text"))->Text(), "行" + std::to_string(i));
  }

  // One wheel unit moves 100, so this adds 30 * 10 * 100 = 30000 to the 150 already scrolled. All
  // thirty events come before a single step and must add up.
  for (int i = 0; i < 30; ++i)
    input.Wheel(0, 0, -10);
  Step();
  EXPECT_FLOAT_EQ(list->OffsetY(), 30150);
  EXPECT_EQ(list->VisibleIndices(), Range(301, 307));
  EXPECT_LE(made, 7);  // cells were reused, not made anew

  input.Wheel(0, 0, 1e9f);  // far past the top: clamped
  Step();
  EXPECT_FLOAT_EQ(list->OffsetY(), 0);
  list->ScrollToEnd();
  EXPECT_FLOAT_EQ(list->OffsetY(), 1000000 - 600);
  EXPECT_EQ(list->VisibleIndices(), Range(9994, 9999));
}

TEST_F(ListViewTest, WheelOverACellReachesTheList) {
  list->SetItemCount(100);
  Step();
  // The list's top edge is at 300, so the first row spans 200 to 300 on the canvas.
  input.Wheel(0, 250, -1);  // over the first row's cell
  Step();
  EXPECT_FLOAT_EQ(list->OffsetY(), 100);
}

TEST_F(ListViewTest, RefreshAndShrinkingTheCount) {
  list->SetItemCount(50);
  Step();
  list->ScrollToIndex(45);
  // Read after the scroll, so that only the binds made by the refresh are counted.
  const int before = binds;
  list->RefreshVisible();
  EXPECT_EQ(binds - before, static_cast<int>(list->VisibleIndices().size()));
  list->SetItemCount(3);  // the offset falls back and only three rows remain
  EXPECT_FLOAT_EQ(list->OffsetY(), 0);
  EXPECT_EQ(list->VisibleIndices(), Range(0, 2));
  list->SetItemCount(0);
  EXPECT_TRUE(list->VisibleIndices().empty());
}

TEST_F(ListViewTest, DragScrollsWithInertiaThatDecays) {
  list->SetItemCount(1000);
  Step();
  input.PointerDown(0, 0);
  Step();
  for (int i = 1; i <= 5; ++i) {
    // Dragging upwards pulls the content along with the pointer: five moves of 40 leave the offset
    // at 200.
    input.PointerMove(0, 40.0f * i);
    Step();
  }
  EXPECT_FLOAT_EQ(list->OffsetY(), 200);
  input.PointerUp(0, 200);
  Step();
  const float afterRelease = list->OffsetY();
  const float speed = list->VelocityY();
  EXPECT_GT(speed, 0);
  Step(10);
  EXPECT_GT(list->OffsetY(), afterRelease);  // still gliding
  EXPECT_LT(list->VelocityY(), speed);       // but slower
  // Long enough for the glide to end. The speed must reach zero, not just become small, or the
  // list would never rest.
  Step(64 * 8);
  EXPECT_FLOAT_EQ(list->VelocityY(), 0);
  const float rest = list->OffsetY();
  Step(10);
  EXPECT_FLOAT_EQ(list->OffsetY(), rest);
}

TEST_F(ListViewTest, SnapCentresTheNearestItem) {
  list->Snap = true;
  list->PaddingStart = list->PaddingEnd = 250;  // so the first and last rows can be centred
  list->SetItemCount(20);
  Step();
  list->SetOffset(0, 530);  // the view's centre at 830: row 5 spans 750..850
  // Row 5's centre lies at 250 + 5 * 100 + 50 = 800, which is 30 short of the view's centre at
  // 830; row 7's is at 1000, so 170 past it. Snapping moves the offset back by 30 to 500.
  EXPECT_EQ(list->NearestToCentre(), 5);
  EXPECT_FLOAT_EQ(list->DistanceFromCentre(5), -30);
  EXPECT_FLOAT_EQ(list->DistanceFromCentre(7), 170);
  Step(64);
  EXPECT_NEAR(list->DistanceFromCentre(5), 0, 0.01);
  EXPECT_FLOAT_EQ(list->OffsetY(), 500);
}

// Uses the plain fixture, so neither callback is set and only positions and indices are checked.
TEST_F(UiFixture, HorizontalListAndGridRecycleToo) {
  ListView& row = Place<ListView>(Root(), 0, 0, 500, 100, "row", true);
  row.CellWidth = 100;
  row.CellHeight = 100;
  row.Spacing = 25;
  row.SetItemCount(100);
  // Cells at 0, 125, 250, 375, 500 (outside: starts at the viewport's end).
  EXPECT_EQ(row.VisibleIndices(), (std::vector<int>{0, 1, 2, 3}));
  // The view covers 130 to 630. Cell 1 ends at 225 and cell 5 starts at 625, so both just show,
  // and cell 1 begins 5 left of the list's edge at -250.
  row.SetOffset(130, 0);
  EXPECT_EQ(row.VisibleIndices(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_FLOAT_EQ(CanvasRect(*row.CellForIndex(1)).XMin, -250 - 5);

  GridView& grid = Place<GridView>(Root(), 0, 0, 400, 250, "grid", 4);
  grid.CellWidth = 100;
  grid.CellHeight = 100;
  grid.SetItemCount(1000);
  EXPECT_EQ(grid.VisibleIndices().size(), 12u);  // rows 0..2 of four
  grid.SetOffset(0, 1000);
  EXPECT_EQ(grid.VisibleIndices().front(), 40);
  EXPECT_EQ(grid.VisibleIndices().back(), 51);
  // Item 43 is row 10, column 3. Its left edge is -200 + 3 * 100 = 100, and row 10 starts at the
  // offset of 1000, so its top meets the grid's top at 125.
  const Rect r = CanvasRect(*grid.CellForIndex(43));
  EXPECT_FLOAT_EQ(r.XMin, 100);
  EXPECT_FLOAT_EQ(r.YMax, 125);
}

}  // namespace
}  // namespace engine::ui::test
