/*
 * Steps an App frame by frame and checks the values, completion frames and callbacks that node
 * tweens, float tweens and sequences produce. The expected numbers rest on 64 frames adding up to
 * one second, so a 0.25 s tween takes 16 frames. The fixture supplies an App holding one recording
 * node. A typical test makes a tween on that node, steps a set number of frames, then reads the
 * node's fields or the locals its callbacks captured. Most step counts add to those before them,
 * so inserting a step shifts the later expectations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/Easing.h"
#include "engine/app/Tweens.h"
#include "tests/engine/app/Recorder.h"

namespace engine::test {
namespace {

class Tweening : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, which this relies on: events and app must exist
  // before node can be added and bound as a reference into app's tree.
  Tweening() : node(app.Root().Add<RecNode>("node", events, true)) {}
  Events events;  // outlives the App, whose end runs hooks
  App app;
  RecNode& node;
};

TEST_F(Tweening, LinearMoveIsProportionalToElapsedTime) {
  int64_t doneAt = -1;
  Tween t = Tweens::Move(node, 100.0f, -40.0f, 1.0f).OnComplete([&] { doneAt = app.FrameCount(); });
  // The frame counts add up: 16 + 16 + 16 + 15 = 63, where x is 100 * 63 / 64 = 98.4375. Stopping
  // there shows that the tween has not finished a frame early; the last single frame lands on 100.
  const struct {
    int frames;
    float x;
    float y;
  } points[] = {
      {16, 25, -10}, {16, 50, -20}, {16, 75, -30}, {15, 98.4375f, -39.375f}, {1, 100, -40}};
  for (const auto& p : points) {
    StepFrames(app, p.frames);
    EXPECT_FLOAT_EQ(node.X, p.x) << app.FrameCount();
    EXPECT_FLOAT_EQ(node.Y, p.y) << app.FrameCount();
  }
  EXPECT_EQ(doneAt, 64);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweening, EasingsHitTheirEndpointsAndShape) {
  // The value at 0.5 tells the curves apart, since they share their end points. InSine gives 1 -
  // cos(45 degrees) = 0.2929, and OutBack is already past 1 because it overshoots before settling.
  const struct {
    Ease ease;
    float half;
  } cases[] = {
      {Ease::Linear, 0.5f},    {Ease::InQuad, 0.25f},       {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f}, {Ease::InSine, 0.29289322f}, {Ease::OutSine, 0.70710677f},
      {Ease::InOutSine, 0.5f}, {Ease::OutBack, 1.0876975f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(ApplyEase(c.ease, 0.0f), 0.0f) << static_cast<int>(c.ease);
    // Compared with a tolerance, unlike the start, so an easing formula may miss 1 by a rounding
    // error. The next test checks that a finished tween still lands on its target.
    EXPECT_NEAR(ApplyEase(c.ease, 1.0f), 1.0f, 1e-6f) << static_cast<int>(c.ease);
    EXPECT_NEAR(ApplyEase(c.ease, 0.5f), c.half, 1e-5f) << static_cast<int>(c.ease);
  }
}

TEST_F(Tweening, EasedTweenEndsExactlyOnItsTarget) {
  for (Ease ease : {Ease::InQuad, Ease::OutSine, Ease::InOutSine, Ease::OutBack}) {
    // The node is shared by the passes of this loop, so without the reset later easings would
    // start on their target and prove nothing.
    node.X = 0;
    Tween t = Tweens::Move(node, 10.0f, 0.0f, 0.25f).SetEase(ease);
    StepFrames(app, 16);
    EXPECT_FLOAT_EQ(node.X, 10.0f) << static_cast<int>(ease);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(Tweening, DelayHoldsAndStartValueIsTakenWhenItEnds) {
  // The delay takes 16 frames and the move 32, so the whole runs for 48.
  Tweens::Move(node, 100.0f, 0.0f, 0.5f).SetDelay(0.25f);
  StepFrames(app, 8);
  EXPECT_FLOAT_EQ(node.X, 0.0f);
  node.X = 50.0f;  // moved during the delay: the tween starts from here
  StepFrames(app, 8);
  EXPECT_FLOAT_EQ(node.X, 50.0f);
  // Halfway through the move from 50 to 100, hence 75. A start value taken at creation would give
  // 50 here instead.
  StepFrames(app, 16);
  EXPECT_FLOAT_EQ(node.X, 75.0f);
  StepFrames(app, 16);
  EXPECT_FLOAT_EQ(node.X, 100.0f);
}

TEST_F(Tweening, LoopsRestartOrPlayBackInHalves) {
  // A yoyo with an even number of passes ends back on 0, and with an odd number on 10; a restart
  // ends on 10. At frame 24 both types read 5, because the middle of a pass is the same in either
  // direction.
  const struct {
    int loops;
    LoopType type;
    float at24;  // 1.5 passes of 16 frames
    float atEnd;
    int endFrame;
  } cases[] = {
      {2, LoopType::Restart, 5.0f, 10.0f, 32},
      {2, LoopType::Yoyo, 5.0f, 0.0f, 32},
      {3, LoopType::Yoyo, 5.0f, 10.0f, 48},
      {4, LoopType::Yoyo, 5.0f, 0.0f, 64},
  };
  for (const auto& c : cases) {
    Events ev;  // outlives the App, whose end runs hooks
    // A fresh App per case starts its frame count anew, so doneAt can be compared directly with
    // endFrame.
    App local;
    auto& n = local.Root().Add<RecNode>("n", ev);
    float value = -1.0f;
    int64_t doneAt = -1;
    Tweens::Float(n, 0.0f, 10.0f, 0.25f, [&](float v) { value = v; })
        .SetLoops(c.loops, c.type)
        .OnComplete([&] { doneAt = local.FrameCount(); });
    StepFrames(local, 16);
    // Exactly on the boundary between two passes the value is the end of the finished pass, not
    // the start of the next one, even for Restart.
    EXPECT_FLOAT_EQ(value, 10.0f);
    StepFrames(local, 8);
    EXPECT_FLOAT_EQ(value, c.at24) << c.loops;
    StepFrames(local, c.endFrame - 24);
    EXPECT_FLOAT_EQ(value, c.atEnd) << c.loops;
    EXPECT_EQ(doneAt, c.endFrame) << c.loops;
  }
}

TEST_F(Tweening, EndlessLoopsRunUntilKilled) {
  float value = 0.0f;
  bool done = false;
  Tween t = Tweens::Float(node, 0.0f, 10.0f, 0.25f, [&](float v) { value = v; })
                .SetLoops(-1, LoopType::Yoyo)
                .OnComplete([&] { done = true; });
  // That is 116 frames, or 7.25 passes. The eighth pass runs from 10 down to 0, and a quarter of
  // the way along it the value is 7.5.
  StepFrames(app, 16 * 7 + 4);  // 7 halves and a quarter: on the way back
  EXPECT_TRUE(t.IsActive());
  EXPECT_FLOAT_EQ(value, 7.5f);
  // An endless tween never completes by itself, so a completing kill is what makes its callback
  // run.
  t.Kill(true);
  EXPECT_TRUE(done);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweening, KillCompleteJumpsToTheEndAndRunsTheCallbackOnce) {
  // The kill comes after 16 of 64 frames, when x is 25. With complete set, x jumps to 100 and the
  // callback runs; without it, x stays at 25 and the callback is skipped.
  const struct {
    bool complete;
    float x;
    int calls;
  } cases[] = {{true, 100.0f, 1}, {false, 25.0f, 0}};
  for (const auto& c : cases) {
    node.X = 0;
    int calls = 0;
    Tween t = Tweens::Move(node, 100.0f, 0.0f, 1.0f).OnComplete([&] { ++calls; });
    StepFrames(app, 16);
    t.Kill(c.complete);
    EXPECT_FLOAT_EQ(node.X, c.x);
    EXPECT_EQ(calls, c.calls);
    // Steps past the tween's natural end, to show that a killed tween neither writes to the node
    // nor calls back later.
    StepFrames(app, 64);
    EXPECT_FLOAT_EQ(node.X, c.x);
    EXPECT_EQ(calls, c.calls);
    t.Kill(true);  // a second kill does nothing
    EXPECT_EQ(calls, c.calls);
  }
}

TEST_F(Tweening, KillCompleteBeforeTheDelayEndsStillReachesTheEnd) {
  node.Opacity = 1.0f;
  Tween t = Tweens::Fade(node, 0.2f, 1.0f).SetDelay(5.0f);
  // One frame into a 5 s delay the fade has not begun, yet the completing kill must still apply
  // its target.
  app.Step(kDt);
  t.Kill(true);
  EXPECT_FLOAT_EQ(node.Opacity, 0.2f);
}

TEST_F(Tweening, SequenceLaysOutAppendJoinIntervalAndCallback) {
  float last = 0.0f;
  int64_t callbackAt = -1;
  int64_t doneAt = -1;
  Sequence seq = Tweens::NewSequence(node);
  // In frames, the move covers 0 to 16 and the joined fade 0 to 32. The interval starts after the
  // longer of the two and ends at 48, where the callback runs, and the float covers 48 to 64. An
  // interval counted from the end of the move would put the callback at 32.
  seq.Append(Tweens::Move(node, 10.0f, 0.0f, 0.25f))
      .Join(Tweens::Fade(node, 0.0f, 0.5f))
      .AppendInterval(0.25f)
      .AppendCallback([&] { callbackAt = app.FrameCount(); })
      .Append(Tweens::Float(node, 0.0f, 8.0f, 0.25f, [&](float v) { last = v; }));
  seq.OnComplete([&] { doneAt = app.FrameCount(); });

  StepFrames(app, 8);
  EXPECT_FLOAT_EQ(node.X, 5.0f);
  // The fade is twice as long as the move it joins: a quarter done here, half done when the move
  // ends.
  EXPECT_FLOAT_EQ(node.Opacity, 0.75f);
  StepFrames(app, 8);
  EXPECT_FLOAT_EQ(node.X, 10.0f);
  EXPECT_FLOAT_EQ(node.Opacity, 0.5f);
  StepFrames(app, 16);
  EXPECT_FLOAT_EQ(node.Opacity, 0.0f);
  EXPECT_FLOAT_EQ(last, 0.0f);
  StepFrames(app, 16);
  EXPECT_EQ(callbackAt, 48);
  EXPECT_FLOAT_EQ(last, 0.0f);
  StepFrames(app, 8);
  EXPECT_FLOAT_EQ(last, 4.0f);
  EXPECT_EQ(doneAt, -1);
  StepFrames(app, 8);
  EXPECT_FLOAT_EQ(last, 8.0f);
  EXPECT_EQ(doneAt, 64);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(Tweening, SequenceStepsStartFromWhereThePreviousEnded) {
  Sequence seq = Tweens::NewSequence(node);
  // Both moves are made while X is 0, but the second takes its start when its turn comes. At frame
  // 24 it is halfway from 10 to 30, so X is 20; a start taken at creation would give 15.
  seq.Append(Tweens::Move(node, 10.0f, 0.0f, 0.25f)).Append(Tweens::Move(node, 30.0f, 0.0f, 0.25f));
  StepFrames(app, 24);
  EXPECT_FLOAT_EQ(node.X, 20.0f);
  // One huge step passes both and lands on the end.
  node.X = 0;
  Sequence again = Tweens::NewSequence(node);
  again.Append(Tweens::Move(node, 10.0f, 0.0f, 0.25f))
      .Append(Tweens::Move(node, 30.0f, 0.0f, 0.25f));
  app.Step(0.0f);
  // The step is ten times the length of the 0.5 s sequence, so both moves have to finish in order
  // within it for X to end on 30.
  app.Step(5.0f);
  EXPECT_FLOAT_EQ(node.X, 30.0f);
  EXPECT_FALSE(again.IsActive());
}

TEST_F(Tweening, RestartingSequenceRewindsAndRepeatsItsCallbacks) {
  float value = -1.0f;
  int callbacks = 0;
  Sequence seq = Tweens::NewSequence(node);
  // The callback sits at the end of the 16-frame pass, so it runs at frames 16 and 32. The float
  // must go back to 0 for the second pass, which is why it reads 5 again at frame 24.
  seq.Append(Tweens::Float(node, 0.0f, 10.0f, 0.25f, [&](float v) { value = v; }))
      .AppendCallback([&] { ++callbacks; })
      .SetLoops(2);
  StepFrames(app, 16);
  EXPECT_EQ(callbacks, 1);
  StepFrames(app, 8);
  EXPECT_FLOAT_EQ(value, 5.0f);
  StepFrames(app, 8);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_EQ(callbacks, 2);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(Tweening, YoyoSequencePlaysBackward) {
  Sequence seq = Tweens::NewSequence(node);
  // The first step moves X and the second moves Y while X holds at 10. Played backward, Y
  // therefore has to return to 0 before X starts to change: frame 40 gives Y = 10, and frame 56
  // gives X = 5.
  seq.Append(Tweens::Move(node, 10.0f, 0.0f, 0.25f))
      .Append(Tweens::Move(node, 10.0f, 20.0f, 0.25f))
      .SetLoops(2, LoopType::Yoyo);
  StepFrames(app, 32);
  EXPECT_FLOAT_EQ(node.Y, 20.0f);
  StepFrames(app, 8);  // back through the second step
  EXPECT_FLOAT_EQ(node.X, 10.0f);
  EXPECT_FLOAT_EQ(node.Y, 10.0f);
  StepFrames(app, 16);  // into the first
  EXPECT_FLOAT_EQ(node.X, 5.0f);
  EXPECT_FLOAT_EQ(node.Y, 0.0f);
  StepFrames(app, 8);
  EXPECT_FLOAT_EQ(node.X, 0.0f);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(Tweening, KillCompleteOnASequenceRunsWhatRemains) {
  int callbacks = 0;
  bool done = false;
  Sequence seq = Tweens::NewSequence(node);
  seq.Append(Tweens::Move(node, 10.0f, 0.0f, 1.0f))
      .AppendCallback([&] { ++callbacks; })
      .Append(Tweens::Fade(node, 0.0f, 1.0f))
      .OnComplete([&] { done = true; });
  StepFrames(app, 8);
  // Only 8 frames of the first move have run. The kill has to finish that move, run the callback,
  // apply the fade that never started and then report completion.
  seq.Kill(true);
  EXPECT_FLOAT_EQ(node.X, 10.0f);
  EXPECT_FLOAT_EQ(node.Opacity, 0.0f);
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(done);
}

TEST_F(Tweening, SpeedBasedDurationIsDistanceOverSpeed) {
  int64_t doneAt = -1;
  // With SetSpeedBased the last argument is read as a speed instead of a time: the distance is
  // sqrt(30 * 30 + 40 * 40) = 50, so the move lasts 50 / 100 = 0.5 s, or 32 frames.
  Tween t = Tweens::Move(node, 30.0f, 40.0f, 100.0f)  // 50 units at 100 per second
                .SetSpeedBased()
                .OnComplete([&] { doneAt = app.FrameCount(); });
  StepFrames(app, 16);
  EXPECT_FLOAT_EQ(t.Duration(), 0.5f);
  EXPECT_FLOAT_EQ(node.X, 15.0f);
  EXPECT_FLOAT_EQ(node.Y, 20.0f);
  StepFrames(app, 16);
  EXPECT_EQ(doneAt, 32);
}

TEST_F(Tweening, ZeroOrNegativeDurationJumpsToTheEndInItsFirstTweenPhase) {
  for (float duration : {0.0f, -1.0f}) {
    node.X = 0;
    int64_t doneAt = -1;
    // made outside a Step: ends in the first Step
    Tweens::Move(node, 7.0f, 0.0f, duration).OnComplete([&] { doneAt = app.FrameCount(); });
    // The App is shared by both durations, so the expected frame is relative to the count before
    // the step.
    const int64_t start = app.FrameCount();
    app.Step(kDt);
    EXPECT_FLOAT_EQ(node.X, 7.0f);
    EXPECT_EQ(doneAt, start + 1);
  }
  // made during an update: ends in that same Step's tween phase, before the late update
  node.WhenUpdated = [&](RecNode& self) {
    Tweens::Rotate(self, 90.0f, 0.0f).OnComplete([&] { events.push_back("rotated"); });
    self.WhenUpdated = nullptr;
  };
  // Drops the hooks recorded by the steps above, so the comparison covers a single Step.
  events.clear();
  app.Step(kDt);
  EXPECT_EQ(events, (Events{"node:fixed", "node:update", "rotated", "node:late"}));
  EXPECT_FLOAT_EQ(node.Rotation, 90.0f);
}

TEST_F(Tweening, TweensMadeDuringAStepStartCountingFromThatStep) {
  // The hook clears itself, so a single tween is made. The step that creates it adds no time,
  // leaving X at 0; the next 32 of 64 frames bring it to 32.
  node.WhenUpdated = [&](RecNode& self) {
    Tweens::Move(self, 64.0f, 0.0f, 1.0f);
    self.WhenUpdated = nullptr;
  };
  app.Step(kDt);
  EXPECT_FLOAT_EQ(node.X, 0.0f);
  StepFrames(app, 32);
  EXPECT_FLOAT_EQ(node.X, 32.0f);
}

TEST_F(Tweening, TweenDiesWithItsNodeWithoutCallback) {
  auto& doomed = app.Root().Add<Node>("doomed");
  auto& other = app.Root().Add<Node>("other");
  bool doomedDone = false;
  bool otherDone = false;
  Tween a = Tweens::Scale(doomed, 2.0f, 2.0f, 0.5f).OnComplete([&] { doomedDone = true; });
  Tween b = Tweens::Scale(other, 2.0f, 2.0f, 0.5f).OnComplete([&] { otherDone = true; });
  StepFrames(app, 8);
  doomed.Destroy();
  app.Step(kDt);
  EXPECT_FALSE(a.IsActive());
  EXPECT_TRUE(b.IsActive());
  // The surviving tween needs 32 frames and gets 49 in all, so both would have completed by now
  // had the doomed node lived.
  StepFrames(app, 40);
  EXPECT_FALSE(doomedDone);
  EXPECT_TRUE(otherDone);
  EXPECT_FLOAT_EQ(other.ScaleX, 2.0f);
  a.Kill(true);  // safe on a dead tween
  EXPECT_FALSE(doomedDone);
}

TEST_F(Tweening, TweenDiesWhenItsNodeIsDestroyedInsideASequence) {
  auto& doomed = app.Root().Add<Node>("doomed");
  bool done = false;
  Sequence seq = Tweens::NewSequence(node);
  seq.Append(Tweens::Move(doomed, 10.0f, 0.0f, 0.25f))
      .Append(Tweens::Move(node, 10.0f, 0.0f, 0.25f));
  seq.OnComplete([&] { done = true; });
  StepFrames(app, 4);
  doomed.DestroyImmediate();
  // The sequence belongs to node, which is still alive, so losing the first step's target does not
  // end it. The remaining 28 of its 32 frames still play the second move and the completion
  // callback.
  StepFrames(app, 32);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(node.X, 10.0f);
}

TEST_F(Tweening, TweensKeepRunningWhileTheNodeIsInactive) {
  node.SetActive(false);
  Tween t = Tweens::Colour(node, Color{0.0f, 0.5f, 1.0f, 0.0f}, 0.25f);
  StepFrames(app, 16);
  EXPECT_EQ(node.Tint, (Color{0.0f, 0.5f, 1.0f, 0.0f}));
  EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweening, SizeAndFloatGetterTweens) {
  node.Width = 10.0f;
  node.Height = 20.0f;
  Tweens::Resize(node, 30.0f, 40.0f, 0.5f);
  float stored = 4.0f;
  // This form reads its start through the getter: from 4 to 8, halfway is 6.
  Tweens::Float(
      node, [&] { return stored; }, [&](float v) { stored = v; }, 8.0f, 0.5f);
  StepFrames(app, 16);
  EXPECT_FLOAT_EQ(node.Width, 20.0f);
  EXPECT_FLOAT_EQ(node.Height, 30.0f);
  EXPECT_FLOAT_EQ(stored, 6.0f);
}

TEST_F(Tweening, KillAllOnANode) {
  const struct {
    bool complete;
    float x;
  } cases[] = {{false, 5.0f}, {true, 10.0f}};
  for (const auto& c : cases) {
    node.X = 0.0f;
    Tweens::Move(node, 10.0f, 0.0f, 0.25f);
    StepFrames(app, 8);
    EXPECT_EQ(Tweens::ActiveCount(node), 1u);
    Tweens::KillAll(node, c.complete);
    EXPECT_EQ(Tweens::ActiveCount(node), 0u);
    // These 8 frames would carry a live tween on to 10, so X staying at 5 shows that the plain
    // kill stopped it.
    StepFrames(app, 8);
    EXPECT_FLOAT_EQ(node.X, c.x);
  }
}

TEST_F(Tweening, OffTreeNodeGetsAnInertTween) {
  // This node is never added to an App's tree. The returned tween must still accept chained
  // setters and a completing kill without moving the node.
  Node loose("loose");
  Tween t = Tweens::Move(loose, 1.0f, 1.0f, 1.0f).SetEase(Ease::OutBack);
  EXPECT_FALSE(t.IsActive());
  t.Kill(true);
  EXPECT_FLOAT_EQ(loose.X, 0.0f);
}

TEST_F(Tweening, CompletionCallbackMayStartAnotherTween) {
  Tweens::Move(node, 10.0f, 0.0f, 0.25f).OnComplete([&] {
    Tweens::Move(node, 20.0f, 0.0f, 0.25f);
  });
  StepFrames(app, 16);
  EXPECT_FLOAT_EQ(node.X, 10.0f);
  // The second move starts from 10 at frame 16, inside the callback, and 8 of its 16 frames later
  // X is 15, so no frame is lost between the two.
  StepFrames(app, 8);
  EXPECT_FLOAT_EQ(node.X, 15.0f);
}

}  // namespace
}  // namespace engine::test
