/*
 * Pins how App::Step turns a frame's delta time into work: how many fixed steps run, in which
 * order the phases follow, and what a bad delta does. Nodes hang under the App's root, are started
 * by their first Step and count or record their hooks from there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/app/Recorder.h"

namespace engine::test {
namespace {

TEST(Frame, FixedStepsAccumulateFrameTime) {
  struct Case {
    float dt;
    std::vector<int> fixedPerStep;
  };
  // Time left over from one frame carries into the next, against a fixed step of 0.02 s: at 0.05
  // the first frame runs 2 and keeps 0.01, so the second has 0.06 and runs 3.
  const Case cases[] = {
      {0.02f, {1, 1, 1, 1, 1}}, {0.01f, {0, 1, 0, 1, 0, 1}},
      {0.05f, {2, 3, 2, 3}},    {0.1f, {5, 5, 5}},
      {0.0f, {0, 0}},           {0.03f, {1, 2, 1, 2}},
  };
  for (const Case& c : cases) {
    Events events;  // outlives the App, whose end runs hooks
    App app;
    auto& n = app.Root().Add<RecNode>("n", events);
    std::vector<int> seen;
    for (std::size_t i = 0; i < c.fixedPerStep.size(); ++i) {
      const int before = n.Fixed;
      app.Step(c.dt);
      seen.push_back(n.Fixed - before);
    }
    EXPECT_EQ(seen, c.fixedPerStep) << "dt " << c.dt;
  }
}

TEST(Frame, FiftyFixedStepsPerSecondAtSixtyFourFramesPerSecond) {
  Events events;  // outlives the App, whose end runs hooks
  App app;
  auto& n = app.Root().Add<RecNode>("n", events);
  StepFrames(app, 64);
  EXPECT_EQ(n.Fixed, 50);
  EXPECT_EQ(n.Updates, 64);
  EXPECT_DOUBLE_EQ(app.Time(), 1.0);
  EXPECT_EQ(app.FrameCount(), 64);
}

TEST(Frame, PhasesRunInOrderWithinAStep) {
  Events events;  // outlives the App, whose end runs hooks
  App app;
  auto& n = app.Root().Add<RecNode>("n", events, true);
  app.Step(kDt);  // started
  events.clear();
  app.SetInputPhase([&] { events.push_back("input"); });
  app.SetLayoutPhase([&] { events.push_back("layout"); });
  app.SetRenderPhase([&] { events.push_back("render"); });
  // The list is a parameter because the lambda object dies with this statement while the routine
  // lives on.
  n.StartRoutine([](Events& e) -> Routine {
    while (true) {
      co_await NextFrame();
      e.push_back("routine");
      co_await EndOfFrame();
      e.push_back("endOfFrame");
    }
  }(events));
  // The 1/64 s kept from the first step plus 0.02 s makes 0.035625 s, enough for exactly one fixed
  // step.
  app.Step(0.02f);
  EXPECT_EQ(events, (Events{"input", "n:fixed", "n:update", "routine", "n:late", "layout", "render",
                            "endOfFrame"}));
}

TEST(Frame, BadDeltaTimesCountAsZero) {
  App app;
  for (float dt :
       {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    app.Step(dt);
  }
  EXPECT_EQ(app.FrameCount(), 3);
  EXPECT_DOUBLE_EQ(app.Time(), 0.0);
}

}  // namespace
}  // namespace engine::test
