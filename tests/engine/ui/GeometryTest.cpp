/*
 * Checks how a node's anchors, pivot, offset, size and scale become a rectangle on the canvas, and
 * how opacity, clipping and activity carry down the tree. Each test builds a small tree under a
 * root node, sets fields directly and reads the result back at once, with no frame step between.
 * The table test covers a single parent and child, and the later ones cover deeper chains and
 * visibility.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Node.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

// One node's placement, in the order the tables below list it. W and H are added to the span
// between the anchors, so with both anchors at one point they are the plain size. With a stretch
// they are a difference: W = -40 in a parent 1000 wide gives 960, from -480 to 480.
struct Layout {
  float AMinX, AMinY, AMaxX, AMaxY, PivX, PivY, X, Y, W, H;
};

// Copies the placement only. Scale is not part of Layout, so the test sets it on the parent
// separately.
void Apply(Node& n, const Layout& l) {
  n.AnchorMinX = l.AMinX;
  n.AnchorMinY = l.AMinY;
  n.AnchorMaxX = l.AMaxX;
  n.AnchorMaxY = l.AMaxY;
  n.PivotX = l.PivX;
  n.PivotY = l.PivY;
  n.X = l.X;
  n.Y = l.Y;
  n.Width = l.W;
  n.Height = l.H;
}

struct RectCase {
  std::string Name;
  Layout Parent;
  // Scales the child's offset and size as well as the parent's own box. At scale 2, a child 100
  // wide at offset 10 spans -40 to 60 in parent units and -80 to 120 on the canvas.
  float ParentScale;
  Layout Child;
  Rect Expected;
};

TEST(CanvasRectTest, PlacesChildInParent) {
  // Parent: a 1000x600 box centred on the canvas, so its rect is [-500,500]x[-300,300].
  const Layout centred{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 1000, 600};
  const std::vector<RectCase> cases = {
      {"point anchor at centre",
       centred,
       1,
       {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 100, 50},
       {-50, -25, 50, 25}},
      {"offset pivot position",
       centred,
       1,
       {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 30, -20, 100, 50},
       {-20, -45, 80, 5}},
      {"bottom-left anchor and pivot",
       centred,
       1,
       {0, 0, 0, 0, 0, 0, 10, 20, 100, 50},
       {-490, -280, -390, -230}},
      {"top-right anchor and pivot",
       centred,
       1,
       {1, 1, 1, 1, 1, 1, 0, 0, 100, 50},
       {400, 250, 500, 300}},
      {"full stretch", centred, 1, {0, 0, 1, 1, 0.5f, 0.5f, 0, 0, 0, 0}, {-500, -300, 500, 300}},
      {"stretch with inset",
       centred,
       1,
       {0, 0, 1, 1, 0.5f, 0.5f, 0, 0, -40, -20},
       {-480, -290, 480, 290}},
      {"horizontal stretch, top edge",
       centred,
       1,
       {0, 1, 1, 1, 0.5f, 1, 0, 0, 0, 80},
       {-500, 220, 500, 300}},
      {"stretch over the right half",
       centred,
       1,
       {0.5f, 0, 1, 1, 0, 0, 0, 0, 0, 0},
       {0, -300, 500, 300}},
      {"parent scale doubles size and offset",
       centred,
       2,
       {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 10, 0, 100, 50},
       {-80, -50, 120, 50}},
      {"parent scale with corner anchor",
       centred,
       0.5f,
       {0, 0, 0, 0, 0, 0, 0, 0, 100, 100},
       {-250, -150, -200, -100}},
  };
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A fresh tree for every case, so no field carries over from the one before.
    Node root("root");
    Node& parent = root.Add<Node>("parent");
    Apply(parent, c.Parent);
    parent.ScaleX = parent.ScaleY = c.ParentScale;
    Node& child = parent.Add<Node>("child");
    Apply(child, c.Child);
    const Rect r = CanvasRect(child);
    EXPECT_FLOAT_EQ(r.XMin, c.Expected.XMin);
    EXPECT_FLOAT_EQ(r.YMin, c.Expected.YMin);
    EXPECT_FLOAT_EQ(r.XMax, c.Expected.XMax);
    EXPECT_FLOAT_EQ(r.YMax, c.Expected.YMax);
  }
}

TEST(CanvasRectTest, RootIsTheCanvasAndScaleChains) {
  Node root("root");
  root.X = 999;  // ignored: the top of the tree is the canvas
  EXPECT_EQ(CanvasRect(root), (Rect{-1280, -720, 1280, 720}));

  Node& a = root.Add<Node>("a");
  a.ScaleX = a.ScaleY = 2;
  a.Width = 100;
  a.Height = 100;
  Node& b = a.Add<Node>("b");
  b.ScaleX = 1.5f;
  b.ScaleY = 0.5f;
  b.Width = 10;
  b.Height = 10;
  Node& c = b.Add<Node>("c");
  c.Width = 4;
  c.Height = 4;
  c.X = 2;  // 2 units of b, which is scaled 2*1.5 in x
  // Along x the scale is 2 * 1.5 = 3, so c's centre is at 2 * 3 = 6 and its half width is 2 * 3 =
  // 6. Along y it is 2 * 0.5 = 1, which leaves the half height at 2.
  const Rect r = CanvasRect(c);
  EXPECT_FLOAT_EQ(r.XMin, 6 - 6);
  EXPECT_FLOAT_EQ(r.XMax, 6 + 6);
  EXPECT_FLOAT_EQ(r.YMin, -2);
  EXPECT_FLOAT_EQ(r.YMax, 2);
  // The local width stays in the node's own units, whatever the scales above it.
  EXPECT_FLOAT_EQ(LocalWidth(c), 4);
}

TEST(CanvasRectTest, OpacityMultipliesDownTheTree) {
  Node root("root");
  Node& a = root.Add<Node>("a");
  a.Opacity = 0.5f;
  Node& b = a.Add<Node>("b");
  b.Opacity = 0.5f;
  EXPECT_FLOAT_EQ(EffectiveOpacity(b), 0.25f);
}

TEST(VisibilityTest, NeedsActiveOpaqueOnCanvasAndUnclipped) {
  Node root("root");
  Widget& view = root.Add<Widget>("view");
  view.Width = 200;
  view.Height = 200;
  view.Clip = true;
  Widget& inside = view.Add<Widget>("inside");
  inside.Width = 50;
  inside.Height = 50;
  Widget& clippedAway = view.Add<Widget>("clipped");
  clippedAway.Width = 50;
  clippedAway.Height = 50;
  // Spans 375 to 425, well inside the canvas but above the view's top edge at 100, so only the
  // view's clipping can hide it.
  clippedAway.Y = 400;
  Widget& offCanvas = root.Add<Widget>("off");
  offCanvas.Width = 50;
  offCanvas.Height = 50;
  offCanvas.X = 2000;
  EXPECT_TRUE(inside.Visible());
  EXPECT_FALSE(clippedAway.Visible());
  EXPECT_FALSE(offCanvas.Visible());

  view.Opacity = 0;
  EXPECT_FALSE(inside.Visible());
  // Opacity goes back to 1 first, so that the next check can fail only because the parent is
  // inactive.
  view.Opacity = 1;
  view.SetActive(false);
  EXPECT_FALSE(inside.Visible());
}

}  // namespace
}  // namespace engine::ui
