#include "engine/ui/AnchorPreset.h"

#include <gtest/gtest.h>

#include "engine/ui/Geometry.h"

namespace engine::ui {
namespace {

// A 100x50 child with a margin of 10 in a 1000x600 parent centred on the canvas, whose rect is
// [-500, 500] x [-300, 300] (y up).
TEST(AnchorPresetTest, EachPresetPlacesTheChildInOneCall) {
  struct Case {
    const char* Name;
    AnchorPreset Preset;
    Rect Expected;
  };
  const Case cases[] = {
      {"TopLeft", AnchorPreset::TopLeft, {-490, 240, -390, 290}},
      {"TopCenter", AnchorPreset::TopCenter, {-50, 240, 50, 290}},
      {"TopRight", AnchorPreset::TopRight, {390, 240, 490, 290}},
      {"MiddleLeft", AnchorPreset::MiddleLeft, {-490, -25, -390, 25}},
      {"Center", AnchorPreset::Center, {-50, -25, 50, 25}},
      {"MiddleRight", AnchorPreset::MiddleRight, {390, -25, 490, 25}},
      {"BottomLeft", AnchorPreset::BottomLeft, {-490, -290, -390, -240}},
      {"BottomCenter", AnchorPreset::BottomCenter, {-50, -290, 50, -240}},
      {"BottomRight", AnchorPreset::BottomRight, {390, -290, 490, -240}},
      {"TopStretch", AnchorPreset::TopStretch, {-490, 240, 490, 290}},
      {"MiddleStretch", AnchorPreset::MiddleStretch, {-490, -25, 490, 25}},
      {"BottomStretch", AnchorPreset::BottomStretch, {-490, -290, 490, -240}},
      {"StretchLeft", AnchorPreset::StretchLeft, {-490, -290, -390, 290}},
      {"StretchCenter", AnchorPreset::StretchCenter, {-50, -290, 50, 290}},
      {"StretchRight", AnchorPreset::StretchRight, {390, -290, 490, 290}},
      {"StretchAll", AnchorPreset::StretchAll, {-490, -290, 490, 290}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Node canvas("canvas");
    Node& parent = canvas.Add<Node>("parent");
    parent.Width = 1000;
    parent.Height = 600;
    Node& child = parent.Add<Node>("child");
    // Whatever it held before is replaced, except the size of an axis held at a point.
    child.AnchorMinX = 0.2f;
    child.AnchorMaxY = 0.9f;
    child.PivotX = 0.1f;
    child.X = 333;
    child.Y = -77;
    child.Width = 100;
    child.Height = 50;
    SetAnchorPreset(child, c.Preset, 10);
    EXPECT_EQ(CanvasRect(child), c.Expected);
  }
}

TEST(AnchorPresetTest, WithoutAMarginAStretchFillsItsParent) {
  Node canvas("canvas");
  Node& panel = canvas.Add<Node>("panel");
  panel.Width = 800;
  panel.Height = 400;
  panel.X = 100;
  Node& fill = panel.Add<Node>("fill");
  fill.Width = 5;
  fill.Height = 5;
  SetAnchorPreset(fill, AnchorPreset::StretchAll);
  EXPECT_EQ(CanvasRect(fill), CanvasRect(panel));
  // The stretch follows the parent when it changes later.
  panel.Width = 1200;
  EXPECT_EQ(CanvasRect(fill), CanvasRect(panel));
}

}  // namespace
}  // namespace engine::ui
