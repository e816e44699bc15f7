/*
 * Checks when a coroutine started on a node runs, waits, resumes and ends. StartRoutine runs the
 * body at once up to its first wait, and App::Step then resumes the routines whose wait is over. A
 * routine ends with its body, by an exception, through its handle, or when its owner is
 * deactivated or destroyed. The routines write frame numbers, counts or lines into variables
 * passed by reference, which is how the tests see the moment they resumed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/engine/app/Recorder.h"

namespace engine::test {
namespace {

// Routines as free functions taking their state by reference: a capturing lambda's captures
// would die before the routine does.
Routine Marks(std::vector<int64_t>& frames, App& app, int count) {
  for (int i = 0; i < count; ++i) {
    frames.push_back(app.FrameCount());
    co_await NextFrame();
  }
  frames.push_back(app.FrameCount());
}

Routine WaitSeconds(float s, int64_t& resumedAt, App& app) {
  co_await Seconds(s);
  // FrameCount already includes the step in progress, so a resume in the 32nd step stores 32.
  resumedAt = app.FrameCount();
}

Routine WaitEnd(Events& events, std::string tag) {
  events.push_back(tag + ":before");
  co_await EndOfFrame();
  events.push_back(tag + ":end");
}

class Routines : public ::testing::Test {
 protected:
  // Members are set up in declaration order, so app is ready when owner is added; events therefore
  // begins with owner's created and enabled lines.
  Routines() : owner(app.Root().Add<RecNode>("owner", events)) {}
  Events events;  // outlives the App, whose end runs hooks
  App app;
  RecNode& owner;
};

TEST_F(Routines, StartRunsToTheFirstWait) {
  std::vector<int64_t> frames;
  RoutineHandle h = owner.StartRoutine(Marks(frames, app, 2));
  EXPECT_EQ(frames, (std::vector<int64_t>{0}));
  EXPECT_TRUE(h.IsRunning());
}

TEST_F(Routines, RoutineWithoutWaitsFinishesInStart) {
  int runs = 0;
  RoutineHandle h = owner.StartRoutine([](int& r) -> Routine {
    ++r;
    co_return;
  }(runs));
  EXPECT_EQ(runs, 1);
  // The body has ended before StartRoutine returns, so the handle comes back already finished and
  // the App keeps nothing.
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(app.Routines().RunningCount(), 0u);
}

TEST_F(Routines, NextFrameNeverResumesInTheSameStep) {
  std::vector<int64_t> frames;
  app.Step(kDt);
  owner.WhenUpdated = [&](RecNode& self) {
    // Routines resume after the updates of a step, so one started here could be reached in the
    // same step. The entries 2 then 3 show that it waits for the next one.
    if (self.Updates == 2) self.StartRoutine(Marks(frames, app, 3));
  };
  StepFrames(app, 5);
  EXPECT_EQ(frames, (std::vector<int64_t>{2, 3, 4, 5}));
}

TEST_F(Routines, EndOfFrameResumesInTheSameStepWhenStartedInside) {
  owner.WhenUpdated = [&](RecNode& self) {
    if (self.Updates == 1) self.StartRoutine(WaitEnd(events, "r"));
  };
  app.Step(kDt);
  EXPECT_EQ(events.back(), "r:end");
}

TEST_F(Routines, EndOfFrameStartedDuringSceneLoadNowResumesAtTheFirstStepEnd) {
  // The routine is started from the created hook, outside any Step.
  app.RegisterScene("T", [this](Node& root) {
    auto node = std::make_unique<RecNode>("n", events);
    // Set before AddChild so that the created hook finds it. A routine may start there although
    // the node is not enabled yet, hence r:before between those two lines.
    node->WhenCreated = [this](RecNode& self) { self.StartRoutine(WaitEnd(events, "r")); };
    root.AddChild(std::move(node));
  });
  events.clear();
  // The old scene goes at once and owner with it, so the fixture's reference must not be used from
  // here on.
  ASSERT_TRUE(app.LoadSceneNow("T").IsOk());
  EXPECT_EQ(events,
            (Events{"owner:disabled", "owner:destroyed", "n:created", "r:before", "n:enabled"}));
  app.SetLayoutPhase([this] { events.push_back("layout1"); });
  app.Step(kDt);
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[events.size() - 2], "layout1");
  EXPECT_EQ(events.back(), "r:end");
}

TEST_F(Routines, SecondsResumeAtTheFirstStepWhoseTimeReachesTheEnd) {
  struct Case {
    float seconds;
    int64_t startFrame;  // Steps done before the wait begins
    int64_t resumedAt;
  };
  // A wait ends in the first step whose time is not below its end: 0.5 s is 32 steps of 1/64 s,
  // and 0.02 s needs 2, as one step gives 0.015625. A wait of 0 still costs one step.
  const Case cases[] = {
      {0.5f, 0, 32}, {0.5f, 3, 35}, {1.0f / 64.0f, 0, 1},
      {0.01f, 0, 1}, {0.0f, 2, 3},  {0.02f, 0, 2},
  };
  for (const Case& c : cases) {
    Events ev;  // outlives the App, whose end runs hooks
    App local;
    auto& n = local.Root().Add<RecNode>("n", ev);
    StepFrames(local, static_cast<int>(c.startFrame));
    int64_t resumed = -1;
    n.StartRoutine(WaitSeconds(c.seconds, resumed, local));
    // The limit keeps a wait that never ends from hanging the test; resumed then stays -1.
    for (int i = 0; i < 100 && resumed < 0; ++i)
      local.Step(kDt);
    EXPECT_EQ(resumed, c.resumedAt) << c.seconds << " from " << c.startFrame;
  }
}

TEST_F(Routines, SecondsBegunInsideAStepCountsFromThatStepsTime) {
  int64_t resumed = -1;
  owner.WhenUpdated = [&](RecNode& self) {
    // Begun in step 4 at time 4/64, the wait runs to 36/64.
    if (self.Updates == 4) self.StartRoutine(WaitSeconds(0.5f, resumed, app));
  };
  StepFrames(app, 40);
  EXPECT_EQ(resumed, 4 + 32);
}

TEST_F(Routines, UntilGoesOnWhenThePredicateHolds) {
  bool flag = false;
  int64_t resumed = -1;
  owner.StartRoutine([](bool& f, int64_t& r, App& a) -> Routine {
    co_await Until([&f] { return f; });
    r = a.FrameCount();
  }(flag, resumed, app));
  StepFrames(app, 3);
  EXPECT_EQ(resumed, -1);
  flag = true;
  app.Step(kDt);
  EXPECT_EQ(resumed, 4);

  int immediate = 0;
  owner.StartRoutine([](int& i) -> Routine {
    // A condition that already holds does not suspend, so the body finishes inside StartRoutine.
    co_await Until([] { return true; });
    ++i;
  }(immediate));
  EXPECT_EQ(immediate, 1);
}

Routine Inner(Events& events) {
  events.push_back("inner:start");
  co_await NextFrame();
  events.push_back("inner:after-frame");
  co_await Seconds(2.0f / 64.0f);
  events.push_back("inner:done");
}

Routine Outer(Events& events) {
  events.push_back("outer:start");
  // The inner routine needs no start of its own: awaiting it runs it to its first wait, and Outer
  // goes on in the very step in which it ends.
  co_await Inner(events);
  events.push_back("outer:after-inner");
  co_await NextFrame();
  events.push_back("outer:done");
}

TEST_F(Routines, AwaitingARoutineRunsItAsANestedStep) {
  owner.StartRoutine(Outer(events));
  EXPECT_EQ(events, (Events{"owner:created", "owner:enabled", "outer:start", "inner:start"}));
  events.clear();
  app.Step(kDt);  // frame 1: inner resumes from its NextFrame, waits 2/64 s (until time 3/64)
  EXPECT_EQ(events, (Events{"owner:started", "inner:after-frame"}));
  events.clear();
  app.Step(kDt);
  EXPECT_TRUE(events.empty());
  app.Step(kDt);  // time 3/64
  EXPECT_EQ(events, (Events{"inner:done", "outer:after-inner"}));
  events.clear();
  app.Step(kDt);
  EXPECT_EQ(events, (Events{"outer:done"}));
  EXPECT_EQ(app.Routines().RunningCount(), 0u);
}

Routine Forever(int& ticks) {
  while (true) {
    ++ticks;
    co_await NextFrame();
  }
}

TEST_F(Routines, StopEndsTheRoutineThroughAnyPath) {
  enum class How { Handle, StopAll, Destroy, DestroyImmediate, Deactivate, DeactivateParent };
  for (How how : {How::Handle, How::StopAll, How::Destroy, How::DestroyImmediate, How::Deactivate,
                  How::DeactivateParent}) {
    Events ev;  // outlives the App, whose end runs hooks
    App local;
    auto& parent = local.Root().Add<RecNode>("parent", ev);
    auto& child = parent.Add<RecNode>("child", ev);
    int ticks = 0;
    RoutineHandle h = child.StartRoutine(Forever(ticks));
    local.Step(kDt);
    // One tick came from the start and one from the step.
    ASSERT_EQ(ticks, 2);
    switch (how) {
      case How::Handle:
        h.Stop();
        break;
      case How::StopAll:
        child.StopAllRoutines();
        break;
      case How::Destroy:
        child.Destroy();
        break;
      case How::DestroyImmediate:
        child.DestroyImmediate();
        break;
      case How::Deactivate:
        child.SetActive(false);
        break;
      case How::DeactivateParent:
        parent.SetActive(false);
        break;
    }
    StepFrames(local, 3);
    EXPECT_FALSE(h.IsRunning()) << static_cast<int>(how);
    // A deferred destroy lets it run in the frame it was asked for, no later.
    EXPECT_EQ(ticks, how == How::Destroy ? 3 : 2) << static_cast<int>(how);
    EXPECT_EQ(local.Routines().RunningCount(), 0u);
  }
}

TEST_F(Routines, ReactivatingDoesNotRestartAStoppedRoutine) {
  int ticks = 0;
  owner.StartRoutine(Forever(ticks));
  owner.SetActive(false);
  owner.SetActive(true);
  StepFrames(app, 2);
  // The one tick is from the start; the deactivation dropped the routine for good.
  EXPECT_EQ(ticks, 1);
}

TEST_F(Routines, StartingOnAnInactiveNodeIsRefusedWithALogLine) {
  owner.SetActive(false);
  int ticks = 0;
  RoutineHandle h = owner.StartRoutine(Forever(ticks));
  EXPECT_FALSE(h.IsRunning());
  // Calling the coroutine does not run its body; only an accepted start would.
  EXPECT_EQ(ticks, 0);
  const auto recent = Log::Recent();
  ASSERT_FALSE(recent.empty());
  EXPECT_NE(recent.back().find("owner"), std::string::npos);
}

Routine StopsItself(RoutineHandle& self, int& after) {
  // This wait lets the test assign the handle that self refers to; until StartRoutine returns, it
  // is still the default one.
  co_await NextFrame();
  self.Stop();
  ++after;  // runs on to the next wait, which then never resumes
  co_await NextFrame();
  ++after;
}

TEST_F(Routines, ARoutineStoppingItselfEndsAtItsNextWait) {
  RoutineHandle handle;
  int after = 0;
  handle = owner.StartRoutine(StopsItself(handle, after));
  StepFrames(app, 3);
  EXPECT_EQ(after, 1);
  EXPECT_FALSE(handle.IsRunning());
}

Routine DeactivatesOwner(Node& owner, int& after) {
  co_await NextFrame();
  // Deactivation ends the node's routines, this one included, but the running body goes on to its
  // next wait, so after reaches 1 and not 2.
  owner.SetActive(false);
  ++after;
  co_await NextFrame();
  ++after;
}

TEST_F(Routines, DeactivatingItsOwnerFromInsideIsSafe) {
  int after = 0;
  owner.StartRoutine(DeactivatesOwner(owner, after));
  StepFrames(app, 3);
  EXPECT_EQ(after, 1);
}

Routine Throws(int frames) {
  // With 0 frames it throws before any wait, thus inside StartRoutine itself.
  for (int i = 0; i < frames; ++i)
    co_await NextFrame();
  throw std::runtime_error("boom");
}

Routine CatchesNested(bool& caught) {
  try {
    co_await Throws(1);
  } catch (const std::runtime_error&) {
    caught = true;
  }
}

TEST_F(Routines, ExceptionsComeOutOfStepAndOutOfANestedAwait) {
  EXPECT_THROW(owner.StartRoutine(Throws(0)), std::runtime_error);
  owner.StartRoutine(Throws(1));
  // The exception leaves through Step and the failed routine is dropped, so the next step does not
  // meet it again.
  EXPECT_THROW(app.Step(kDt), std::runtime_error);
  EXPECT_EQ(app.Routines().RunningCount(), 0u);
  app.Step(kDt);  // the app goes on

  bool caught = false;
  owner.StartRoutine(CatchesNested(caught));
  // The nested throw surfaces at the co_await in CatchesNested, which handles it, so nothing
  // reaches Step's caller.
  EXPECT_NO_THROW(app.Step(kDt));
  EXPECT_TRUE(caught);
}

TEST_F(Routines, HandleOutlivesTheApp) {
  RoutineHandle h;
  {
    Events ev;  // outlives the App, whose end runs hooks
    App local;
    int ticks = 0;
    auto& n = local.Root().Add<RecNode>("n", ev);
    h = n.StartRoutine(Forever(ticks));
    EXPECT_TRUE(h.IsRunning());
  }
  // The App ended while the routine was still waiting; the handle must report that, and a Stop on
  // it must have no effect.
  EXPECT_FALSE(h.IsRunning());
  h.Stop();
}

}  // namespace
}  // namespace engine::test
