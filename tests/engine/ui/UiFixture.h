#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui::test {

constexpr float kDt = 1.0f / 64.0f;

// An App with the user interface joined to it; widgets go under Root(), the canvas.
class UiFixture : public ::testing::Test {
 protected:
  App app;
  UiSystem ui{app};
  Input& input = ui.GetInput();

  Node& Root() { return app.Root(); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i)
      app.Step(kDt);
  }
  // A centred box of the given size at a position (pivot at its centre).
  template <class T, class... A>
  T& Place(Node& parent, float x, float y, float w, float h, A&&... args) {
    T& node = parent.Add<T>(std::forward<A>(args)...);
    node.X = x;
    node.Y = y;
    node.Width = w;
    node.Height = h;
    return node;
  }
  void Click(float x, float y) {
    input.Tap(x, y);
    Step();
  }
  void ClickCentre(const Node& node) {
    const Rect r = CanvasRect(node);
    Click(r.CentreX(), r.CentreY());
  }
};

}  // namespace engine::ui::test
